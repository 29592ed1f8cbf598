// A hostile or broken CTI server, through the real socket and a real embedded
// database: each case is something a server once did to the client (a crash, a
// flood, a hang), and the client must stay responsive and lose nothing it can keep.

#include "consoles/UsersDirectory.h"
#include "core/Klient.h"
#include "db/DbReconnectGate.h"
#include "foundation/DiagnosticLog.h"
#include "foundation/InfoTree.h"
#include "foundation/MessageBoxService.h"
#include "foundation/PendingCall.h"
#include "foundation/RegistryToolbox.h"
#include "link/CtiLink.h"
#include "link/LinkCounters.h"
#include "link/LoginSession.h"
#include "link/OwnPhonesModel.h"
#include "link/PasswordCipher.h"
#include "link/UdpChannel.h"
#include "support/FirebirdFixture.h"
#include "support/LogCapture.h"
#include "support/ScriptedPeer.h"
#include "telephony/CallEvents.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <QUdpSocket>

#include <functional>
#include <memory>

namespace {

// Boxes that count how many are open at once. Each runs `whileOpen` inside its
// own event processing, as a modal box lets events run, and closes when it returns.
class CountingBoxes : public MessageBoxService
{
public:
    CountingBoxes() { install(this); }
    ~CountingBoxes() override { install(nullptr); }

    Answer show(const QString &, const QString &text, Icon, Buttons) override
    {
        texts.append(text);
        ++open;
        mostOpen = qMax(mostOpen, open);
        if (whileOpen)
            whileOpen(text);
        --open;
        return Answer::Ok;
    }

    QStringList texts;
    int open = 0;
    int mostOpen = 0;
    std::function<void(const QString &)> whileOpen;
};

} // namespace

class tst_HostileServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void negativePresenceStateIsRefused();
    void overlongUserIdIsRefused_data();
    void overlongUserIdIsRefused();
    void noiseIsLoggedOncePerRun();
    void longBlockOfCommandsIsAnswered();
    void announcementsOneBoxAtATime();
    void connectionEndIsNoticedAtOnce_data();
    void connectionEndIsNoticedAtOnce();

private:
    QByteArray loginReply(const QByteArray &userId = "1") const;
    void login();
    void sendDatagram(const QByteArray &bytes);
    int receivedCount(const QByteArray &token) const { return int(m_peer.received().count(token)); }

    QTemporaryDir m_dir;
    QString m_path;
    quint16 m_udpPort = 0;
    ScriptedPeer m_peer;
    std::unique_ptr<Klient> m_klient;
    CtiLink *m_link = nullptr;
    OwnPhonesModel *m_phones = nullptr;
    CallEvents *m_calls = nullptr;
};

void tst_HostileServer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    m_path = m_dir.filePath(QStringLiteral("hostile.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_peer.listen());
    QUdpSocket probe;
    QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
    m_udpPort = probe.localPort();
}

void tst_HostileServer::init()
{
    DbReconnectGate::instance().reset();
    PendingCall::take();
    m_klient = std::make_unique<Klient>();
    m_link = &m_klient->link();
    m_phones = &m_klient->ownPhones();
    m_calls = &m_klient->calls();
    // Only the socket's own events may notice what the server did: no tick comes.
    m_link->setKeepAliveInterval(3600 * 1000);

    m_link->setServerAddress(QStringLiteral("127.0.0.1"));
    m_link->setServerPort(m_peer.port());
    m_link->setCredentials(QStringLiteral("jan"), QStringLiteral("demo"));
    const int before = m_peer.connectionCount();
    m_link->GuzikPolaczClick();
    QVERIFY(m_peer.waitForConnections(before + 1));
    QTRY_COMPARE(m_link->state(), LinkState::LOGOWANIE);
    QVERIFY(m_peer.waitForReceived(1));
    m_peer.clearReceived();
}

void tst_HostileServer::cleanup()
{
    m_klient.reset();
    DiagnosticLog::instance().setOn(false);
}

QByteArray tst_HostileServer::loginReply(const QByteArray &userId) const
{
    const QByteArray key = PasswordCipher::kDefaultKey;
    return "!LP&" + PasswordCipher::encipher(QStringLiteral("SYSDBA"), key).toLatin1() + '&' +
           PasswordCipher::encipher(QStringLiteral("masterkey"), key).toLatin1() + '&' + m_path.toUtf8() + "&0&" +
           userId + "&127.0.0.1&" + QByteArray::number(m_udpPort) + "&1&0&1&\r\n";
}

void tst_HostileServer::login()
{
    m_peer.send(loginReply());
    QVERIFY(m_peer.waitForReceived(9));
    // The voice boxes' states are asked for once the reply is answered.
    QTRY_COMPARE(m_peer.received(), QByteArray("RECEIVEOK!VB&STATE_GET&101\r\n!VB&STATE_GET&201\r\n"));
    QCOMPARE(m_link->state(), LinkState::ZALOGOWANY);
    m_peer.clearReceived();
}

void tst_HostileServer::sendDatagram(const QByteArray &bytes)
{
    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress::LocalHost, 0));
    QCOMPARE(sender.writeDatagram(bytes, QHostAddress::LocalHost, m_udpPort), qint64(bytes.size()));
    sender.waitForBytesWritten(1000);
}

void tst_HostileServer::negativePresenceStateIsRefused()
{
    login();
    // The users of the login (the directory reads them in the background): 1 and 2 among them.
    QTRY_VERIFY(m_klient->usersDirectory().usersLoaded());
    std::vector<S_USER> &users = m_klient->users();
    const auto anna = std::find_if(users.begin(), users.end(), [](const S_USER &u) { return u.userId == u'2'; });
    QVERIFY(anna != users.end());
    const size_t annaRow = size_t(anna - users.begin());
    LogCapture log;
    sendDatagram("!UP&2&127.0.0.1&-2\r\n");
    QTRY_VERIFY(log.contains(QStringLiteral("zły symbol stanu użytkownika -2")));
    QCOMPARE(users[annaRow].onlineText, QStringLiteral(" "));
    QCOMPARE(users[annaRow].presenceText, QString());

    // The channel carries on.
    sendDatagram("!UP&2&127.0.0.1&5\r\n");
    QTRY_COMPARE(users[annaRow].presenceText, QStringLiteral("OBECNY"));
    QCOMPARE(users[annaRow].onlineText, QStringLiteral("ONLINE"));
}

void tst_HostileServer::overlongUserIdIsRefused_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("20,000") << 20'000;
    QTest::newRow("32,768 (wraps a 16-bit length)") << 32'768;
    QTest::newRow("65,535") << 65'535;
    QTest::newRow("65,536") << 65'536;
}

void tst_HostileServer::overlongUserIdIsRefused()
{
    QFETCH(int, length);
    m_peer.send(loginReply(QByteArray(length, '7')));
    QVERIFY(m_peer.waitForReceived(12, 20000));
    QCOMPARE(m_peer.received(), QByteArray("RECEIVEERROR"));
    QCOMPARE(m_link->ownUserIdNumber(), 0);
    QCOMPARE(m_phones->count(), 0);

    // The same connection still logs in with a proper reply.
    m_peer.clearReceived();
    login();
    QCOMPARE(m_link->ownUserIdNumber(), 1);
    QCOMPARE(m_phones->count(), 2);
}

void tst_HostileServer::noiseIsLoggedOncePerRun()
{
    login();
    LogCapture log;
    m_peer.send(QByteArray(100 * 1024, 'x'));
    m_peer.send("!GWW\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.received().endsWith("RECEIVEOK"), 20000);

    // One refusal on the wire; the log holds a line or two per read event, not one per byte.
    QCOMPARE(receivedCount("ERROR"), 1);
    const int runs = log.count(QStringLiteral("Zły początek ramki"));
    QVERIFY2(runs >= 1 && runs <= 64, qPrintable(QString::number(runs)));
    qsizetype logged = 0;
    for (const QString &line : DiagnosticLog::instance().lines())
        logged += line.size();
    QVERIFY2(logged < 64 * 4096, qPrintable(QString::number(logged)));
    const quint64 counted = m_link->counters().value(LinkCounters::Frame);
    QVERIFY2(counted > 100 * 1024 - 6 * 64 && counted <= 100 * 1024, qPrintable(QString::number(counted)));
}

void tst_HostileServer::longBlockOfCommandsIsAnswered()
{
    login();
    constexpr int kCommands = 50'000;
    QByteArray block;
    for (int i = 0; i < kCommands; ++i)
        block += "!RW&x\r\n";
    m_peer.send(block);
    // Every command is answered while the server waits, not minutes later (a
    // command cut between two read events is answered as refused pieces).
    QTRY_VERIFY_WITH_TIMEOUT(receivedCount("RECEIVE") >= kCommands - 10, 30000);
    QVERIFY(receivedCount("RECEIVEOK") >= kCommands - 10);
}

void tst_HostileServer::announcementsOneBoxAtATime()
{
    login();
    CountingBoxes boxes;
    constexpr int kAnnouncements = 3'000;
    int acknowledgedWhileFirstOpen = 0;
    boxes.whileOpen = [&](const QString &text) {
        if (text != QLatin1String("Komunikat 0"))
            return;
        // The first box stays open until the server has every acknowledgement.
        QDeadlineTimer deadline(20000);
        while (receivedCount("RECEIVE") < kAnnouncements && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        acknowledgedWhileFirstOpen = receivedCount("RECEIVE");
    };
    QByteArray block;
    for (int i = 0; i < kAnnouncements; ++i)
        block += "!KO&Komunikat " + QByteArray::number(i) + "&\r\n";
    m_peer.send(block);

    // The rest open one after another as each closes, in order; never two at once.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), AnnouncementQueue::kMaxHeld, 30000);
    QVERIFY(acknowledgedWhileFirstOpen >= kAnnouncements);
    QVERIFY(receivedCount("RECEIVEOK") >= kAnnouncements - 20);
    QCOMPARE(boxes.mostOpen, 1);
    for (int i = 0; i < AnnouncementQueue::kMaxHeld; ++i)
        QCOMPARE(boxes.texts.at(i), QStringLiteral("Komunikat %1").arg(i));
    QCOMPARE(m_calls->announcements().waiting(), 0);

    // A later announcement gets its box again.
    m_peer.send("!KO&Jeszcze jeden&\r\n");
    QTRY_COMPARE(boxes.texts.size(), AnnouncementQueue::kMaxHeld + 1);
    QCOMPARE(boxes.texts.last(), QStringLiteral("Jeszcze jeden"));
}

void tst_HostileServer::connectionEndIsNoticedAtOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("loggedIn");
    for (const bool loggedIn : {false, true})
        for (const char *how : {"close", "reset", "half-close"})
            QTest::addRow("%s %s", how, loggedIn ? "after login" : "while the login waits") << how << loggedIn;
}

void tst_HostileServer::connectionEndIsNoticedAtOnce()
{
    QFETCH(QString, how);
    QFETCH(bool, loggedIn);
    if (loggedIn)
        login();
    LogCapture log;
    if (how == QLatin1String("close"))
        m_peer.dropClient();
    else if (how == QLatin1String("reset"))
        m_peer.resetClient();
    else
        m_peer.halfCloseClient();

    // Seen from the socket's own events, without a keep-alive tick.
    QTRY_COMPARE_WITH_TIMEOUT(m_link->state(), LinkState::ROZLACZONY, 3000);
    QVERIFY(log.contains(QStringLiteral("ClientSocket disconnected")));
    QCOMPARE(m_link->statusText(), QStringLiteral("Rozłączony"));

    // The next tick connects again.
    const int before = m_peer.connectionCount();
    m_link->ZegarSprPolTimer();
    QVERIFY(m_peer.waitForConnections(before + 1));
    QTRY_COMPARE(m_link->state(), LinkState::LOGOWANIE);
}

QTEST_GUILESS_MAIN(tst_HostileServer)
#include "tst_hostileserver.moc"
