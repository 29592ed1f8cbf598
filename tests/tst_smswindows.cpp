// The SMS windows over a real database: an SMS opened is marked read, answered
// on its own line, forwarded (the copy stored, FWD sent), deleted with the
// privilege only.
#include "support/FakeTransport.h"
#include "support/FirebirdFixture.h"
#include "support/RecordingMessageBoxes.h"

#include "contacts/ContactBases.h"
#include "core/Klient.h"
#include "db/DatabaseAddress.h"
#include "db/DbReconnectGate.h"
#include "db/SessionDB.h"
#include "foundation/Cp1250.h"
#include "link/CommandParserGenerator.h"
#include "link/CtiLink.h"
#include "link/CtiProtocol.h"
#include "link/LinkState.h"
#include "link/LoginSession.h"
#include "notify/SmsSender.h"
#include "notify/SmsStore.h"
#include "notify/SmsWindows.h"
#include "notify/StoredSms.h"
#include "notify/TFormWiadomosc.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Every test works on its own copy of a template database, so it may store, change and delete rows
// without affecting the others.
class TestSmsWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readMarkedAndAnswered();
    void forwarded();
    void deletedWithThePrivilegeOnly();
    void writingNeedsLinesAndThePrivilege();

private:
    QByteArray receive(const QByteArray &block);
    QString cell(const QString &sql, const QVariantList &parameters);
    SMSMSG storedSms(int state);

    QTemporaryDir m_dir;
    QString m_template;
    QString m_path;
    // Numbers the copies. QFile::copy() does not overwrite an existing file, so each run of init()
    // needs a new name.
    int m_run = 0;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Klient> m_klient;
    // Built on references to parts of m_klient, so it must be gone before the Klient is.
    std::unique_ptr<SmsWindows> m_windows;
    FakeTransport m_transport;
};

void TestSmsWindows::initTestCase()
{
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    m_template = m_dir.filePath(QStringLiteral("template.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_template);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSmsWindows::init()
{
    // The gate is a single instance for the whole process, so its state would otherwise carry over
    // from the test before.
    DbReconnectGate::instance().reset();
    m_path = m_dir.filePath(QStringLiteral("sms%1.fdb").arg(++m_run));
    QVERIFY(QFile::copy(m_template, m_path));
    QFile(m_path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_klient = std::make_unique<Klient>();
    Klient &k = *m_klient;
    k.link().protocol().setTransport(&m_transport);
    k.link().setLinkState(LinkState::ZALOGOWANY);
    k.link().setDatabase(DatabaseAddress::embedded(m_path));
    // User 1 owns the row written by storedSms(). The windows ask for the same id through their
    // own callback, set below, so the two must agree.
    k.link().setOwnUserId(QStringLiteral("1"), 1);
    m_windows =
        std::make_unique<SmsWindows>(k.smsSender(), k.storedSms(), k.gsmLines(), k.session(), k.usersDirectory(),
                                     k.contacts().central(), k.settings(), k.messageWindows());
    m_windows->ownUserId = [] { return QStringLiteral("1"); };
    m_transport.sent.clear();
}

void TestSmsWindows::cleanup()
{
    // Windows still open are closed while the objects they use exist; then the order is windows,
    // transport, Klient, message boxes.
    m_windows->closeAll();
    m_windows.reset();
    m_klient->link().protocol().setTransport(nullptr);
    m_klient.reset();
    m_boxes.reset();
}

QByteArray TestSmsWindows::receive(const QByteArray &block)
{
    return m_transport.receive(m_klient->link().protocol(), block);
}

// Reads the database over its own connection, so it shows what was really stored and not what the
// client holds in memory. Without a matching row the result is an empty string.
QString TestSmsWindows::cell(const QString &sql, const QVariantList &parameters)
{
    SessionDB db(DatabaseAddress::embedded(m_path));
    QStringList rows;
    db.SetStringList(&rows);
    db.ExecSQL(sql, parameters);
    return rows.value(0).trimmed();
}

// An SMS of user 1 stored as the server would, and as the list holds it.
SMSMSG TestSmsWindows::storedSms(int state)
{
    SessionDB db(DatabaseAddress::embedded(m_path));
    db.ExecSQL(QStringLiteral("INSERT INTO Sms (nId, nDir, sDate, sTime, sNumber, sLine, sBody, nState, nForward, "
                              "nUserId) VALUES (500, 0, '2026-12-14', '10:15:00', '0601234567', 'GSM2', ?, ?, 0, 1)"),
               {QStringLiteral("Proszę oddzwonić"), state});
    SMSMSG sms;
    sms.nId = 500;
    sms.sDate = QStringLiteral("2026-12-14");
    sms.sTime = QStringLiteral("10:15:00");
    sms.sNumber = QStringLiteral("0601234567");
    sms.name = QStringLiteral("Jan Kowalski");
    sms.sLine = QStringLiteral("GSM2");
    sms.sBody = QStringLiteral("Proszę oddzwonić");
    sms.nState = state;
    // Replaces the whole list, so this SMS is row 0 and the only one.
    m_klient->sms().replace({sms});
    return sms;
}

void TestSmsWindows::readMarkedAndAnswered()
{
    receive("!GSM&ADD&GSM1\r\n!GSM&ADD&GSM2\r\n!GSM&FIN\r\n");
    m_klient->session().setPrivileges(LoginSession::SendSms);
    const SMSMSG sms = storedSms(SmsStore::kStateNew);
    TFormWiadomosc *window = m_windows->openSms(sms);
    QVERIFY(window);
    QCOMPARE(window->whoLabel()->text(), QStringLiteral("Od: 0601234567, Jan Kowalski"));
    QCOMPARE(window->groupLabel()->text(), QStringLiteral("Linia GSM: GSM2"));
    // Opening has to change the state in both places: here in the database, and in the next check
    // in the list held by the client.
    QCOMPARE(cell(QStringLiteral("SELECT nState FROM Sms WHERE nId = 500"), {}), QStringLiteral("1"));
    QCOMPARE(m_klient->sms().messages().first().nState, SmsStore::kStateDone);

    // Answered: on the line the SMS came in on, to its number.
    m_windows->act(window);
    QVERIFY(window->isComposing());
    window->editor()->setPlainText(QStringLiteral("Już dzwonię"));
    m_transport.sent.clear();
    // Sending may delete the window, so it is watched through a QPointer, which turns null in that
    // case. The last check accepts a window deleted or merely hidden.
    QPointer<TFormWiadomosc> watched = window;
    m_windows->act(window);
    const QList<QByteArray> fields = CommandParserGenerator::split(m_transport.sent);
    QCOMPARE(fields.value(1), QByteArray("SEND"));
    // Both GSM1 and GSM2 are known, so this line can only come from the SMS being answered.
    QCOMPARE(fields.value(2), QByteArray("GSM2"));
    QCOMPARE(fields.value(3), QByteArray("0601234567"));
    QCOMPARE(QByteArray::fromBase64(fields.value(4)), QByteArray("Juz dzwonie"));
    QTRY_VERIFY(watched.isNull() || !watched->isVisible());
}

// No GSM lines are announced here: forwarding passes between users and needs none, unlike
// answering.
void TestSmsWindows::forwarded()
{
    m_klient->session().setPrivileges(LoginSession::SendSms);
    TFormWiadomosc *window = m_windows->openSms(storedSms(SmsStore::kStateDone));
    QVERIFY(window);
    m_windows->forwardTo(window, QStringLiteral("1"));
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Nie możesz przekazać wiadomości do samego/samej siebie."));
    QVERIFY(m_transport.sent.isEmpty());

    m_windows->forwardTo(window, QStringLiteral("2"));
    // The copy belongs to user 2 and names user 1 as the one who forwarded it. It has an id of its
    // own, which the FWD command must carry in place of 500.
    const QString copy = cell(QStringLiteral("SELECT nId FROM Sms WHERE nUserId = 2 AND nForward = 1"), {});
    QVERIFY(!copy.isEmpty());
    const QList<QByteArray> fields = CommandParserGenerator::split(m_transport.sent);
    QCOMPARE(fields.size(), 9);
    QCOMPARE(fields[1], QByteArray("FWD"));
    QCOMPARE(fields[2], copy.toLatin1());
    // In the command sent, this field is the recipient; in a FWD frame received, it is the user
    // who forwarded.
    QCOMPARE(fields[3], QByteArray("2"));
    QCOMPARE(fields[4], QByteArray("2026-12-14"));
    QCOMPARE(fields[5], QByteArray("10:15:00"));
    QCOMPARE(fields[6], QByteArray("GSM2"));
    QCOMPARE(fields[7], QByteArray("0601234567"));
    // The Polish letters survive, as a forwarded text is not reduced to plain letters the way a
    // sent SMS is.
    QCOMPARE(Cp1250::decode(QByteArray::fromBase64(fields[8])), QStringLiteral("Proszę oddzwonić"));
}

// deleteRows() takes row indexes of the list, not ids, and returns the complaints; an empty list
// means success.
void TestSmsWindows::deletedWithThePrivilegeOnly()
{
    storedSms(SmsStore::kStateDone);
    StoredSms &stored = m_klient->storedSms();
    QCOMPARE(stored.deleteRows({0}), QStringList{QStringLiteral("Brak uprawnień do usuwania wiadomości SMS.")});
    m_klient->session().setPrivileges(LoginSession::DeleteSms);
    QCOMPARE(stored.deleteRows({}), QStringList{QStringLiteral("Najpierw zaznacz wiadomość do usunięcia.")});
    // Row 7 does not exist in a list of one. It is passed over without a complaint and does not
    // keep row 0 from being deleted.
    QVERIFY(stored.deleteRows({0, 7}).isEmpty());
    QCOMPARE(cell(QStringLiteral("SELECT COUNT(*) FROM Sms WHERE nId = 500"), {}), QStringLiteral("0"));
}

// Shows the order of the checks: the missing lines are reported first, the missing privilege only
// once a line is known. In both cases no window is returned.
void TestSmsWindows::writingNeedsLinesAndThePrivilege()
{
    QVERIFY(!m_windows->openTo(QStringLiteral("0601234567"), QString()));
    QVERIFY(m_boxes->boxes.last().text.startsWith(QStringLiteral("Lista dostępnych linii GSM jest pusta.")));
    receive("!GSM&ADD&GSM1\r\n!GSM&FIN\r\n");
    QVERIFY(!m_windows->openTo(QStringLiteral("0601234567"), QString()));
    QVERIFY(m_boxes->boxes.last().text.startsWith(QStringLiteral("Brak uprawnień do wysyłania wiadomości SMS.")));
    m_klient->session().setPrivileges(LoginSession::SendSms);
    TFormWiadomosc *window = m_windows->openTo(QStringLiteral("0601234567"), QStringLiteral("Jan Kowalski"));
    QVERIFY(window);
    QVERIFY(window->isComposing());
    QCOMPARE(window->whoLabel()->text(), QStringLiteral("Do: 0601234567, Jan Kowalski"));
    // No line was chosen, so the label says any line instead of naming GSM1, the only one there
    // is.
    QCOMPARE(window->groupLabel()->text(), QStringLiteral("Linia GSM: [dowolna]"));
    QCOMPARE(window->dateLabel()->text(), QStringLiteral("Nowa wiad. SMS (0/160)"));
    window->editor()->setPlainText(QStringLiteral("Dzień dobry"));
    // The counter follows the editor: 5 letters, a space and 5 letters make 11. It counts
    // characters, so "ń" is one.
    QCOMPARE(window->dateLabel()->text(), QStringLiteral("Nowa wiad. SMS (11/160)"));
    QCOMPARE(TFormWiadomosc::maxLength(TFormWiadomosc::Kind::Sms), SmsSender::kTextMax);
}

// These tests create widgets, so they need the full application object that this macro sets up.
QTEST_MAIN(TestSmsWindows)
#include "tst_smswindows.moc"
