// Contact notes in the message window, on a real embedded database: opening,
// editing, saving, the privileges of the central base, failures, the limit of
// open message windows, and the menus of the main window that open them.

#include "app/CallPanel.h"
#include "app/TOkno.h"
#include "contacts/ContactBase.h"
#include "contacts/ContactBases.h"
#include "contacts/ContactNotes.h"
#include "contacts/ContactTab.h"
#include "core/Klient.h"
#include "db/DbErrorText.h"
#include "db/DbReconnectGate.h"
#include "db/SessionDB.h"
#include "foundation/ClientKeys.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/Settings.h"
#include "notify/MessageWindowCount.h"
#include "notify/NoteWindows.h"
#include "notify/TFormMaxMsgWindows.h"
#include "notify/TFormWiadomosc.h"
#include "support/FirebirdFixture.h"
#include "support/RecordingMessageBoxes.h"
#include "support/ScriptedPeer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Mode = ContactNotes::Mode;

// Opens notes through NoteWindows, edits and saves them as a user would, by button or keyboard,
// and reads the result back through a separate session. One database serves all tests, so a
// changed note or an added contact stays for those that follow; the client, the note windows and
// the settings are new for each run. Contacts written by SQL reach the client only after
// reloadBases().
class tst_Notes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noteRoundTrip_data();
    void noteRoundTrip();
    void contactWithoutNoteOpensEmptyAndSavesEmpty();
    void windowFrameOfANote();
    void editorTakesAtMost255Characters();
    void escapeClosesWithoutSaving();
    void saveFollowsTheBaseAndPrivileges_data();
    void saveFollowsTheBaseAndPrivileges();
    void saveFailureShowsTheDatabaseMessage_data();
    void saveFailureShowsTheDatabaseMessage();
    void twentyFirstWindowIsTheLast();
    void newWindowsCascadeFromTheStoredPlace();
    void cascadeWrapsWithinTheScreen_data();
    void cascadeWrapsWithinTheScreen();
    void openingByNumberOfTheOwnBase_data();
    void openingByNumberOfTheOwnBase();
    void mainWindowMenusOpenTheirBase();

private:
    DatabaseAddress database() const { return DatabaseAddress::embedded(m_path); }
    // A contact written straight into the database; its id.
    QString insertContact(const QString &owner, const QString &name, const QString &phone);
    // Tells three cases apart that an empty string would merge: "<no row>" for a missing contact,
    // "<null>" for a contact without a note, and an empty string for an empty note.
    QString storedNote(const QString &contactId) const;
    int execute(const QString &sql, const QVariantList &values = {}) const;
    void reloadBases();
    QList<RecordingMessageBoxes::Box> failureBoxes() const;

    QTemporaryDir m_dir;
    QString m_path;
    // Read through a callback whenever NoteWindows asks, so a test changes the user's rights by
    // setting this field, without building the windows anew. init() puts it back to 0.
    int m_privileges = 0;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Klient> m_klient;
    // Declared after m_klient, and so destroyed before it, because it is built on the client's
    // contacts, settings and window count.
    std::unique_ptr<NoteWindows> m_notes;
};

// The settings directory is set before init() asks RegistryToolbox for the file path; with the
// order reversed, init() could remove the settings file of the user running the tests.
void tst_Notes::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    m_path = m_dir.filePath(QStringLiteral("notes.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_Notes::init()
{
    DbReconnectGate::instance().reset();
    // Drops what the previous run stored, such as the window place or the note colours, before the
    // new client is created.
    QFile::remove(RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser));
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_privileges = 0;
    m_klient = std::make_unique<Klient>();
    m_klient->contacts().setDatabase(database());
    // The own base holds the contacts of this user id; contacts with owner 0 belong to the central
    // base.
    m_klient->contacts().setOwner(QStringLiteral("1"));
    reloadBases();
    m_notes = std::make_unique<NoteWindows>(m_klient->contacts(), m_klient->settings(), m_klient->messageWindows(),
                                            [this] { return m_privileges; });
}

void tst_Notes::cleanup()
{
    // mainWindowMenusOpenTheirBase() releases the pointer itself, so it may be null here.
    if (m_notes)
        m_notes->closeAll();
    // The order matters: the windows go before the client they refer to, and the message box
    // recorder last, so that a box raised while closing would still be caught.
    m_notes.reset();
    m_klient.reset();
    m_boxes.reset();
}

// Reads both bases again; needed after each contact inserted behind the client's back. A failed
// comparison returns from this helper only, and the calling test goes on with the failure
// recorded.
void tst_Notes::reloadBases()
{
    QCOMPARE(m_klient->contacts().reload(m_klient->contacts().own()), 0);
    QCOMPARE(m_klient->contacts().reload(m_klient->contacts().central()), 0);
}

// Gives the status only, with 0 for success; rows are not collected, so a SELECT run through it
// tells no more than that the statement worked.
int tst_Notes::execute(const QString &sql, const QVariantList &values) const
{
    SessionDB db(database());
    return db.ExecSQL(sql, values);
}

QString tst_Notes::insertContact(const QString &owner, const QString &name, const QString &phone)
{
    SessionDB db(database());
    QStringList id;
    db.SetStringList(&id);
    // Takes the next number from the generator, so that the new row cannot collide with an
    // existing one. RDB$DATABASE has exactly one row, which makes the query return exactly one
    // value.
    db.ExecSQL(QStringLiteral("SELECT GEN_ID(ID_CONTACTPRIV, 1) FROM RDB$DATABASE"));
    // Detaches the list before the INSERT, so that the id read above stays its only content.
    db.SetStringList(nullptr);
    const int status = db.ExecSQL(
        QStringLiteral("INSERT INTO ContactPriv (idContactPriv, name, phone, CTIusers_nuserid) VALUES (?, ?, ?, ?)"),
        {id.value(0), name, phone, owner});
    // An empty id reports the failure; the tests use it to open the contact they have just added.
    return status == 0 ? id.value(0) : QString();
}

QString tst_Notes::storedNote(const QString &contactId) const
{
    SessionDB db(database());
    QStringList lines;
    db.SetStringList(&lines);
    // COALESCE turns a null note into a visible mark, which a list of strings could not hold apart
    // from an empty note.
    db.ExecSQL(QStringLiteral("SELECT COALESCE(NOTE, '<null>') FROM ContactPriv WHERE idContactPriv = ?"), {contactId});
    return lines.value(0, QStringLiteral("<no row>"));
}

QList<RecordingMessageBoxes::Box> tst_Notes::failureBoxes() const
{
    QList<RecordingMessageBoxes::Box> found;
    // Picks the boxes by the fixed first line including its line break; the database message that
    // follows differs from case to case.
    for (const RecordingMessageBoxes::Box &box : m_boxes->boxes)
        if (box.text.startsWith(QStringLiteral("Błąd przy próbie aktualizacji kontaktu.\n")))
            found.append(box);
    return found;
}

void tst_Notes::noteRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    // Pasted into the statement, this text would close the string and start a second command. It
    // has to come back from the column character for character.
    QTest::newRow("quotes, comment and statement end")
        << QStringLiteral("O'Neil said \"hi\"'); DROP TABLE ContactPriv; -- ' OR '1'='1");
    QTest::newRow("Polish and typographic characters") << QStringLiteral("Zażółć gęślą jaźń – „cytat” € §");
    QTest::newRow("line breaks") << QStringLiteral("pierwsza\ndruga\n\ntrzecia");
    // Five characters and 250 more give exactly 255, the longest note allowed. The first one takes
    // two bytes in UTF-8, so a limit counted in bytes would cut the text.
    QTest::newRow("255 characters") << (QStringLiteral("ąb'-;") + QString(250, u'x'));
}

void tst_Notes::noteRoundTrip()
{
    QFETCH(QString, text);
    // Guards the data: a longer text would be cut by the editor, and the comparison with the
    // stored note would fail for the wrong reason.
    QCOMPARE(text.size() <= ContactNotes::kMaxLength, true);
    // The result is used without a null check; the demo contact with this number has to be in the
    // base read by init().
    const QString id = m_klient->contacts().own().findByNumber(QStringLiteral("0227001122"))->id;
    QPointer<TFormWiadomosc> window = m_notes->openContact(id, Mode::OwnBase);
    QVERIFY(window);
    window->editor()->setPlainText(text);
    QTest::mouseClick(window->actionButton(), Qt::LeftButton);
    QTRY_VERIFY(window.isNull()); // saved and closed
    QCOMPARE(storedNote(id), text);
    // Only the status counts here: it would not be 0 if the table had been dropped.
    QCOMPARE(execute(QStringLiteral("SELECT COUNT(*) FROM ContactPriv")), 0); // the table is still there
    QVERIFY(m_boxes->boxes.isEmpty());

    // Opened again, the editor shows exactly what was saved.
    QPointer<TFormWiadomosc> again = m_notes->openContact(id, Mode::OwnBase);
    QVERIFY(again);
    QCOMPARE(again->text(), text);
}

void tst_Notes::contactWithoutNoteOpensEmptyAndSavesEmpty()
{
    const QString id = insertContact(QStringLiteral("1"), QStringLiteral("Bez notatki"), QStringLiteral("0991112233"));
    QVERIFY(!id.isEmpty());
    // insertContact() leaves the note column out, so the row starts with null and the change to an
    // empty string can be seen after saving.
    QCOMPARE(storedNote(id), QStringLiteral("<null>"));
    reloadBases();
    QPointer<TFormWiadomosc> window = m_notes->openContact(id, Mode::OwnBase);
    QVERIFY(window);
    QCOMPARE(window->text(), QString());
    QSignalSpy repainted(&m_klient->contacts(), &ContactBases::baseChanged);
    // Ctrl+S in the editor does the same as the button: it saves and closes, even when nothing was
    // typed.
    QTest::keyClick(window->editor(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(window.isNull());
    QCOMPARE(storedNote(id), QString()); // an empty note, no longer none
    // One save announces one change, and for the own base alone, so the view of the other base is
    // not repainted.
    QCOMPARE(repainted.size(), 1);
    QCOMPARE(repainted.first().first().value<ContactBase *>(), &m_klient->contacts().own());
}

void tst_Notes::windowFrameOfANote()
{
    // Set before the window is opened; the value 1 goes with the pink shades checked below.
    m_klient->settings().set(Keys::KoloryNot, 1);
    const QString id = m_klient->contacts().own().findByNumber(QStringLiteral("0227001122"))->id;
    // Thirty lines of six characters and a last one of six give 186 characters in 31 lines: within
    // the limit of 255, yet too tall for a window 206 pixels high, so that there is something to
    // scroll.
    QCOMPARE(execute(QStringLiteral("UPDATE ContactPriv SET note = ? WHERE idContactPriv = ?"),
                     {QStringLiteral("linia\n").repeated(30) + QStringLiteral("koniec"), id}),
             0);
    TFormWiadomosc *window = m_notes->openContact(id, Mode::OwnBase);
    QVERIFY(window);
    QCOMPARE(window->kind(), TFormWiadomosc::Kind::Note);
    QCOMPARE(window->windowTitle(), QStringLiteral("Wiadomość"));
    QCOMPARE(window->size(), QSize(395, 206));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!flags.testFlag(Qt::Tool)); // a taskbar button of its own
    QVERIFY(window->isVisible());
    QCOMPARE(window->titleLabel()->text(), QStringLiteral("Kowalska Maria"));
    QCOMPARE(window->whoLabel()->text(), QStringLiteral("Baza własna"));
    QCOMPARE(window->actionButton()->text(), QStringLiteral("Zapisz"));
    QVERIFY(window->actionButton()->isEnabled());
    QCOMPARE(window->contactId(), id);
    // 1 is the number of Mode::OwnBase; a note of the central base carries 2.
    QCOMPARE(window->noteMode(), 1);
    // Pink: the background and the bar.
    QCOMPARE(window->palette().color(QPalette::Window), QColor(0xFF, 0xCC, 0xCC));
    QCOMPARE(window->editor()->palette().color(QPalette::Base), QColor(0xFF, 0xCC, 0xCC));
    QCOMPARE(window->titleBar()->palette().color(QPalette::Window), QColor(0xFF, 0x99, 0x99));
    // The caret at the start, the text scrolled to its end.
    QCOMPARE(window->editor()->textCursor().position(), 0);
    QScrollBar *bar = window->editor()->verticalScrollBar();
    // Without this check the next comparison would also pass for a text that fits, as 0 equals 0.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(m_klient->messageWindows().shownCount(), 1);

    // A contact without a first name is titled by the name alone.
    const QString service = m_klient->contacts().own().findByNumber(QStringLiteral("0223219876"))->id;
    TFormWiadomosc *second = m_notes->openContact(service, Mode::OwnBase);
    QVERIFY(second);
    QCOMPARE(second->titleLabel()->text(), QStringLiteral("Serwis klimatyzacji"));
    // An id the base does not hold opens nothing.
    QCOMPARE(m_notes->openContact(service, Mode::CentralBase), nullptr);
    // The refused request left nothing behind: only the two windows opened before it are listed.
    QCOMPARE(m_notes->windows().size(), 2);
}

void tst_Notes::editorTakesAtMost255Characters()
{
    // OtworzNotatke() opens a window from the values it is given and does not need a matching
    // contact, which lets the tests use invented ids and titles.
    TFormWiadomosc *window =
        m_notes->OtworzNotatke(QStringLiteral("1"), QStringLiteral("T"), Mode::OwnBase, QString(300, u'a'), QString());
    QVERIFY(window);
    // Text given at opening is cut to the limit as well, from 300 characters to 255.
    QCOMPARE(window->text(), QString(255, u'a'));
    // Typing at the start past the limit loses what was typed, not the text after it.
    QTest::keyClicks(window->editor(), QStringLiteral("bc"));
    QCOMPARE(window->text(), QString(255, u'a'));
    window->editor()->clear();
    QTest::keyClicks(window->editor(), QString(254, u'x') + QStringLiteral("yz"));
    // 254 characters leave room for one more: "y" is kept and "z" is lost.
    QCOMPARE(window->text(), QString(254, u'x') + QStringLiteral("y"));
}

void tst_Notes::escapeClosesWithoutSaving()
{
    const QString id = m_klient->contacts().central().findByNumber(QStringLiteral("0226543210"))->id;
    const QString before = storedNote(id);
    // The right to edit the central base is granted, so that the note stays unsaved because of the
    // key pressed and not for want of privileges.
    m_privileges = 1;
    QPointer<TFormWiadomosc> window = m_notes->openContact(id, Mode::CentralBase);
    QVERIFY(window);
    QCOMPARE(window->text(), before);
    QTest::keyClicks(window->editor(), QStringLiteral("zmiana"));
    // Ctrl+Alt+S is not the save.
    QTest::keyClick(window->editor(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    // Still open after the combination with Alt, so it neither saved nor closed.
    QVERIFY(window);
    QCOMPARE(m_klient->messageWindows().shownCount(), 1);
    QTest::keyClick(window->editor(), Qt::Key_Escape);
    QTRY_VERIFY(window.isNull());
    QCOMPARE(storedNote(id), before);
    QCOMPARE(m_klient->messageWindows().shownCount(), 0);
    // Both counts have to fall back: shownCount() limits how many windows may open, and
    // placedCount() decides whether the next one is shifted from the stored place.
    QCOMPARE(m_klient->messageWindows().placedCount(), 0);
}

// Only the lowest bit of the privileges opens the central base for editing: 1 has it, and so does
// 15 = 8 + 4 + 2 + 1, while 2 alone does not. The own base asks for no privilege.
void tst_Notes::saveFollowsTheBaseAndPrivileges_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("privileges");
    QTest::addColumn<bool>("controlsEnabled");
    QTest::addColumn<bool>("saved");
    QTest::newRow("own base, no privilege") << 1 << 0 << true << true;
    QTest::newRow("central base, no privilege") << 2 << 0 << false << false;
    QTest::newRow("central base, other privileges only") << 2 << 2 << false << false;
    QTest::newRow("central base, editing the central base") << 2 << 1 << true << true;
    QTest::newRow("central base, every privilege") << 2 << 15 << true << true;
}

void tst_Notes::saveFollowsTheBaseAndPrivileges()
{
    QFETCH(int, mode);
    QFETCH(int, privileges);
    QFETCH(bool, controlsEnabled);
    QFETCH(bool, saved);
    m_privileges = privileges;
    const bool central = mode == 2;
    // The owner decides to which base the new contact belongs: 0 for the central one, 1 for the
    // user whose base init() set.
    const QString owner = central ? QStringLiteral("0") : QStringLiteral("1");
    const QString id = insertContact(owner, QStringLiteral("Uprawnienia"), QStringLiteral("0990000000"));
    reloadBases();
    QPointer<TFormWiadomosc> window = m_notes->openContact(id, Mode(mode));
    QVERIFY(window);
    QCOMPARE(window->actionButton()->isEnabled(), controlsEnabled);
    QCOMPARE(window->groupButton()->isEnabled(), controlsEnabled);
    window->editor()->setPlainText(QStringLiteral("nowa notatka"));
    // The shortcut does not pass through the button, so a disabled button alone would not stop it;
    // the save itself has to respect the privileges.
    QTest::keyClick(window->editor(), Qt::Key_S, Qt::ControlModifier);
    if (saved) {
        QTRY_VERIFY(window.isNull());
        QCOMPARE(storedNote(id), QStringLiteral("nowa notatka"));
    } else {
        QTest::mouseClick(window->actionButton(), Qt::LeftButton);
        // Time for a wrongly started closing to take effect before the window is checked.
        QTest::qWait(20);
        QVERIFY(window && window->isVisible());
        QCOMPARE(storedNote(id), QStringLiteral("<null>"));
    }
    // Tests the layer below the window: save() checks the privileges it is handed and answers
    // Refused, apart from a database failure, which would show a box.
    if (central && privileges == 0) {
        // Asked directly, the notes refuse too: nothing is written.
        QCOMPARE(m_notes->notes().save(id, Mode::CentralBase, QStringLiteral("x"), privileges),
                 ContactNotes::SaveResult::Refused);
        QCOMPARE(storedNote(id), QStringLiteral("<null>"));
    }
    QVERIFY(m_boxes->boxes.isEmpty());
    // Removes the contact, as the next data row inserts one with the same name and number.
    execute(QStringLiteral("DELETE FROM ContactPriv WHERE idContactPriv = ?"), {id});
}

void tst_Notes::saveFailureShowsTheDatabaseMessage_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("text");
    QTest::newRow("contact deleted behind the client") << QStringLiteral("deleted") << QStringLiteral("notatka");
    QTest::newRow("database file gone") << QStringLiteral("unreachable") << QStringLiteral("notatka");
    // The characters lie outside the character set of the database, so the contact is there and
    // the connection works, but the text cannot be stored.
    QTest::newRow("character the database cannot keep") << QStringLiteral("charset") << QStringLiteral("漢字");
}

// Causes the failure after the window is open, so that opening works and only the save meets it.
// Each cause must give one box, and the typed text must survive for another attempt.
void tst_Notes::saveFailureShowsTheDatabaseMessage()
{
    QFETCH(QString, cause);
    QFETCH(QString, text);
    const QString id = insertContact(QStringLiteral("1"), QStringLiteral("Do awarii"), QStringLiteral("0990000001"));
    reloadBases();
    QPointer<TFormWiadomosc> window = m_notes->openContact(id, Mode::OwnBase);
    QVERIFY(window);
    window->editor()->setPlainText(text);
    // Stays empty for the character case, where only the form of the message is checked and not
    // one certain text.
    QString expected;
    if (cause == QLatin1String("deleted")) {
        // An UPDATE of a missing row is no error to the database itself. The client still has to
        // report it, with the message for a record that does not exist.
        QCOMPARE(execute(QStringLiteral("DELETE FROM ContactPriv WHERE idContactPriv = ?"), {id}), 0);
        expected = DbErrorMessage(335544348); // isc_no_cur_rec
    } else if (cause == QLatin1String("unreachable")) {
        // Points the client at a file that was not created; the helpers of this class keep using
        // m_path and still work.
        m_klient->contacts().setDatabase(DatabaseAddress::embedded(m_dir.filePath(QStringLiteral("gone.fdb"))));
        expected = DbErrorMessage(SessionDB::kBadDbHandle); // the session could not attach
    }
    QSignalSpy repainted(&m_klient->contacts(), &ContactBases::baseChanged);
    QTest::mouseClick(window->actionButton(), Qt::LeftButton);
    // Looked up straight after the click, with no wait: the box is raised while the click is being
    // handled.
    const QList<RecordingMessageBoxes::Box> boxes = failureBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Ostrel"));
    // Cuts off the fixed first line, so that only the part from the database is compared.
    const QString shown = boxes.first().text.mid(QStringLiteral("Błąd przy próbie aktualizacji kontaktu.\n").size());
    if (expected.isEmpty())
        QVERIFY2(shown.startsWith(QStringLiteral("Błąd operacji związanej z bazą Firebird.\nKod błędu: ")),
                 qPrintable(shown));
    else
        QCOMPARE(shown, expected);
    // The window and the text typed stay; nothing repaints.
    QTest::qWait(20);
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->text(), text);
    QCOMPARE(repainted.size(), 0);
    // Leads the client back to the real file and clears the process-wide gate after the failed
    // connection, before the contact is removed in a new session.
    m_klient->contacts().setDatabase(database());
    DbReconnectGate::instance().reset();
    execute(QStringLiteral("DELETE FROM ContactPriv WHERE idContactPriv = ?"), {id});
}

void tst_Notes::twentyFirstWindowIsTheLast()
{
    // Guarded pointers, because a closed window is deleted later by the event loop.
    QList<QPointer<TFormWiadomosc>> open;
    // The limit is 20 and is compared before a window opens: with 20 shown one more is let
    // through, so 21 can be open.
    for (int i = 0; i < MessageWindowCount::kLimit + 1; ++i) {
        TFormWiadomosc *window = m_notes->OtworzNotatke(QString::number(i), QStringLiteral("Okno %1").arg(i),
                                                        Mode::OwnBase, QString(), QString());
        QVERIFY2(window, qPrintable(QString::number(i)));
        open.append(window);
    }
    QCOMPARE(m_klient->messageWindows().shownCount(), 21);

    // The 22nd request: the limit dialog, modal, and no window.
    QString shownText;
    // Queued before the request that blocks: the modal dialog runs its own event loop, and this
    // handler fires there, reads the text and clicks the button, which lets OtworzNotatke()
    // return.
    QTimer::singleShot(0, this, [&] {
        QVERIFY(m_notes->limitDialog().isVisible());
        shownText = m_notes->limitDialog().textLabel()->text();
        m_notes->limitDialog().findChild<QPushButton *>()->click();
    });
    QCOMPARE(m_notes->OtworzNotatke(QStringLiteral("x"), QStringLiteral("x"), Mode::OwnBase, QString(), QString()),
             nullptr);
    QCOMPARE(shownText, QStringLiteral("Otwarto maksymalną liczbę 21 wiadomości."));
    // The refused request changed neither the count nor the list of windows.
    QCOMPARE(m_klient->messageWindows().shownCount(), 21);
    QCOMPARE(m_notes->windows().size(), 21);

    // One closed makes room for one more.
    open.first()->close();
    // Closing only schedules the deletion, so the end of the window is awaited before the counts
    // are read.
    QTRY_VERIFY(open.first().isNull());
    QCOMPARE(m_klient->messageWindows().shownCount(), 20);
    QVERIFY(m_notes->OtworzNotatke(QStringLiteral("y"), QStringLiteral("y"), Mode::OwnBase, QString(), QString()));
    QCOMPARE(m_klient->messageWindows().shownCount(), 21);
}

// The place is kept in the settings, not in the windows: the first window opens exactly there,
// each further one 10 pixels right and down, and the new place is stored every time.
void tst_Notes::newWindowsCascadeFromTheStoredPlace()
{
    Settings &settings = m_klient->settings();
    settings.set(Keys::PozycjaNotX, 200);
    settings.set(Keys::PozycjaNotY, 120);
    TFormWiadomosc *first = m_notes->OtworzNotatke(QStringLiteral("1"), {}, Mode::OwnBase, {}, {});
    QCOMPARE(first->pos(), QPoint(200, 120));
    TFormWiadomosc *second = m_notes->OtworzNotatke(QStringLiteral("2"), {}, Mode::OwnBase, {}, {});
    QCOMPARE(second->pos(), QPoint(210, 130));
    TFormWiadomosc *third = m_notes->OtworzNotatke(QStringLiteral("3"), {}, Mode::OwnBase, {}, {});
    QCOMPARE(third->pos(), QPoint(220, 140));
    // The settings follow the last window opened, (200, 120) plus two steps of 10.
    QCOMPARE(settings.get(Keys::PozycjaNotX), 220);
    QCOMPARE(settings.get(Keys::PozycjaNotY), 140);
    // All closed: the next one opens at the stored place itself.
    m_notes->closeAll();
    QCOMPARE(m_klient->messageWindows().placedCount(), 0);
    TFormWiadomosc *alone = m_notes->OtworzNotatke(QStringLiteral("4"), {}, Mode::OwnBase, {}, {});
    // No step is added because no window is placed any more, although the stored place is that of
    // a window already closed.
    QCOMPARE(alone->pos(), QPoint(220, 140));
}

void tst_Notes::cascadeWrapsWithinTheScreen_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QPoint>("next");
    // A 1000 x 700 screen leaves 605 x 494 for a 395 x 206 window.
    QTest::newRow("inside") << QPoint(150, 150) << QPoint(160, 160);
    // 600 + 10 = 610 lies 5 beyond 605, so the window starts again at 5 from the left edge; the
    // vertical place goes on as usual to 110.
    QTest::newRow("right edge") << QPoint(600, 100) << QPoint(5, 110);
    // 490 + 10 = 500 is 6 beyond 494, which gives 6, while the horizontal place moves on to 110.
    QTest::newRow("bottom edge") << QPoint(100, 490) << QPoint(110, 6);
    // Both sums reach the limit exactly, 605 and 494, and already wrap to 0.
    QTest::newRow("both edges") << QPoint(595, 484) << QPoint(0, 0);
}

void tst_Notes::cascadeWrapsWithinTheScreen()
{
    QFETCH(QPoint, stored);
    QFETCH(QPoint, next);
    // The screen size is passed in, so the result does not depend on the display on which the
    // tests run.
    QCOMPARE(MessageWindowCount::cascade(stored, QSize(1000, 700), TFormWiadomosc::kSize), next);
}

void tst_Notes::openingByNumberOfTheOwnBase_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("note");
    QTest::newRow("home number") << QStringLiteral("0227001122") << QStringLiteral("Kowalska Maria")
                                 << QStringLiteral("Mama");
    QTest::newRow("mobile number") << QStringLiteral("606789012") << QStringLiteral("Kowalska Maria")
                                   << QStringLiteral("Mama");
    // A line of the history tree starts with the number, and what follows the first comma is not
    // part of the search.
    QTest::newRow("work number, line of the tree") << QStringLiteral("0223219876, Serwis klimatyzacji, 10:15")
                                                   << QStringLiteral("Serwis klimatyzacji") << QString();
    // The same number without its leading zero finds nothing: for notes the number has to match as
    // it is stored, not as a variant.
    QTest::newRow("a variant of an own number") << QStringLiteral("227001122") << QString() << QString();
    QTest::newRow("a number of the central base only") << QStringLiteral("0226543210") << QString() << QString();
    // The contact exists in the table but belongs to another owner, so it is not part of the own
    // base.
    QTest::newRow("another user's contact") << QStringLiteral("0426665544") << QString() << QString();
    QTest::newRow("too short") << QStringLiteral("6") << QString() << QString();
    QTest::newRow("empty line") << QString() << QString() << QString();
}

// An empty title in the data means that no window is expected. A number that is not found is
// passed over in silence, without a message box.
void tst_Notes::openingByNumberOfTheOwnBase()
{
    QFETCH(QString, line);
    QFETCH(QString, title);
    QFETCH(QString, note);
    const QString id = m_klient->contacts().own().findByNumber(QStringLiteral("0227001122"))->id;
    // Earlier tests write notes to this contact in the shared database, so the expected text is
    // set again here.
    QCOMPARE(execute(QStringLiteral("UPDATE ContactPriv SET note = 'Mama' WHERE idContactPriv = ?"), {id}), 0);
    // The own base is read when the number is looked up, if it was not read yet.
    m_klient->contacts().own().setLoaded(false);
    TFormWiadomosc *window = m_notes->openHistoryLine(line);
    if (title.isEmpty()) {
        QCOMPARE(window, nullptr);
        QVERIFY(m_notes->windows().isEmpty());
        QVERIFY(m_boxes->boxes.isEmpty());
        return;
    }
    QVERIFY(window);
    // Proves that the search itself read the base again, after it had been marked as not loaded.
    QVERIFY(m_klient->contacts().own().isLoaded());
    QCOMPARE(window->titleLabel()->text(), title);
    QCOMPARE(window->text(), note);
    QCOMPARE(window->noteMode(), 1);
}

// Emits the signals of the main window's parts instead of clicking through the menus, and checks
// which base each of them opens.
void tst_Notes::mainWindowMenusOpenTheirBase()
{
    // The main window builds its own client; this test's one would only share the settings.
    m_notes.reset();
    m_klient.reset();
    // Listens on a local port given to the program as its server, so that the main window has no
    // need of a real one.
    ScriptedPeer peer;
    QVERIFY(peer.listen());
    {
        // Lives only in this block: the address and port are written, and the object is gone,
        // before the main window is created.
        RegistryToolbox settings;
        settings.writeString(QStringLiteral("Serwer"), QStringLiteral("127.0.0.1"));
        settings.writeString(QStringLiteral("port_tcp"), QString::number(peer.port()));
    }
    TOkno okno;
    okno.klient().contacts().setDatabase(database());
    okno.klient().contacts().setOwner(QStringLiteral("1"));
    QCOMPARE(okno.klient().contacts().reload(okno.klient().contacts().own()), 0);
    QCOMPARE(okno.klient().contacts().reload(okno.klient().contacts().central()), 0);
    // The windows are reached as a child object of the main window; this is its own NoteWindows
    // and not the one released above.
    auto *notes = okno.findChild<NoteWindows *>();
    QVERIFY(notes);
    const QString own = okno.ownBase().findByNumber(QStringLiteral("0227001122"))->id;
    const QString central = okno.centralBase().findByNumber(QStringLiteral("0226543210"))->id;

    // The argument of contactTab() chooses the tab, false for the own base and true for the
    // central one; the tab passes on just the id, and the base follows from the tab.
    emit okno.contactTab(false)->noteRequested(own);
    emit okno.contactTab(true)->noteRequested(central);
    emit okno.noteRequested(own); // the current call's own contact
    emit okno.callPanel()->historyNoteRequested(QStringLiteral("606789012, Kowalska Maria, 12:00"));
    // The number belongs to the central base, and the history searches the own base only, so this
    // request opens nothing: five signals, four windows.
    emit okno.callPanel()->historyNoteRequested(QStringLiteral("0226543210, Mazur Krzysztof, 12:01"));
    const QList<TFormWiadomosc *> windows = notes->windows();
    QCOMPARE(windows.size(), 4);
    const QList<int> modes{windows[0]->noteMode(), windows[1]->noteMode(), windows[2]->noteMode(),
                           windows[3]->noteMode()};
    // In the order of opening: own tab, central tab, current call, history line.
    QCOMPARE(modes, (QList<int>{1, 2, 1, 1}));
    QCOMPARE(windows[1]->titleLabel()->text(), QStringLiteral("Mazur Krzysztof"));
    QCOMPARE(windows[1]->text(), QStringLiteral("Dzwoni zwykle rano."));
    // The mobile number leads to the contact already opened from the tab, so one contact may have
    // several note windows at the same time.
    QCOMPARE(windows[3]->contactId(), own);

    // Closing the program closes the notes.
    emit okno.closing();
    // The count falls to 0 while the signal is being handled; the list of windows is emptied
    // later, hence the wait in the next check.
    QCOMPARE(okno.klient().messageWindows().shownCount(), 0);
    QTRY_VERIFY(notes->windows().isEmpty());
}

// Runs each private slot with init() and cleanup() around it; tests with a _data function are
// repeated for each of its rows.
QTEST_MAIN(tst_Notes)
#include "tst_notes.moc"
