// The user's own password change: the dialog's checks, the change's checks
// before the database, the guarded update against a real embedded database, and
// the stored password, which follows the database only when a row changed.

#include "app/ConfigPage.h"
#include "core/Klient.h"
#include "db/DbErrorText.h"
#include "db/DbReconnectGate.h"
#include "db/ServiceUseresDB.h"
#include "db/SessionDB.h"
#include "foundation/ClientKeys.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/Settings.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"
#include "link/PasswordChange.h"
#include "link/PasswordCipher.h"
#include "link/TChangePassword.h"
#include "support/FirebirdFixture.h"
#include "support/RecordingMessageBoxes.h"
#include "support/ScriptedPeer.h"
#include "widgets/UstawBinder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <QUdpSocket>

#include <memory>

namespace {

// Logs a real client in against a scripted peer, whose reply points it to an embedded Firebird
// database, and then changes the password at three levels: the dialog alone, PasswordChange alone,
// and the whole way from the page's button to the database row. init() rebuilds the row, the
// settings, the client and the login before every test function and data row, so a test may leave
// any of them altered. Outcomes are compared across the digest in CtiUsers, the enciphered PassDB
// setting and the values held by the link and the page. Message boxes are recorded in m_boxes and
// compared as data.
const QString kLoggedIn = QStringLiteral("demo");
// First half of the database failure messages. The reason is appended after the line break:
// kNoSuchRow when no row matched, or the database's own error text.
const QString kNotChanged = QStringLiteral("Hasło nie zostało zmienione w bazie danych.\n");
const QString kNoSuchRow = QStringLiteral("W bazie danych nie ma użytkownika o tym loginie i starym haśle (hasło mogło "
                                          "zostać zmienione przez administratora).");
const QString kWrongOld = QStringLiteral("Hasło w polu 'Stare hasło' nie jest poprawne.\nHasło nie zostało zmienione");
// The dialog reports the same mismatch without the last sentence, so the text tells which of the
// two layers refused.
const QString kRepeatDiffers = QStringLiteral(
    "Wartości wpisane w pola 'Nowe hasło' oraz 'Powtórz nowe hasło' nie są identyczne.\nHasło nie zostało zmienione");
// A new password the database refuses (a trigger raises an exception).
const QString kRefusedPassword = QStringLiteral("zablokowane");
// The status of a statement ended by a user exception (isc_except).
constexpr int kIscExcept = 335544517;

// How a test ends the dialog. Confirm is only an attempt: the dialog may refuse it and stay open.
enum class Close { Confirm, Cancel, Escape };

} // namespace

// Both types are used as test data columns, which Qt keeps in QVariant; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(PasswordChange::Result)
Q_DECLARE_METATYPE(Close)

class tst_PasswordChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonFollowsTheLogin();
    void dialogShowsMaskedFields();
    void dialogRefusesAndStaysOpen_data();
    void dialogRefusesAndStaysOpen();
    void dialogCloses_data();
    void dialogCloses();
    void refusedBeforeTheDatabase_data();
    void refusedBeforeTheDatabase();
    void changeStoresTheNewPassword();
    void closedDialogChangesNothing_data();
    void closedDialogChangesNothing();
    void unchangedRowKeepsTheStoredPassword_data();
    void unchangedRowKeepsTheStoredPassword();

private:
    void login();
    void exec(const QString &sql);
    QString digestInDatabase();
    QString storedPassword();
    // Clicks "Zmień hasło", fills the modal dialog and closes it as told.
    void changeThroughThePage(const QString &oldPassword, const QString &newPassword, const QString &repeat,
                              Close close = Close::Confirm);

    // Holds both the settings directory and the database file; Qt deletes it with the test object.
    QTemporaryDir m_dir;
    QString m_path;
    ScriptedPeer m_peer;
    quint16 m_udpPort = 0;
    // These four are declared in order of dependence: the binder works on the client's settings,
    // and the page on the client and the binder. They must be released in reverse.
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Klient> m_klient;
    std::unique_ptr<UstawBinder> m_binder;
    std::unique_ptr<ConfigPage> m_page;
    // What the three fields held when the dialog opened. An empty list means it never opened,
    // which differs from a list of three empty strings.
    QStringList m_openedWith;
};

void tst_PasswordChange::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    m_path = m_dir.filePath(QStringLiteral("password.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Created before the trigger, whose body refers to it by name.
    exec(QStringLiteral("CREATE EXCEPTION HasloZablokowane 'haslo zablokowane'"));
    // The column holds digests, so the trigger has to compare with the digest of the refused
    // password. As a BEFORE trigger it stops the update before the row changes.
    exec(QStringLiteral("CREATE TRIGGER CtiUsers_Lock FOR CtiUsers BEFORE UPDATE AS BEGIN "
                        "IF (NEW.sUserPassword = '%1') THEN EXCEPTION HasloZablokowane; END")
             .arg(ServiceUseresDB::passwordDigest(kRefusedPassword)));
    QVERIFY(m_peer.listen());
    QUdpSocket probe;
    // Port 0 lets the system pick a free port. The probe socket closes at the end of this
    // function, and only the number is kept for the login reply.
    QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
    m_udpPort = probe.localPort();
}

void tst_PasswordChange::init()
{
    // The gate is one object for the whole process, so its state would otherwise carry over from
    // the previous test.
    DbReconnectGate::instance().reset();
    // Restores the login as well as the digest, since one data row renames it. The row is
    // therefore found by its number, not by the login.
    exec(QStringLiteral("UPDATE CtiUsers SET sUserLogin = 'jan', sUserPassword = '%1' WHERE nUserID = 1")
             .arg(ServiceUseresDB::passwordDigest(kLoggedIn)));
    // Removed before the client is made, so that the client starts without the settings of the
    // previous test.
    QFile::remove(RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser));
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_klient = std::make_unique<Klient>();
    // One hour, so that no keep-alive falls due during a test.
    m_klient->link().setKeepAliveInterval(3600 * 1000);
    Settings &settings = m_klient->settings();
    settings.set(Keys::Serwer, QStringLiteral("127.0.0.1"));
    settings.set(Keys::PortTcp, QString::number(m_peer.port()));
    settings.set(Keys::LoginDB, QStringLiteral("jan"));
    // The setting holds the password enciphered with the session's key. The login reply below uses
    // a different one, the default key.
    settings.set(Keys::PassDB, PasswordCipher::encipher(kLoggedIn, m_klient->session().cipherKey()));
    m_binder = std::make_unique<UstawBinder>(settings);
    m_page = std::make_unique<ConfigPage>(*m_klient, *m_binder);
    // Comes after the page is built, so that the page's fields are there to receive the loaded
    // values.
    m_binder->loadAll();
    // Checked before the login, so that the enabled button afterwards is known to be the login's
    // doing.
    QVERIFY(!m_page->changePasswordButton()->isEnabled());
    login();
    QCOMPARE(m_page->passwordField()->text(), kLoggedIn);
}

// Releases users before what they use: the page, the binder, then the client. The recorder goes
// last, so it outlives everything that could raise a message.
void tst_PasswordChange::cleanup()
{
    m_page.reset();
    m_binder.reset();
    m_klient.reset();
    m_boxes.reset();
}

void tst_PasswordChange::login()
{
    // The peer serves all tests and its count keeps growing, so the wait is for one connection
    // more than before.
    const int before = m_peer.connectionCount();
    m_klient->link().GuzikPolaczClick();
    QVERIFY(m_peer.waitForConnections(before + 1));
    QVERIFY(m_peer.waitForReceived(1));
    // The login sends the digest, never the password as typed.
    QVERIFY(m_peer.received().contains("&jan&" + ServiceUseresDB::passwordDigest(kLoggedIn).toLatin1()));
    // Emptied so that the next login cannot be matched against the bytes of this one.
    m_peer.clearReceived();
    const QByteArray key = PasswordCipher::kDefaultKey;
    // The reply that completes the login: database user and password enciphered with the default
    // key, then the database path in plain UTF-8, which directs the client to the test's own file.
    m_peer.send("!LP&" + PasswordCipher::encipher(QStringLiteral("SYSDBA"), key).toLatin1() + '&' +
                PasswordCipher::encipher(QStringLiteral("masterkey"), key).toLatin1() + '&' + m_path.toUtf8() +
                "&0&1&127.0.0.1&" + QByteArray::number(m_udpPort) + "&1&0&1&\r\n");
    // The reply arrives through the event loop, so the state is polled.
    QTRY_COMPARE(m_klient->link().state(), LinkState::ZALOGOWANY);
    // The SQL in these tests addresses row 1, so the client must be logged in as that very user.
    QCOMPARE(m_klient->link().ownUserIdNumber(), 1);
    QVERIFY(m_page->changePasswordButton()->isEnabled());
}

// Runs one statement in a session of its own, apart from the client's. A failed comparison marks
// the test as failed but returns only from this helper.
void tst_PasswordChange::exec(const QString &sql)
{
    SessionDB db(DatabaseAddress::embedded(m_path));
    QCOMPARE(db.ExecSQL(sql), 0);
}

// Opens a new session for each read, so it shows what was committed and not what the client may
// merely believe. Returns an empty string if there is no row.
QString tst_PasswordChange::digestInDatabase()
{
    SessionDB db(DatabaseAddress::embedded(m_path));
    QStringList values;
    // The list must be attached before the query runs, as ExecSQL() puts the rows into it.
    db.SetStringList(&values);
    db.ExecSQL(QStringLiteral("SELECT sUserPassword FROM CtiUsers WHERE nUserID = 1"));
    return values.value(0);
}

// Reads the client's raw setting and deciphers it. A value of the wrong length comes back as a
// readable marker, so the caller's comparison fails and shows the reason.
QString tst_PasswordChange::storedPassword()
{
    const QString raw = m_klient->registry().rawValue(QStringLiteral("PassDB"));
    // Never the password itself: 64 hexadecimal digits of the cipher.
    if (raw.size() != 64)
        return QStringLiteral("<not enciphered: %1 characters>").arg(raw.size());
    return PasswordCipher::decipher(raw, m_klient->session().cipherKey());
}

void tst_PasswordChange::changeThroughThePage(const QString &oldPassword, const QString &newPassword,
                                              const QString &repeat, Close close)
{
    m_openedWith.clear();
    // The dialog runs its own event loop: it is filled from a timer inside that loop.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        // Null until the dialog is up, or while some other widget is modal; the timer then simply
        // tries again 10 ms later.
        auto *dialog = qobject_cast<TChangePassword *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before anything is typed, so that a later timeout cannot fill the dialog a
        // second time.
        poll.stop();
        // Read before the fields are filled, to show what the dialog opened with.
        m_openedWith = {dialog->oldPassword(), dialog->newPassword(), dialog->newPasswordRepeat()};
        dialog->oldPasswordEdit()->setText(oldPassword);
        dialog->newPasswordEdit()->setText(newPassword);
        dialog->newPasswordRepeatEdit()->setText(repeat);
        if (close == Close::Confirm)
            dialog->confirmButton()->click();
        else if (close == Close::Cancel)
            dialog->cancelButton()->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        // A dialog that refused stays open; the test ends it.
        if (dialog->isVisible())
            dialog->reject();
    });
    // Must run before the click, which blocks in the dialog's loop until the lambda has closed it.
    // When the click returns, the change has been carried out or refused, so callers check the
    // results at once.
    poll.start();
    m_page->changePasswordButton()->click();
    QVERIFY2(!m_openedWith.isEmpty(), "the dialog did not open modally");
    // Passwords typed on an earlier opening must not reappear.
    QCOMPARE(m_openedWith, (QStringList{QString(), QString(), QString()}));
}

void tst_PasswordChange::buttonFollowsTheLogin()
{
    // A page made while logged in starts enabled; the end of the connection disables both.
    ConfigPage later(*m_klient, *m_binder);
    // This page was built after the login and saw no change of state, so it has to read the
    // current state when constructed.
    QVERIFY(later.changePasswordButton()->isEnabled());
    QCOMPARE(later.changePasswordButton()->objectName(), QStringLiteral("btnChangePassword"));
    QCOMPARE(later.changePasswordButton()->text(), QStringLiteral("Zmień hasło"));
    m_peer.dropClient();
    QTRY_VERIFY(!m_page->changePasswordButton()->isEnabled());
    // Checked without waiting: once the first page has reacted, the second must have reacted too.
    QVERIFY(!later.changePasswordButton()->isEnabled());
}

void tst_PasswordChange::dialogShowsMaskedFields()
{
    TChangePassword dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Zmiana hasła użytkownika"));
    QCOMPARE(dialog.oldPasswordEdit()->objectName(), QStringLiteral("edOldPassword"));
    QCOMPARE(dialog.newPasswordEdit()->objectName(), QStringLiteral("edNewPassword"));
    QCOMPARE(dialog.newPasswordRepeatEdit()->objectName(), QStringLiteral("edNewPasswordRepeat"));
    for (const QLineEdit *edit : {dialog.oldPasswordEdit(), dialog.newPasswordEdit(), dialog.newPasswordRepeatEdit()})
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.confirmButton()->text(), QStringLiteral("Zatwierdź"));
    QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Anuluj"));
    // Filled first, so that clear() has something to remove.
    dialog.oldPasswordEdit()->setText(QStringLiteral("x"));
    dialog.clear();
    QCOMPARE(dialog.oldPassword(), QString());
}

void tst_PasswordChange::dialogRefusesAndStaysOpen_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("message");
    const QString fillAll = QStringLiteral("Wypełnij wszystkie pola aby zmienić hasło");
    const QString differ =
        QStringLiteral("Wartości wpisane w pola 'Nowe hasło' oraz 'Powtórz nowe hasło' nie są identyczne.");
    QTest::newRow("all empty") << QStringList{"", "", ""} << fillAll;
    QTest::newRow("old empty") << QStringList{"", "nowe", "nowe"} << fillAll;
    // Here the new password and its repeat also differ, yet the message asks to fill all fields:
    // emptiness is checked before equality.
    QTest::newRow("new empty") << QStringList{"demo", "", "nowe"} << fillAll;
    QTest::newRow("repeat empty") << QStringList{"demo", "nowe", ""} << fillAll;
    // Differs only in the case of one letter, so the comparison must be case-sensitive.
    QTest::newRow("repeat differs") << QStringList{"demo", "nowe", "Nowe"} << differ;
}

void tst_PasswordChange::dialogRefusesAndStaysOpen()
{
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    TChangePassword dialog;
    dialog.show();
    dialog.oldPasswordEdit()->setText(values[0]);
    dialog.newPasswordEdit()->setText(values[1]);
    dialog.newPasswordRepeatEdit()->setText(values[2]);
    dialog.confirmButton()->click();
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].title, QStringLiteral("Ostrel"));
    QCOMPARE(m_boxes->boxes[0].text, message);
    QCOMPARE(m_boxes->boxes[0].icon, MessageBoxService::Icon::Warning);
    QVERIFY(dialog.isVisible());
    // Rejected is also the value before any answer, so this shows that the dialog was not
    // accepted.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The typed text survives a refusal, so the user can correct it.
    QCOMPARE(dialog.newPasswordRepeat(), values[2]);
}

void tst_PasswordChange::dialogCloses_data()
{
    QTest::addColumn<Close>("close");
    QTest::addColumn<int>("result");
    QTest::newRow("Zatwierdź") << Close::Confirm << int(QDialog::Accepted);
    QTest::newRow("Anuluj") << Close::Cancel << int(QDialog::Rejected);
    QTest::newRow("Escape") << Close::Escape << int(QDialog::Rejected);
}

void tst_PasswordChange::dialogCloses()
{
    QFETCH(Close, close);
    QFETCH(int, result);
    TChangePassword dialog;
    dialog.show();
    // Waits until the window is really on the screen before a key is sent to it.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.oldPasswordEdit()->setText(QStringLiteral("demo"));
    dialog.newPasswordEdit()->setText(QStringLiteral("nowe"));
    dialog.newPasswordRepeatEdit()->setText(QStringLiteral("nowe"));
    // Escape goes to a line edit, not to the dialog, so the edit has to pass the key on to its
    // parent for the dialog to close.
    if (close == Close::Confirm)
        dialog.confirmButton()->click();
    else if (close == Close::Cancel)
        dialog.cancelButton()->click();
    else
        QTest::keyClick(dialog.newPasswordEdit(), Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
    QVERIFY(m_boxes->boxes.isEmpty());
}

void tst_PasswordChange::refusedBeforeTheDatabase_data()
{
    QTest::addColumn<QString>("inDatabase");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<PasswordChange::Result>("result");
    QTest::addColumn<QString>("message");
    // The database holds the digest of the old value typed, so a statement sent
    // would change the row: the unchanged digest proves none was.
    QTest::newRow("old differs from the login's")
        << "zle" << QStringList{"zle", "nowe", "nowe"} << PasswordChange::Result::WrongOldPassword << kWrongOld;
    // Both the old password and the repeat are wrong here; only the old password is reported,
    // which fixes the order of the checks. Since the login used "demo", "zle" is wrong even though
    // the database would accept it.
    QTest::newRow("old checked before the repeat")
        << "zle" << QStringList{"zle", "nowe", "inne"} << PasswordChange::Result::WrongOldPassword << kWrongOld;
    QTest::newRow("repeat differs") << "demo" << QStringList{"demo", "nowe", "inne"}
                                    << PasswordChange::Result::RepeatMismatch << kRepeatDiffers;
    // An empty message stands for no message box at all. On the usual path the dialog has already
    // asked for the missing fields.
    QTest::newRow("new empty, silently") << "demo" << QStringList{"demo", "", ""} << PasswordChange::Result::Incomplete
                                         << QString();
}

void tst_PasswordChange::refusedBeforeTheDatabase()
{
    QFETCH(QString, inDatabase);
    QFETCH(QStringList, values);
    QFETCH(PasswordChange::Result, result);
    QFETCH(QString, message);
    // Changes the row behind the client, which still remembers the password it logged in with.
    exec(QStringLiteral("UPDATE CtiUsers SET sUserPassword = '%1' WHERE nUserID = 1")
             .arg(ServiceUseresDB::passwordDigest(inDatabase)));
    int stored = 0;
    // Built directly, since the dialog would stop most of these inputs first. The callback is the
    // step that stores a new password; here it only counts its calls.
    PasswordChange change(m_klient->link(), [&stored](const QString &) { ++stored; });
    QCOMPARE(change.change(values[0], values[1], values[2]), result);
    QCOMPARE(digestInDatabase(), ServiceUseresDB::passwordDigest(inDatabase));
    QCOMPARE(stored, 0);
    QCOMPARE(storedPassword(), kLoggedIn);
    QCOMPARE(m_boxes->boxes.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(m_boxes->boxes[0].title, QStringLiteral("Ostrel"));
        QCOMPARE(m_boxes->boxes[0].text, message);
    }
}

void tst_PasswordChange::changeStoresTheNewPassword()
{
    // Letters outside ASCII show that the digest and the cipher treat the text the same way when
    // written and when checked.
    const QString newPassword = QStringLiteral("Żółw-2026");
    // Kept to prove that the setting was rewritten and did not merely happen to decipher.
    const QString before = m_klient->registry().rawValue(QStringLiteral("PassDB"));
    changeThroughThePage(kLoggedIn, newPassword, newPassword);
    QVERIFY(m_boxes->boxes.isEmpty());
    QCOMPARE(digestInDatabase(), ServiceUseresDB::passwordDigest(newPassword));
    const QString raw = m_klient->registry().rawValue(QStringLiteral("PassDB"));
    QVERIFY(raw != before);
    // Relies on the cipher giving the same text for the same password and key.
    QCOMPARE(raw, PasswordCipher::encipher(newPassword, m_klient->session().cipherKey()));
    QCOMPARE(storedPassword(), newPassword);
    QCOMPARE(m_page->passwordField()->text(), newPassword);
    // The program's own update of the field must not look like an edit the user has yet to save.
    QVERIFY(!ConfigPage::isPending(m_page->passwordField()));
    // The next login and the next change use the new password; the link stays logged in.
    QCOMPARE(m_klient->link().password(), newPassword);
    QCOMPARE(m_klient->link().state(), LinkState::ZALOGOWANY);
    // The dialog lets this through, since all fields are filled and the repeat matches. The
    // refusal comes from PasswordChange, which now compares with the new password.
    changeThroughThePage(kLoggedIn, QStringLiteral("trzecie"), QStringLiteral("trzecie"));
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].text, kWrongOld);
    QCOMPARE(digestInDatabase(), ServiceUseresDB::passwordDigest(newPassword));
}

void tst_PasswordChange::closedDialogChangesNothing_data()
{
    QTest::addColumn<Close>("close");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("message");
    QTest::newRow("Anuluj") << Close::Cancel << QStringList{"demo", "nowe", "nowe"} << QString();
    QTest::newRow("Escape") << Close::Escape << QStringList{"demo", "nowe", "nowe"} << QString();
    // The expected text lacks the closing sentence of kRepeatDiffers, so the dialog refused and
    // PasswordChange was not reached.
    QTest::newRow("refused by the dialog") << Close::Confirm << QStringList{"demo", "nowe", "inne"}
                                           << QStringLiteral("Wartości wpisane w pola 'Nowe hasło' oraz 'Powtórz "
                                                             "nowe hasło' nie są identyczne.");
}

void tst_PasswordChange::closedDialogChangesNothing()
{
    QFETCH(Close, close);
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    changeThroughThePage(values[0], values[1], values[2], close);
    QCOMPARE(m_boxes->boxes.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(m_boxes->boxes[0].text, message);
    // All values typed here include the correct old password, so only the way the dialog ended
    // keeps the row as it was.
    QCOMPARE(digestInDatabase(), ServiceUseresDB::passwordDigest(kLoggedIn));
    QCOMPARE(storedPassword(), kLoggedIn);
    // Opened again, the dialog is empty (checked by the helper).
    changeThroughThePage(QString(), QString(), QString(), Close::Cancel);
}

void tst_PasswordChange::unchangedRowKeepsTheStoredPassword_data()
{
    QTest::addColumn<QString>("behindTheClient");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("message");
    // In this row and the next the client's own check passes, because it still knows "jan" and
    // "demo". The update then matches no row, as it is tied to both the login and the old digest.
    QTest::newRow("digest changed by an administrator")
        << QStringLiteral("UPDATE CtiUsers SET sUserPassword = '%1' WHERE nUserID = 1")
               .arg(ServiceUseresDB::passwordDigest(QStringLiteral("admin")))
        << QStringLiteral("nowe") << kNotChanged + kNoSuchRow;
    QTest::newRow("login renamed") << QStringLiteral("UPDATE CtiUsers SET sUserLogin = 'jan.stary' WHERE nUserID = 1")
                                   << QStringLiteral("nowe") << kNotChanged + kNoSuchRow;
    // The row does match here, but the trigger raises its exception, so the reason comes from the
    // database error and not from a count of zero rows. Nothing is changed behind the client.
    QTest::newRow("update refused") << QString() << kRefusedPassword << kNotChanged + DbErrorMessage(kIscExcept);
}

void tst_PasswordChange::unchangedRowKeepsTheStoredPassword()
{
    QFETCH(QString, behindTheClient);
    QFETCH(QString, newPassword);
    QFETCH(QString, message);
    if (!behindTheClient.isEmpty())
        exec(behindTheClient);
    // Taken after the change behind the client, so the final comparison is with the altered digest
    // and not with that of "demo".
    const QString digest = digestInDatabase();
    const QString raw = m_klient->registry().rawValue(QStringLiteral("PassDB"));
    changeThroughThePage(kLoggedIn, newPassword, newPassword);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].title, QStringLiteral("Ostrel"));
    QCOMPARE(m_boxes->boxes[0].text, message);
    // A failure at the database is shown as an error, while the dialog's own refusals are
    // warnings.
    QCOMPARE(m_boxes->boxes[0].icon, MessageBoxService::Icon::Error);
    QCOMPARE(digestInDatabase(), digest);
    // The raw text is compared as well as the deciphered password, so the setting must be the very
    // same text as before.
    QCOMPARE(m_klient->registry().rawValue(QStringLiteral("PassDB")), raw);
    QCOMPARE(storedPassword(), kLoggedIn);
    QCOMPARE(m_page->passwordField()->text(), kLoggedIn);
    // The link must keep the old password too, or the client would drop a password that no update
    // had replaced.
    QCOMPARE(m_klient->link().password(), kLoggedIn);
    // Status 0 means the statement itself succeeded but changed no row, which gives the text about
    // the missing user.
    QCOMPARE(PasswordChange::notChangedText(0), kNotChanged + kNoSuchRow);
}

QTEST_MAIN(tst_PasswordChange)
#include "tst_passwordchange.moc"
