// The simulator and the client together on 127.0.0.1 with an embedded
// database: the login road, presence, calls and messages end to end.

#include "CtiSimulator.h"
#include "SimSession.h"
#include "consoles/UsersDirectory.h"

#include "db/DbReconnectGate.h"
#include "db/SessionDB.h"
#include "foundation/CallMode.h"
#include "foundation/Cp1250.h"
#include "foundation/InfoTree.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/Settings.h"
#include "link/CommandParserGenerator.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"
#include "link/OwnPhonesModel.h"
#include "link/UdpChannel.h"
#include "notify/GsmLines.h"
#include "notify/SmsSender.h"
#include "notify/SmsStore.h"
#include "support/FirebirdFixture.h"
#include "support/RecordingMessageBoxes.h"
#include "telephony/CallControl.h"
#include "telephony/CallEvents.h"
#include "telephony/DialProcess.h"

#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// One client as the program composes it, without windows.
struct Client
{
    // Members are destroyed in reverse order of declaration, so the session goes before the UDP
    // channel, phones, link, settings and tree that it was given references to. Keep each object
    // below those its constructor takes.
    InfoTree tree;
    std::unique_ptr<RegistryToolbox> settings;
    std::unique_ptr<Settings> values;
    CallMode mode;
    std::unique_ptr<CtiLink> link;
    std::unique_ptr<OwnPhonesModel> phones;
    std::unique_ptr<UdpChannel> udp;
    std::unique_ptr<LoginSession> session;
    std::unique_ptr<GsmLines> gsm;
    SmsStore sms;
    // Each entry is the command code, a colon and the fields without their terminator, as in
    // "KO:koniec&" for the frame "!KO&koniec&" with its line end.
    QList<QByteArray> tcp;
    QList<QByteArray> udpSeen;
    // The SMS and GSM frames as they came (with CR LF), and those the client's
    // handlers refused; `onFrame` runs as each arrives.
    QList<QByteArray> frames;
    // A handler result other than 0 counts as a refusal, so tests expect 0 here after well-formed
    // traffic.
    int refusedFrames = 0;
    std::function<void(const QList<QByteArray> &fields)> onFrame;

    // Wires the objects together and sets the address and credentials, but opens no connection.
    // The handlers capture `this`, so a Client must stay at one address; connectClient keeps it on
    // the heap.
    Client(const QString &settingsKey, quint16 port, const QString &login, const QString &password)
    {
        settings = std::make_unique<RegistryToolbox>(settingsKey);
        values = std::make_unique<Settings>(*settings);
        link = std::make_unique<CtiLink>(tree);
        // So long that no keep-alive falls inside a test and mixes with the traffic being checked.
        link->setKeepAliveInterval(3600 * 1000);
        phones = std::make_unique<OwnPhonesModel>();
        udp = std::make_unique<UdpChannel>(*link, tree);
        session = std::make_unique<LoginSession>(*link, *values, tree, *udp, *phones);
        gsm = std::make_unique<GsmLines>(*values);
        link->setServerAddress(QStringLiteral("127.0.0.1"));
        link->setServerPort(port);
        link->setCredentials(login, password);
        for (CommandCode code : {CommandCode::DW, CommandCode::DM, CommandCode::ST, CommandCode::RW, CommandCode::ZJ,
                                 CommandCode::KO, CommandCode::WI}) {
            link->protocol().setHandler(code, [this, code](CtiCommand &c) {
                // The text of WI may itself contain CR LF, so it ends with 0xFF. Cutting it at the
                // first CR would lose everything after the first line of a message.
                const char terminator = code == CommandCode::WI ? '\xFF' : '\r';
                // memchr gives null when the block holds no terminator; the record then runs to
                // blockEnd instead.
                const char *end = static_cast<const char *>(std::memchr(c.fields, terminator, c.blockEnd - c.fields));
                tcp.append(QByteArray(commandCodeText(code)) + ':' +
                           QByteArray(c.fields, (end ? end : c.blockEnd) - c.fields));
                return 0;
            });
        }
        for (CommandCode code : {CommandCode::SMS, CommandCode::GSM}) {
            link->protocol().setHandler(code, [this, code](CtiCommand &c) {
                // For these two codes the fields start at the "!" itself and the line end is kept,
                // so an entry looks like "!GSM&ADD&GSM1" plus CR LF. The bytes are copied before
                // the handler gets its pointers into the buffer.
                const QByteArray frame(c.fields, c.frameEnd - c.fields);
                frames.append(frame);
                const int result =
                    code == CommandCode::GSM ? gsm->GSM(c.fields, c.frameEnd) : sms.SMS(c.fields, c.frameEnd, c.action);
                refusedFrames += result != 0 ? 1 : 0;
                // Called after the store has handled the frame and before the handler returns, so
                // a callback sees the client's new state at the moment of the announcement.
                if (onFrame)
                    onFrame(CommandParserGenerator::split(frame));
                return result;
            });
        }
        // The code is used as an index into the names, so the table needs one entry for each
        // UdpChannel code, in the order of their values. A code added there needs its name here
        // too.
        for (int code = 0; code < UdpChannel::CodeCount; ++code) {
            static const char *const names[] = {"FO",     "UP",     "UR",     "LC",      "OI",     "PT",
                                                "OT",     "DZ",     "SR",     "ZJ",      "CO",     "DB_ADD",
                                                "DB_UPD", "DB_DEL", "DB_DLA", "DBG_ADD", "DBG_DEL"};
            udp->setHandler(UdpChannel::Code(code), [this, code](char *text, int) {
                // The text has to be null-terminated, as its length is not used. split returns at
                // least one part even for empty text, so first() is valid.
                udpSeen.append(QByteArray(names[code]) + ':' + QByteArray(text).split('\r').first());
            });
        }
    }
    // Compares whole lines, so a trailing "&" counts: "DZ:101&" and "DZ:101" would be different
    // entries. The lists are not emptied between checks, so a match says that a line came, not
    // when.
    bool sawTcp(const QByteArray &line) const { return tcp.contains(line); }
    bool sawUdp(const QByteArray &line) const { return udpSeen.contains(line); }
    // The frames beginning with `head` ("!SMS&ADD&", ...), each split into its fields.
    QList<QList<QByteArray>> framesOf(const QByteArray &head) const
    {
        // Keeps the order of arrival, so first() is the oldest match and last() the newest. A
        // short head such as "!SMS&" catches all SMS frames, which is how tests check that a
        // client got none.
        QList<QList<QByteArray>> found;
        for (const QByteArray &frame : frames)
            if (frame.startsWith(head))
                found.append(CommandParserGenerator::split(frame));
        return found;
    }
};

} // namespace

// Each test function, and each data row, gets a new simulator from init(), but all share one
// database file. Rows written by earlier tests therefore remain, and queries must pick their row
// by id or take the newest.
class tst_Simulator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loginRoad();
    void refusedLogins_data();
    void refusedLogins();
    void presenceOfOthers();
    void incomingExternalCall();
    void dialledInternalCall();
    void messageIsRelayed_data();
    void messageIsRelayed();
    void serverMessage_data();
    void serverMessage();
    void malformedClientsDoNotHurt();
    void incomingCallReachesTheCallPanel();
    void dialledCallWaitsForTheHandset();
    void gsmLinesAfterLogin();
    void gsmLinesLostAndBack();
    void sentSmsIsQueuedSentAndDelivered();
    void smsToTheFailingNumberFails();
    void incomingSmsReachesTheUser();
    void forwardedSmsIsRelayed();
    void malformedSmsCommandsAreIgnored();

private:
    // Returns as soon as the connection is requested, before the login is done. The caller must
    // wait for ZALOGOWANY or a later frame before relying on the client.
    std::unique_ptr<Client> connectClient(const QString &login, const QString &password = QStringLiteral("demo"));
    // Announces a marker to every client once the simulator has taken `command`
    // from a client: what any client gets before the marker was sent before it.
    void markAfter(QSignalSpy &simulatorLog, const QString &command);
    // nDir, sNumber, sLine, sBody, nState, nForward, nUserId of the stored SMS.
    QStringList smsRow(const QByteArray &id) const;

    // Holds the database and the settings; the directory is removed with its contents when the
    // test object is destroyed.
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<CtiSimulator> m_simulator;
    // One recorder lives through all the tests, so a test that counts boxes clears it first.
    RecordingMessageBoxes m_boxes;
    // Grows over the whole run and is not reset by init(): it numbers the settings keys and shifts
    // the UDP base port from test to test.
    int m_clients = 0;
};

void tst_Simulator::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Must be set before the first Client builds its settings, so that the run works with a
    // directory of its own.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    m_path = m_dir.filePath(QStringLiteral("sim.fdb"));
    // Returns the error text, empty on success. If a check fails here, Qt Test runs none of the
    // test functions.
    const QString error = FirebirdFixture::createDatabase(m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_Simulator::init()
{
    // The gate is shared by the whole process, so its state would otherwise pass from one test to
    // the next.
    DbReconnectGate::instance().reset();
    SimulatorConfig config;
    // Port 0 lets the system pick a free TCP port; connectClient asks the simulator for the one it
    // got.
    config.port = 0;
    config.database.path = m_path;
    // Gives parallel runs different port ranges. With process id 4321 and 3 clients so far: 4321 %
    // 2000 = 321, times 10 is 3210, so the base is 20000 + 3210 + 3 = 23213. The largest possible
    // result is 39999, which fits a quint16.
    config.udpBasePort = quint16(20000 + (QCoreApplication::applicationPid() % 2000) * 10 + (m_clients % 10));
    // These three delays add up to half a second, well inside the five seconds that the QTRY
    // macros wait by default.
    config.dialDelayMs = 50;
    config.ringMs = 150;
    config.talkMs = 300;
    // Long enough between the two to read the table while the SMS is "sent".
    config.smsSentMs = 30;
    config.smsDeliveredMs = 300;
    m_simulator = std::make_unique<CtiSimulator>(config);
    QVERIFY(m_simulator->start());
}

// Runs after the test function has returned, also when it failed, so the clients local to the test
// are destroyed before the simulator.
void tst_Simulator::cleanup()
{
    m_simulator.reset();
}

std::unique_ptr<Client> tst_Simulator::connectClient(const QString &login, const QString &password)
{
    // The counter is raised first, so the keys run Test1, Test2 and so on. Two clients of the same
    // user still get separate settings.
    auto client = std::make_unique<Client>(QStringLiteral("\\software\\Quorix\\CTI\\Test%1").arg(++m_clients),
                                           m_simulator->port(), login, password);
    // The same button connects and disconnects: on a new client it starts the connection, while
    // presenceOfOthers presses it again to log out.
    client->link->GuzikPolaczClick();
    return client;
}

void tst_Simulator::loginRoad()
{
    auto client = connectClient(QStringLiteral("jan"));
    // The QTRY macros run the event loop while they poll, so the sockets in this process can
    // deliver their data. A plain comparison here would look before anything had arrived.
    QTRY_COMPARE(client->link->state(), LinkState::ZALOGOWANY);
    QCOMPARE(client->link->ownUserIdNumber(), 1);
    QCOMPARE(client->phones->count(), 2);
    QCOMPARE(client->session->fullName(), QStringLiteral("Kowalski Jan"));
    // The test never gives the client this path, so a match shows that the simulator's database
    // address came with the login.
    QCOMPARE(client->link->database().path, m_path);
    // The exchange type and the user's own presence come over UDP.
    QTRY_VERIFY(client->sawUdp("LC:0&0&"));
    QTRY_VERIFY(client->sawUdp("UP:1&127.0.0.1&5"));
}

void tst_Simulator::refusedLogins_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown login") << "nikt"
                                   << "demo"
                                   << "Błąd logowania. Nieznany login.";
    QTest::newRow("wrong password") << "jan"
                                    << "zle"
                                    << "Błąd logowania. Błędne hasło.";
}

void tst_Simulator::refusedLogins()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, text);
    auto client = connectClient(login, password);
    // The refusal text is awaited first because the disconnected state alone would not tell a
    // refused login from one that had not started.
    QTRY_VERIFY(client->tree.contains(text));
    QCOMPARE(client->link->ownUserIdNumber(), 0);
    // The link closes on its own after a refusal; the test does not press the button again.
    QTRY_COMPARE(client->link->state(), LinkState::ROZLACZONY);
}

void tst_Simulator::presenceOfOthers()
{
    auto jan = connectClient(QStringLiteral("jan"));
    QTRY_COMPARE(jan->link->state(), LinkState::ZALOGOWANY);
    auto anna = connectClient(QStringLiteral("anna"));
    QTRY_COMPARE(anna->link->state(), LinkState::ZALOGOWANY);
    // Presence works both ways: jan, already logged in, hears of anna's arrival, and anna, coming
    // later, is told that jan is there.
    QTRY_VERIFY(jan->sawUdp("UP:2&127.0.0.1&5"));
    QTRY_VERIFY(anna->sawUdp("UP:1&127.0.0.1&5"));

    anna->link->GuzikPolaczClick(); // disconnect
    QTRY_VERIFY(jan->sawUdp("UR:2"));
}

void tst_Simulator::incomingExternalCall()
{
    auto jan = connectClient(QStringLiteral("jan"));
    QTRY_COMPARE(jan->link->state(), LinkState::ZALOGOWANY);
    // execute() returns an error text, empty when the command was accepted. The arguments are the
    // external line, the caller's number and the ringing telephone, and they come back in the same
    // order in the DM line.
    QVERIFY(m_simulator->execute({"ring-external", "1", "0226543210", "101"}).isEmpty());
    QTRY_VERIFY(jan->sawTcp("DM:1&0226543210&101&"));
    QTRY_VERIFY(jan->sawUdp("DZ:101&"));
    QVERIFY(m_simulator->execute({"answer", "101"}).isEmpty());
    QTRY_VERIFY(jan->sawTcp("ST:101&"));
    QTRY_VERIFY(jan->sawUdp("PT:101&"));
    QVERIFY(m_simulator->execute({"hangup", "101"}).isEmpty());
    QTRY_VERIFY(jan->sawUdp("OT:101&"));
    // Only the code is checked, not its fields.
    QTRY_VERIFY(std::any_of(jan->tcp.begin(), jan->tcp.end(), [](const QByteArray &l) { return l.startsWith("RW:"); }));

    // The exchange wrote the call as the CTI server does.
    SessionDB db(DatabaseAddress::embedded(m_path));
    // The query appends the selected columns to this list in the order of the SELECT.
    QStringList row;
    db.SetStringList(&row);
    // Takes the highest NID because calls from other tests may be in the same table.
    db.ExecSQL(QStringLiteral("SELECT FIRST 1 SNUMBER, SUSERPHONE, NUSERID FROM HistoryIn ORDER BY NID DESC"));
    QCOMPARE(row, (QStringList{"0226543210", "101", "1"}));
}

void tst_Simulator::dialledInternalCall()
{
    auto jan = connectClient(QStringLiteral("jan"));
    QTRY_COMPARE(jan->link->state(), LinkState::ZALOGOWANY);
    auto anna = connectClient(QStringLiteral("anna"));
    QTRY_COMPARE(anna->link->state(), LinkState::ZALOGOWANY);

    // The test gives no further command: the simulator's timers from init() make the telephone
    // ring, answer and hang up. The checks below look in lists that keep everything, so they do
    // not prove the order of the steps.
    jan->link->sendCmd("!WN&101&102\r\n");
    QTRY_VERIFY(jan->sawUdp("PT:101&"));      // the own telephone goes off hook
    QTRY_VERIFY(anna->sawTcp("DW:101&102&")); // the callee's client sees it ring
    QTRY_VERIFY(jan->sawTcp("DW:101&102&"));  // and the caller's as outgoing
    QTRY_VERIFY(anna->sawTcp("ST:102&"));     // answered
    QTRY_VERIFY(jan->sawUdp("OT:102&"));      // and ended
    QTRY_VERIFY(jan->sawUdp("OT:101&"));
}

void tst_Simulator::markAfter(QSignalSpy &simulatorLog, const QString &command)
{
    // The first argument of each recorded signal is the log text; it is enough that it contains
    // the command.
    const auto taken = [&] {
        return std::any_of(simulatorLog.begin(), simulatorLog.end(),
                           [&](const QList<QVariant> &line) { return line.value(0).toString().contains(command); });
    };
    // The command travels through a socket while execute() is a direct call, so an announcement
    // made without this wait could overtake it and prove nothing.
    QTRY_VERIFY(taken());
    QVERIFY(m_simulator->execute({"announce", "koniec"}).isEmpty());
}

void tst_Simulator::messageIsRelayed_data()
{
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<bool>("toAnna");
    QTest::addColumn<bool>("toPiotr");
    QTest::newRow("one user") << QStringLiteral("2") << true << false;
    QTest::newRow("all users, the sender left out") << QStringLiteral("987654321") << true << true;
    // "0" is the server's own id as a sender, not a recipient.
    QTest::newRow("0 reaches nobody") << QStringLiteral("0") << false << false;
}

void tst_Simulator::messageIsRelayed()
{
    QFETCH(QString, recipient);
    QFETCH(bool, toAnna);
    QFETCH(bool, toPiotr);
    auto jan = connectClient(QStringLiteral("jan"));
    auto anna = connectClient(QStringLiteral("anna"));
    auto piotr = connectClient(QStringLiteral("piotr"));
    for (Client *client : {jan.get(), anna.get(), piotr.get()})
        QTRY_COMPARE(client->link->state(), LinkState::ZALOGOWANY);
    // Must exist before the command is sent, since a spy records only signals emitted after its
    // creation.
    QSignalSpy simulatorLog(m_simulator.get(), &CtiSimulator::logLine);

    // The fields are sender, recipient, time and text. The text holds letters outside ASCII and a
    // line break, so the test also covers the encoding and the 0xFF terminator.
    const QByteArray text =
        Cp1250::encode(QStringLiteral("1&") + recipient + QStringLiteral("&2026-12-13 10:00&Zadzwoń, proszę\r\nJan"));
    jan->link->protocol().sendCmd("!WI&" + text + '\xFF');
    markAfter(simulatorLog, QStringLiteral("<- !WI&1&") + recipient);
    // Once the marker is in, anything relayed earlier has arrived too, so the checks below can
    // compare at once, including those that expect nothing.
    for (Client *client : {jan.get(), anna.get(), piotr.get()})
        QTRY_VERIFY(client->sawTcp("KO:koniec&"));
    // The whole line is compared: the relay must change neither the fields nor the line break
    // inside the text.
    QCOMPARE(anna->sawTcp("WI:" + text), toAnna);
    QCOMPARE(piotr->sawTcp("WI:" + text), toPiotr);
    QVERIFY(!std::any_of(jan->tcp.begin(), jan->tcp.end(), [](const QByteArray &l) { return l.startsWith("WI:"); }));
}

void tst_Simulator::serverMessage_data()
{
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<bool>("toJan");
    QTest::addColumn<bool>("toAnna");
    QTest::newRow("one user") << QStringLiteral("1") << true << false;
    QTest::newRow("all users") << QStringLiteral("987654321") << true << true;
    QTest::newRow("nobody logged in with the id") << QStringLiteral("5") << false << false;
}

void tst_Simulator::serverMessage()
{
    QFETCH(QString, recipient);
    QFETCH(bool, toJan);
    QFETCH(bool, toAnna);
    // Jan's side is a bare socket, to see the command's bytes as they travel.
    QTcpSocket jan;
    jan.connectToHost(QHostAddress::LocalHost, m_simulator->port());
    QVERIFY(jan.waitForConnected(2000));
    jan.write("!KL&" + CtiLink::versionText().toLatin1() + "&jan&fe01ce2a7fbac8fafaed7c982a04e229\r\n");
    // readAll() empties the socket at each poll, so the bytes are gathered here; otherwise a reply
    // split over two reads would not be found.
    QByteArray janBytes;
    QTRY_VERIFY((janBytes += jan.readAll()).contains("!LP&"));
    auto anna = connectClient(QStringLiteral("anna"));
    QTRY_COMPARE(anna->link->state(), LinkState::ZALOGOWANY);

    const QString text = QStringLiteral("Przegląd centrali o 18:00 & więcej");
    // The command takes its words as separate arguments and has to join them with single spaces
    // again. The "&" in the text travels as it is, because the text is the last field.
    QVERIFY(m_simulator->execute(QStringList{"message", recipient} + text.split(u' ')).isEmpty());
    QVERIFY(m_simulator->execute({"announce", "koniec"}).isEmpty());
    QTRY_VERIFY((janBytes += jan.readAll()).contains("!KO&koniec&\r\n"));
    QTRY_VERIFY(anna->sawTcp("KO:koniec&"));

    // Sender 0, the recipient, the date and time, the text, and 0xFF with no line end.
    const qsizetype at = janBytes.indexOf("!WI&");
    QCOMPARE(at >= 0, toJan);
    if (toJan) {
        const QByteArray head = "!WI&0&" + recipient.toLatin1() + '&';
        const QByteArray sent = janBytes.mid(at);
        QVERIFY2(sent.startsWith(head), sent.constData());
        // "yyyy-MM-dd HH:mm:ss" has 19 characters. For recipient 1 the head "!WI&0&1&" has 8, so
        // the time takes bytes 8 to 26 and the rest begins at 27 with the "&" before the text.
        const QString dateTime = QString::fromLatin1(sent.mid(head.size(), 19));
        QVERIFY2(QDateTime::fromString(dateTime, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid(),
                 qPrintable(dateTime));
        // Comparing to the end also shows that the marker follows 0xFF directly, with no CR LF
        // between the two commands.
        QCOMPARE(sent.mid(head.size() + 19), '&' + Cp1250::encode(text) + "\xFF!KO&koniec&\r\n");
    }
    // Only the start and the end are compared, since the time between them is different in each
    // run.
    const auto annaGot = std::any_of(anna->tcp.begin(), anna->tcp.end(), [&](const QByteArray &line) {
        return line.startsWith("WI:0&" + recipient.toLatin1() + '&') && line.endsWith('&' + Cp1250::encode(text));
    });
    QCOMPARE(annaGot, toAnna);
}

void tst_Simulator::malformedClientsDoNotHurt()
{
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, m_simulator->port());
    QVERIFY(raw.waitForConnected(2000));
    raw.write("garbage\x01\x02!XX&without line end");
    // More than 64 KiB without a line end, to see that an endless command does not stop the
    // server.
    raw.write(QByteArray(70000, 'A'));
    raw.write("RECEIVEOKERROR!WN&101&102\r\n"); // a command before any login is refused
    QTRY_VERIFY(raw.bytesAvailable() > 0 || raw.waitForReadyRead(100));
    QVERIFY(raw.readAll().contains("ERROR"));
    // Drops the connection at once, without waiting for an orderly close.
    raw.abort();
    // The server still serves.
    auto jan = connectClient(QStringLiteral("jan"));
    QTRY_COMPARE(jan->link->state(), LinkState::ZALOGOWANY);
}

void tst_Simulator::incomingCallReachesTheCallPanel()
{
    auto jan = connectClient(QStringLiteral("jan"));
    std::vector<S_USER> users;
    UsersDirectory directory(users, *jan->link);
    // Built before the event loop next runs, so it is in place for what the login brings over TCP
    // and UDP. Being declared after jan, it is destroyed before the link, channel and phones it
    // was given.
    CallEvents calls(*jan->link, *jan->udp, jan->tree, *jan->phones, directory, *jan->values, jan->mode);
    QTRY_COMPARE(jan->link->state(), LinkState::ZALOGOWANY);
    QTRY_COMPARE(jan->link->exchangeType(), 0); // LC arrived over UDP

    QVERIFY(m_simulator->execute({"ring-external", "1", "0226543210", "101"}).isEmpty());
    // The wait is on the number only; the other details of the same call are compared directly
    // afterwards.
    QTRY_COMPARE(calls.callInfo()[CallInfo::Number], QStringLiteral("0226543210"));
    QCOMPARE(calls.callInfo()[CallInfo::Line], QStringLiteral("1"));
    QCOMPARE(calls.callInfo()[CallInfo::OwnNumber], QStringLiteral("101")); // jan has two telephones
    QCOMPARE(calls.panel().mode, CallEvents::PanelMode::CallInformation);
    QVERIFY(calls.ringIndicatorCountdown() > 0);
    QTRY_COMPARE(calls.table().stateOf(QStringLiteral("101")), int(PhoneStateTable::Ringing));

    QVERIFY(m_simulator->execute({"answer", "101"}).isEmpty());
    QTRY_VERIFY(calls.ownPhoneOffHook());
    QVERIFY(m_simulator->execute({"hangup", "101"}).isEmpty());
    QTRY_VERIFY(!calls.ownPhoneOffHook());
    // The finished call is the item at index 0 of the tree, marked as answered, and its text
    // starts with the caller's number.
    QTRY_COMPARE(jan->tree.image(0), CallEvents::kAnswered);
    QVERIFY(jan->tree.text(0).startsWith(QStringLiteral("0226543210, ")));
}

void tst_Simulator::dialledCallWaitsForTheHandset()
{
    auto jan = connectClient(QStringLiteral("jan"));
    std::vector<S_USER> users;
    UsersDirectory directory(users, *jan->link);
    CallEvents calls(*jan->link, *jan->udp, jan->tree, *jan->phones, directory, *jan->values, jan->mode);
    CallControl control(*jan->link, calls, *jan->phones, jan->mode);
    auto anna = connectClient(QStringLiteral("anna"));
    QTRY_COMPARE(jan->link->state(), LinkState::ZALOGOWANY);
    QTRY_COMPARE(anna->link->state(), LinkState::ZALOGOWANY);
    QTRY_VERIFY(calls.autoDial());
    // The user has two telephones, so the test asks which one is current instead of assuming a
    // number.
    const QString own = jan->phones->currentNumber();
    QVERIFY(!own.isEmpty());

    control.dial(QStringLiteral("102"), QStringLiteral("Nowak Anna"));
    // QPointer turns null if the process object is deleted, so the later wait checks the pointer
    // before it asks sent().
    QPointer<DialProcess> process = control.dialling();
    QVERIFY(process);
    process->setIntervals(40, 5000);
    process->activate();
    // That nothing is sent cannot be polled for, so the test lets the event loop run for a fixed
    // time and looks afterwards.
    QTest::qWait(200);
    QVERIFY(!process->sent()); // the handset is still down

    // The user lifts the handset (the simulator's control channel): WN goes out.
    QVERIFY(m_simulator->execute({"offhook", own}).isEmpty());
    QTRY_VERIFY(process && process->sent());
    QTRY_VERIFY(anna->sawTcp("DW:" + own.toLatin1() + "&102&"));
}

// Opens its own session on each call, so it reads what the simulator has stored by then. The
// values keep the order of the SELECT, so index 4 is nState.
QStringList tst_Simulator::smsRow(const QByteArray &id) const
{
    SessionDB db(DatabaseAddress::embedded(m_path));
    QStringList row;
    db.SetStringList(&row);
    db.ExecSQL(QStringLiteral("SELECT nDir, sNumber, sLine, sBody, nState, nForward, nUserId FROM Sms WHERE nId = ?"),
               {QString::fromLatin1(id)});
    for (QString &value : row)
        value = value.trimmed(); // CHAR columns come padded
    return row;
}

namespace {
// Undoes the two steps a body goes through for the wire: text to Cp1250 bytes, then to base64.
// Base64 contains no "&" or CR, so a body cannot break up a frame.
QString bodyOf(const QByteArray &base64)
{
    return Cp1250::decode(QByteArray::fromBase64(base64));
}
} // namespace

void tst_Simulator::gsmLinesAfterLogin()
{
    auto jan = connectClient(QStringLiteral("jan"));
    // FIN closes the list of lines, so after it the frames can be compared as a whole, order
    // included.
    QTRY_VERIFY(jan->frames.contains("!GSM&FIN\r\n"));
    QCOMPARE(jan->frames, (QList<QByteArray>{"!GSM&ADD&GSM1\r\n", "!GSM&ADD&GSM2\r\n", "!GSM&FIN\r\n"}));
    QCOMPARE(jan->refusedFrames, 0);
    QCOMPARE(jan->gsm->lines(), (QStringList{"GSM1", "GSM2"}));
    QVERIFY(!jan->gsm->unavailable());
    QCOMPARE(jan->link->state(), LinkState::ZALOGOWANY);
}

void tst_Simulator::gsmLinesLostAndBack()
{
    auto jan = connectClient(QStringLiteral("jan"));
    auto anna = connectClient(QStringLiteral("anna"));
    // The first listing must be complete before the lines are switched off, as the FIN counts
    // below rely on it.
    for (Client *client : {jan.get(), anna.get()})
        QTRY_VERIFY(client->frames.contains("!GSM&FIN\r\n"));

    QVERIFY(m_simulator->execute({"gsm-off"}).isEmpty());
    for (Client *client : {jan.get(), anna.get()}) {
        QTRY_VERIFY(client->frames.contains("!GSM&DIS\r\n"));
        QVERIFY(client->gsm->unavailable());
        QVERIFY(client->gsm->lines().isEmpty());
    }
    // A client logging in meanwhile hears that the lines are down.
    auto piotr = connectClient(QStringLiteral("piotr"));
    // The whole list is compared, so piotr must get DIS alone, without ADD or FIN.
    QTRY_COMPARE(piotr->frames, QList<QByteArray>{"!GSM&DIS\r\n"});

    QVERIFY(m_simulator->execute({"gsm-on"}).isEmpty());
    // Lines already up are not listed again: the clients would count them twice.
    QVERIFY(m_simulator->execute({"gsm-on"}).isEmpty());
    QVERIFY(m_simulator->execute({"announce", "koniec"}).isEmpty());
    for (Client *client : {jan.get(), anna.get(), piotr.get()}) {
        QTRY_VERIFY(client->sawTcp("KO:koniec&"));
        // Jan and anna have one FIN from their login and one from the return of the lines; piotr
        // logged in while they were down and has only the second. Had the repeated gsm-on listed
        // them again, the counts would be 3 and 2.
        QCOMPARE(client->frames.count("!GSM&FIN\r\n"), client == piotr.get() ? 1 : 2);
        QCOMPARE(client->gsm->lines(), (QStringList{"GSM1", "GSM2"}));
        QVERIFY(!client->gsm->unavailable());
        QCOMPARE(client->refusedFrames, 0);
    }
}

void tst_Simulator::sentSmsIsQueuedSentAndDelivered()
{
    auto jan = connectClient(QStringLiteral("jan"));
    auto jan2 = connectClient(QStringLiteral("jan")); // a second client of the same user
    auto anna = connectClient(QStringLiteral("anna"));
    for (Client *client : {jan.get(), jan2.get(), anna.get()})
        QTRY_VERIFY(client->frames.contains("!GSM&FIN\r\n"));
    // The table as each change is announced.
    QStringList statesAtChange;
    QByteArray id;
    // Runs inside the frame handler, so it reads the row just as the change is announced. ADD
    // comes first and supplies the id that the later CHG frames are looked up with.
    jan->onFrame = [&](const QList<QByteArray> &fields) {
        if (fields.value(1) == "ADD")
            id = fields.value(2);
        else if (fields.value(1) == "CHG")
            statesAtChange.append(smsRow(id).value(4));
    };

    // An empty line is any line: the first.
    const QString text = QStringLiteral("Proszę o kontakt, pozdrawiam");
    jan->link->protocol().sendCmd(SmsSender::sendCommand(QString(), QStringLiteral("601234567"), text));
    QTRY_COMPARE(jan->framesOf("!SMS&ADD&").size(), 1);
    const QList<QByteArray> add = jan->framesOf("!SMS&ADD&").first();
    // The fields are "!SMS", "ADD", id, direction, date, time, number, line, state and body, at
    // indexes 0 to 9.
    QCOMPARE(add.size(), 10);
    QCOMPARE(add[2], id);
    QVERIFY(id.toInt() > 0);
    QCOMPARE(add[3], "1");
    QVERIFY2(QDate::fromString(QString::fromLatin1(add[4]), QStringLiteral("yyyy.MM.dd")).isValid(), add[4]);
    QVERIFY2(QTime::fromString(QString::fromLatin1(add[5]), QStringLiteral("HH:mm:ss")).isValid(), add[5]);
    QCOMPARE(add[6], "601234567"); // the number before the line
    QCOMPARE(add[7], "GSM1");
    QCOMPARE(add[8], "4");
    QCOMPARE(bodyOf(add[9]), text);
    QCOMPARE(jan->sms.messages().size(), 1);
    QCOMPARE(jan->sms.messages().first().nState, 4);

    QTRY_COMPARE(statesAtChange.size(), 2);
    // The row already held the new state when each CHG arrived, so the simulator writes the table
    // before it tells the clients.
    QCOMPARE(statesAtChange, (QStringList{"1", "3"}));
    QCOMPARE(smsRow(id), (QStringList{"1", "601234567", "GSM1", text, "3", "0", "1"}));
    // Every client of the sender hears of it; nobody else.
    QTRY_COMPARE(jan2->framesOf("!SMS&CHG").size(), 2);
    QCOMPARE(jan2->framesOf("!SMS&ADD&").size(), 1);
    QVERIFY(anna->framesOf("!SMS&").isEmpty());
    QCOMPARE(jan->refusedFrames, 0);
    QVERIFY(m_boxes.boxes.isEmpty());
}

void tst_Simulator::smsToTheFailingNumberFails()
{
    auto jan = connectClient(QStringLiteral("jan"));
    QTRY_VERIFY(jan->frames.contains("!GSM&FIN\r\n"));
    m_boxes.boxes.clear();
    jan->link->protocol().sendCmd(
        SmsSender::sendCommand(QStringLiteral("GSM2"), QStringLiteral("000"), QStringLiteral("Nie dojdzie")));
    // A failure is reported by a second ADD with the same id, not by CHG, so two ADD frames are
    // expected for one SMS.
    QTRY_COMPARE(jan->framesOf("!SMS&ADD&").size(), 2);
    const QList<QByteArray> queued = jan->framesOf("!SMS&ADD&").first();
    const QList<QByteArray> failed = jan->framesOf("!SMS&ADD&").last();
    QCOMPARE(queued.value(8), "4");
    QCOMPARE(failed.size(), 10);
    // The same SMS again, its state 2.
    QCOMPARE(failed.mid(0, 8), queued.mid(0, 8));
    QCOMPARE(failed[8], "2");
    QCOMPARE(failed[9], queued[9]);
    QCOMPARE(smsRow(failed[2]), (QStringList{"1", "000", "GSM2", "Nie dojdzie", "2", "0", "1"}));
    QVERIFY(jan->framesOf("!SMS&CHG").isEmpty());
    // The client warns of it.
    QCOMPARE(m_boxes.boxes.size(), 1);
    QVERIFY2(m_boxes.boxes.first().text.contains(QStringLiteral("000")), qPrintable(m_boxes.boxes.first().text));
    QCOMPARE(jan->refusedFrames, 0);
}

void tst_Simulator::incomingSmsReachesTheUser()
{
    auto jan = connectClient(QStringLiteral("jan"));
    auto anna = connectClient(QStringLiteral("anna"));
    for (Client *client : {jan.get(), anna.get()})
        QTRY_VERIFY(client->frames.contains("!GSM&FIN\r\n"));
    QSignalSpy arrived(&jan->sms, &SmsStore::arrived);

    const QString text = QStringLiteral("Dzień dobry, proszę oddzwonić & potwierdzić");
    // The words after the user id form the text, again joined with spaces. The "&" in it causes no
    // trouble on the wire because the body goes out as base64.
    QVERIFY(m_simulator->execute(QStringList{"sms-in", "GSM2", "601234567", "1"} + text.split(u' ')).isEmpty());
    QTRY_COMPARE(jan->framesOf("!SMS&ADD&").size(), 1);
    const QList<QByteArray> add = jan->framesOf("!SMS&ADD&").first();
    QCOMPARE(add.size(), 10);
    QVERIFY(add[2].toInt() > 0);
    QCOMPARE(add[3], "0");
    QCOMPARE(add[4], QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")).toLatin1());
    QCOMPARE(add[5].size(), 8);
    QCOMPARE(add[6], "601234567");
    QCOMPARE(add[7], "GSM2");
    QCOMPARE(add[8], "0");
    QCOMPARE(bodyOf(add[9]), text);
    QCOMPARE(smsRow(add[2]), (QStringList{"0", "601234567", "GSM2", text, "0", "0", "1"}));
    // The client opens its window for it.
    QCOMPARE(arrived.size(), 1);
    QCOMPARE(jan->sms.messages().first().sBody, text);

    QVERIFY(m_simulator->execute({"announce", "koniec"}).isEmpty());
    // The marker comes after the SMS, so an SMS meant for anna as well would be in her list by
    // now.
    QTRY_VERIFY(anna->sawTcp("KO:koniec&"));
    QVERIFY(anna->framesOf("!SMS&").isEmpty());
    // A user id that is no number is refused.
    QVERIFY(!m_simulator->execute({"sms-in", "GSM1", "601234567", "jan", "tekst"}).isEmpty());
}

void tst_Simulator::forwardedSmsIsRelayed()
{
    auto jan = connectClient(QStringLiteral("jan"));
    auto anna = connectClient(QStringLiteral("anna"));
    auto piotr = connectClient(QStringLiteral("piotr"));
    for (Client *client : {jan.get(), anna.get(), piotr.get()})
        QTRY_VERIFY(client->frames.contains("!GSM&FIN\r\n"));
    QSignalSpy arrived(&anna->sms, &SmsStore::arrived);

    // An escaped "&" inside a field survives the trip.
    const QByteArray body = Cp1250::encode(QStringLiteral("Zamówienie gotowe do odbioru")).toBase64();
    // join() escapes the "&" in the line name. The 2 after the SMS id is the recipient, anna.
    jan->link->protocol().sendCmd(
        CommandParserGenerator::join({"!SMS", "FWD", "17", "2", "2026-12-13", "10:15:00", "GSM&1", "601234567", body}));
    QTRY_COMPARE(anna->framesOf("!SMS&FWD&").size(), 1);
    // The field that named the recipient now names the sender: 2 went out and 1 arrives. The other
    // fields are unchanged, with the line name unescaped again by split().
    QCOMPARE(anna->framesOf("!SMS&FWD&").first(),
             (QList<QByteArray>{"!SMS", "FWD", "17", "1", "2026-12-13", "10:15:00", "GSM&1", "601234567", body}));
    QCOMPARE(anna->refusedFrames, 0);
    QCOMPARE(arrived.size(), 1);
    QCOMPARE(anna->sms.messages().first().nForward, 1);
    QCOMPARE(anna->sms.messages().first().sLine, QStringLiteral("GSM&1"));

    QVERIFY(m_simulator->execute({"announce", "koniec"}).isEmpty());
    for (Client *client : {jan.get(), piotr.get()}) {
        QTRY_VERIFY(client->sawTcp("KO:koniec&"));
        QVERIFY(client->framesOf("!SMS&").isEmpty());
    }
}

void tst_Simulator::malformedSmsCommandsAreIgnored()
{
    auto jan = connectClient(QStringLiteral("jan"));
    auto anna = connectClient(QStringLiteral("anna"));
    for (Client *client : {jan.get(), anna.get()})
        QTRY_VERIFY(client->frames.contains("!GSM&FIN\r\n"));
    QSignalSpy simulatorLog(m_simulator.get(), &CtiSimulator::logLine);
    const QByteArray body = QByteArray("tekst").toBase64();
    // Each entry breaks a rule of its own: missing or extra fields, a body that is not base64, a
    // number too long or empty, an id that is not numeric, a negative recipient, a date in another
    // format, an unknown action.
    const QList<QByteArray> commands{
        QByteArray("!SMS\r\n"),
        QByteArray("!SMS&SEND&GSM1&601234567\r\n"),
        "!SMS&SEND&GSM1&601234567&" + body + "&more\r\n",
        QByteArray("!SMS&SEND&GSM1&601234567&not base64!\r\n"),
        "!SMS&SEND&GSM1&" + QByteArray(40, '1') + '&' + body + "\r\n",
        "!SMS&SEND&GSM1&&" + body + "\r\n",
        "!SMS&FWD&17&2&2026-12-13&10:15:00&GSM1&601234567\r\n",
        "!SMS&FWD&x&2&2026-12-13&10:15:00&GSM1&601234567&" + body + "\r\n",
        "!SMS&FWD&17&-2&2026-12-13&10:15:00&GSM1&601234567&" + body + "\r\n",
        "!SMS&FWD&17&2&13.12.26&10:15:00&GSM1&601234567&" + body + "\r\n",
        QByteArray("!SMS&NOPE&1\r\n"),
    };
    for (const QByteArray &command : commands)
        jan->link->protocol().sendCmd(command);
    // The commands go over one connection in order, so when the last one is logged, those before
    // it have been taken too.
    markAfter(simulatorLog, QStringLiteral("<- !SMS&NOPE&1"));
    for (Client *client : {jan.get(), anna.get()}) {
        QTRY_VERIFY(client->sawTcp("KO:koniec&"));
        QVERIFY(client->framesOf("!SMS&").isEmpty());
    }
    SessionDB db(DatabaseAddress::embedded(m_path));
    QStringList row;
    db.SetStringList(&row);
    db.ExecSQL(QStringLiteral("SELECT COUNT(*) FROM Sms WHERE sBody = 'tekst'"));
    // COUNT gives one row even when nothing matches. No other test stores an SMS with this body,
    // so 0 holds although the table is shared.
    QCOMPARE(row, QStringList{"0"});
}

// Runs with a QCoreApplication and no windows, which is why message boxes are recorded instead of
// shown. The .moc file must be included below because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(tst_Simulator)
#include "tst_simulator.moc"
