// The connection manager: connecting, the keep-alive ticks, reconnection and
// socket errors, against a scripted CTI peer on 127.0.0.1.

#include "foundation/InfoTree.h"
#include "link/CtiLink.h"
#include "support/LogCapture.h"
#include "support/RecordingMessageBoxes.h"
#include "support/ScriptedPeer.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <memory>

// Drives a CtiLink against a ScriptedPeer and checks its state, status texts, signals, log and the
// bytes the peer receives. init() builds a fresh peer, box recorder and link for each test, and
// cleanup() takes them down. Most tests begin with startLink() or makeLoggedIn() and then call
// tick() in place of the keep-alive timer. Effects that travel through the sockets need the event
// loop, so they are awaited with QTRY macros or the peer's wait functions, while direct effects of
// a call are compared at once.
class tst_Connection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void connectAsksForLogin();
    void missingCredentialsShowBoxThenPing();
    void reconnectsAfterServerDrops();
    void loginWaitDropsOnThirdTick();
    void pingWithoutAnswerDrops();
    void pingAnsweredReturnsToLoggedIn();
    void refusedConnectionWaitsForNextTick();
    void buttonInSocketErrorClosesAndReopens();
    void buttonDisconnects();
    void typingInConnectionFieldsDefersReconnect();
    void lastSeenEveryTwentyLoggedInTicks();
    void udpWarningsOnceOnFourthTick();
    void disconnectWhileLoggedInWritesLastSeen();
    void acceptedCommandRestartsKeepAlive();
    void indicatorsFollowTheLink();
    void versionText_data();
    void versionText();
    void portZeroMeansDefault();

private:
    void startLink(bool credentials = true);
    void tick() { m_link->ZegarSprPolTimer(); }
    void makeLoggedIn();

    std::unique_ptr<ScriptedPeer> m_peer;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    InfoTree m_tree;
    std::unique_ptr<CtiLink> m_link;
};

void tst_Connection::init()
{
    m_peer = std::make_unique<ScriptedPeer>();
    // The peer must be listening before its port is handed to the link below.
    QVERIFY(m_peer->listen());
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    // The tree is a plain member that survives from test to test, so rows left by an earlier one
    // have to be removed here.
    m_tree.clear();
    m_link = std::make_unique<CtiLink>(m_tree);
    m_link->setServerAddress(QStringLiteral("127.0.0.1"));
    m_link->setServerPort(m_peer->port());
    // Ticks are driven by hand unless a test says otherwise.
    m_link->setKeepAliveInterval(3600 * 1000);
}

void tst_Connection::cleanup()
{
    // The link goes first, so that whatever it does while closing still finds the box recorder and
    // the peer in place.
    m_link.reset();
    m_boxes.reset();
    m_peer.reset();
}

// Clicks the connect button and returns once the link waits for login, or is merely connected when
// no credentials were set. Counting from the present number of connections lets it work after
// earlier ones too.
void tst_Connection::startLink(bool credentials)
{
    if (credentials)
        m_link->setCredentials(QStringLiteral("jan"), QStringLiteral("tajne"));
    const int before = m_peer->connectionCount();
    m_link->GuzikPolaczClick();
    QVERIFY(m_peer->waitForConnections(before + 1));
    QTRY_VERIFY(m_link->state() == LinkState::LOGOWANIE || m_link->state() == LinkState::PODLACZONY);
}

// Reaches the logged-in state without a login exchange: the user id, database and exchange type
// are set by hand before showLoggedIn(). From then on the peer answers PING, so that later ticks
// return to ZALOGOWANY instead of dropping the link.
void tst_Connection::makeLoggedIn()
{
    startLink();
    m_link->setOwnUserId(QStringLiteral("5"), 5);
    DatabaseAddress access;
    access.user = QStringLiteral("SYSDBA");
    m_link->setDatabase(access);
    m_link->setExchangeType(-1);
    m_link->showLoggedIn();
    QCOMPARE(m_link->state(), LinkState::ZALOGOWANY);
    QCOMPARE(m_link->connectButtonCaption(), QStringLiteral("Rozłącz"));
    QVERIFY(m_link->passwordChangeEnabled());
    m_peer->setAnswerPing(true);
}

void tst_Connection::connectAsksForLogin()
{
    QSignalSpy login(m_link.get(), &CtiLink::loginRequested);
    QSignalSpy sound(m_link.get(), &CtiLink::soundRequested);
    QList<LinkState> stateAtLogin;
    // Records the state at the moment of the signal, because a later look could not prove that
    // LOGOWANIE was set before the emission.
    connect(m_link.get(), &CtiLink::loginRequested, this, [&] { stateAtLogin.append(m_link->state()); });
    m_link->setCredentials(QStringLiteral("jan"), QStringLiteral("tajne"));

    m_link->GuzikPolaczClick();
    QCOMPARE(m_link->statusText(), QStringLiteral("Łączenie..."));
    // Checked before the event loop runs again, so the connection cannot have completed yet.
    QCOMPARE(m_link->state(), LinkState::OTWIERANIE);
    QVERIFY(!m_link->connectButtonEnabled());

    QTRY_COMPARE(login.count(), 1);
    QCOMPARE(stateAtLogin, QList<LinkState>{LinkState::LOGOWANIE});
    QCOMPARE(sound.count(), 1);
    QCOMPARE(sound.first().first().toInt(), 0);
    QCOMPARE(m_link->counters().value(LinkCounters::Wyslane), 1u);
    QCOMPARE(m_link->ownUserIdNumber(), 0);
    QVERIFY(m_link->keepAliveTimer().isActive());
    QVERIFY(m_boxes->boxes.isEmpty());
}

void tst_Connection::missingCredentialsShowBoxThenPing()
{
    startLink(false);
    QTRY_COMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes.first().text,
             QStringLiteral("Wypełnij pola Login oraz Hasło w zakładce 'Konfiguracja CTI'"));
    QCOMPARE(m_link->state(), LinkState::PODLACZONY);

    tick();
    QCOMPARE(m_link->state(), LinkState::PING);
    // "!PING" with CR and LF is 7 bytes.
    QVERIFY(m_peer->waitForReceived(7));
    QCOMPARE(m_peer->received(), QByteArray("!PING\r\n"));
}

void tst_Connection::reconnectsAfterServerDrops()
{
    // Here the real timer has to fire, so the hour set in init() is cut to 150 ms.
    m_link->setKeepAliveInterval(150);
    QSignalSpy sound(m_link.get(), &CtiLink::soundRequested);
    startLink();
    m_peer->dropClient();
    QTRY_COMPARE(m_link->state(), LinkState::ROZLACZONY);
    QCOMPARE(m_link->statusText(), QStringLiteral("Rozłączony"));
    QVERIFY(m_link->connectButtonEnabled());
    QCOMPARE(m_link->connectButtonCaption(), QStringLiteral("Połącz"));
    QCOMPARE(sound.last().first().toInt(), 1);

    // The keep-alive reconnects by itself.
    QVERIFY(m_peer->waitForConnections(2));
    QTRY_COMPARE(m_link->state(), LinkState::LOGOWANIE);
}

void tst_Connection::loginWaitDropsOnThirdTick()
{
    startLink();
    QSignalSpy shown(&m_tree, &InfoTree::showRequested);
    tick();
    tick();
    QCOMPARE(m_link->state(), LinkState::LOGOWANIE);
    QVERIFY(m_link->socket().state() == QAbstractSocket::ConnectedState);
    QVERIFY(m_peer->received().isEmpty()); // no PING while logging in

    // Two ticks are tolerated while waiting for login. The third closes the socket and asks for
    // the information tree to be shown; only the fourth connects again.
    tick();
    QCOMPARE(m_link->state(), LinkState::ROZLACZONY);
    QCOMPARE(shown.count(), 1);
    QVERIFY(m_link->socket().state() == QAbstractSocket::UnconnectedState);

    tick();
    QVERIFY(m_peer->waitForConnections(2));
}

void tst_Connection::pingWithoutAnswerDrops()
{
    LogCapture log;
    startLink();
    // The state is set directly and the peer is not told to answer, so the PING stays open until
    // the next tick.
    m_link->setLinkState(LinkState::ZALOGOWANY);
    tick();
    QCOMPARE(m_link->state(), LinkState::PING);
    QVERIFY(m_peer->waitForReceived(7));
    QCOMPARE(m_peer->received(), QByteArray("!PING\r\n"));
    QVERIFY(log.contains(QStringLiteral("Wysyłanie PING")));

    // A tick that still finds the state PING takes the answer as missing and disconnects;
    // reconnecting is left to the tick after it.
    tick();
    QVERIFY(log.contains(QStringLiteral("Brak odpowiedzi na PING")));
    QCOMPARE(m_link->state(), LinkState::ROZLACZONY);

    tick();
    QVERIFY(m_peer->waitForConnections(2));
}

void tst_Connection::pingAnsweredReturnsToLoggedIn()
{
    LogCapture log;
    startLink();
    m_link->setLinkState(LinkState::ZALOGOWANY);
    m_peer->setAnswerPing(true);
    tick();
    QTRY_COMPARE(m_link->state(), LinkState::ZALOGOWANY);
    // The text stops after the last colon because the local port is different for each connection.
    QVERIFY(log.contains(QStringLiteral("połączenie zestawione z 127.0.0.1:%1-127.0.0.1:").arg(m_peer->port())));
    tick();
    QVERIFY(!log.contains(QStringLiteral("Brak odpowiedzi na PING")));
}

void tst_Connection::refusedConnectionWaitsForNextTick()
{
    LogCapture log;
    // Listening on port 0 yields a free port; closing the server again leaves a port where a
    // connection is refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    m_link->setServerPort(port);
    m_link->setCredentials(QStringLiteral("jan"), QStringLiteral("tajne"));

    m_link->GuzikPolaczClick();
    QTRY_COMPARE(m_link->counters().value(LinkCounters::Socket), 1u);
    QCOMPARE(m_link->state(), LinkState::ROZLACZONY);
    QVERIFY(m_link->keepAliveTimer().isActive());
    QVERIFY(m_link->connectButtonEnabled());
    QCOMPARE(m_link->statusText(), QStringLiteral("Rozłączony"));
    // 10061 is the Winsock number for a refused connection; the log is expected to carry it
    // whatever the platform's own number is.
    QVERIFY(log.contains(QStringLiteral("Socket Error=10061 z 127.0.0.1")));
    QVERIFY(log.contains(QStringLiteral("Błąd połączenia")));
    QVERIFY(log.contains(QStringLiteral("Brak dostępu")));
    QVERIFY(log.contains(QStringLiteral("Koniec obsługi błędu")));

    // The next tick tries again, this time against a listening peer.
    m_link->setServerPort(m_peer->port());
    tick();
    QVERIFY(m_peer->waitForConnections(1));
}

void tst_Connection::buttonInSocketErrorClosesAndReopens()
{
    LogCapture log;
    makeLoggedIn();
    // Only the state is forced; the socket is still connected. One click therefore has to close it
    // and open the second connection.
    m_link->setLinkState(LinkState::SOCKET_ERROR);
    m_link->GuzikPolaczClick();
    QVERIFY(log.contains(QStringLiteral("rozłączam z powodu błędów socket=")));
    QVERIFY(m_peer->waitForConnections(2));
    QTRY_COMPARE(m_link->state(), LinkState::LOGOWANIE);
}

void tst_Connection::buttonDisconnects()
{
    LogCapture log;
    makeLoggedIn();
    QSignalSpy reload(m_link.get(), &CtiLink::listsReloadRequested);
    // The spy must be attached before the click, while the peer still has its client.
    QSignalSpy closed(m_peer->client(), &QTcpSocket::disconnected);
    m_link->GuzikPolaczClick();
    QVERIFY(log.contains(QStringLiteral("odłączam od serwera CTI port=")));
    QCOMPARE(reload.count(), 1);
    QCOMPARE(m_link->state(), LinkState::ROZLACZONY);
    QCOMPARE(m_link->connectButtonCaption(), QStringLiteral("Połącz"));
    QVERIFY(m_link->connectButtonEnabled());
    // The link's own state changes within the click, but the peer learns of the closing only
    // through the event loop.
    QTRY_COMPARE(closed.count(), 1);
}

void tst_Connection::typingInConnectionFieldsDefersReconnect()
{
    LogCapture log;
    bool editing = true;
    // The callback reads the local variable by reference, so setting editing to false further down
    // takes effect at the next tick.
    m_link->setEditingConnectionFields([&] { return editing; });
    startLink();
    m_peer->dropClient();
    QTRY_COMPARE(m_link->state(), LinkState::ROZLACZONY);

    // While the user is typing, the tick does not reconnect but sends a PING into the closed
    // socket: 0 of 7 bytes go out. The next tick finds no answer and returns to ROZLACZONY, still
    // with one connection in total.
    tick();
    QCOMPARE(m_link->state(), LinkState::PING);
    QVERIFY(log.contains(QStringLiteral("Socket Error SendBuf sent 0 zamiast 7")));
    tick();
    QVERIFY(log.contains(QStringLiteral("Brak odpowiedzi na PING")));
    QCOMPARE(m_link->state(), LinkState::ROZLACZONY);
    QCOMPARE(m_peer->connectionCount(), 1);

    editing = false;
    tick();
    QVERIFY(m_peer->waitForConnections(2));
}

void tst_Connection::lastSeenEveryTwentyLoggedInTicks()
{
    makeLoggedIn();
    QSignalSpy lastSeen(m_link.get(), &CtiLink::lastSeenStampDue);
    for (int n = 1; n <= 40; ++n) {
        tick();
        // Each tick leaves the state at PING until the answer arrives. Without this wait the next
        // tick would see a missing answer and disconnect, which would spoil the count.
        QTRY_COMPARE(m_link->state(), LinkState::ZALOGOWANY);
        if (n == 19)
            QCOMPARE(lastSeen.count(), 0);
        if (n == 20)
            QCOMPARE(lastSeen.count(), 1);
    }
    QCOMPARE(lastSeen.count(), 2);
}

void tst_Connection::udpWarningsOnceOnFourthTick()
{
    makeLoggedIn();
    // One row is there beforehand. The fourth tick puts two warnings above it, making three rows,
    // and the ticks up to 30 must add no more.
    m_tree.addTop(QStringLiteral("12345, Jan, 10:00"));
    for (int n = 1; n <= 3; ++n) {
        tick();
        QTRY_COMPARE(m_link->state(), LinkState::ZALOGOWANY);
    }
    QCOMPARE(m_tree.rowCount(), 1);
    tick();
    QCOMPARE(m_tree.rowCount(), 3);
    QCOMPARE(m_tree.text(0), QStringLiteral("Brak komunikacji UDP z serwerem."));
    QCOMPARE(m_tree.text(1), QStringLiteral("Sprawdź ustawienia połączenia i firewall."));
    QVERIFY(m_link->udpWarningShown());
    for (int n = 5; n <= 30; ++n) {
        // Waits before the tick rather than after it, since the fourth tick's PING may still be
        // unanswered on entering the loop.
        QTRY_COMPARE(m_link->state(), LinkState::ZALOGOWANY);
        tick();
    }
    QCOMPARE(m_tree.rowCount(), 3);
}

void tst_Connection::disconnectWhileLoggedInWritesLastSeen()
{
    makeLoggedIn();
    QSignalSpy lastSeen(m_link.get(), &CtiLink::lastSeenStampDue);
    QString userAtStamp;
    // The database user is read during the signal because disconnecting resets it to "0"
    // afterwards. The stamp must therefore be emitted before the access data is cleared.
    connect(m_link.get(), &CtiLink::lastSeenStampDue, this, [&] { userAtStamp = m_link->database().user; });
    m_peer->dropClient();
    QTRY_COMPARE(m_link->state(), LinkState::ROZLACZONY);
    QCOMPARE(lastSeen.count(), 1);
    QCOMPARE(userAtStamp, QStringLiteral("SYSDBA"));
    QCOMPARE(m_link->database().user, QStringLiteral("0"));
}

void tst_Connection::acceptedCommandRestartsKeepAlive()
{
    startLink();
    m_link->setKeepAliveInterval(10000);
    m_link->keepAliveTimer().start();
    // After 300 ms of a 10000 ms interval about 9700 remain, so a value above 9800 further down is
    // possible only if the timer was started again.
    QTest::qWait(300);
    QVERIFY(m_link->keepAliveTimer().remainingTime() < 9800);
    m_link->setLinkState(LinkState::ZALOGOWANY);
    m_peer->send("!GWW&\r\n");
    // Waiting for the nine bytes of the reply makes sure that the command was handled before the
    // timer is read.
    QVERIFY(m_peer->waitForReceived(9));
    QVERIFY(m_link->keepAliveTimer().remainingTime() > 9800);
}

void tst_Connection::indicatorsFollowTheLink()
{
    // Two calls in a row are needed because the disconnected lamp changes with each call while the
    // link is down.
    LinkIndicators::Panel down1 = m_link->ZegarTimer();
    LinkIndicators::Panel down2 = m_link->ZegarTimer();
    QVERIFY(!down1.connected && !down2.connected);
    QVERIFY(down1.disconnected != down2.disconnected); // blinking

    startLink();
    m_link->setExchangeLinkLost(true);
    const LinkIndicators::Panel up = m_link->ZegarTimer();
    QVERIFY(up.connected && up.exchangeLinkLost && !up.disconnected);

    // Every other tray tick is the normal icon; later rules win on the others.
    m_link->setExchangeLinkLost(false);
    QList<LinkIndicators::TrayImage> images;
    // The argument is false for calls 0 and 1 and true for 2 and 3. Calls 1 and 3 give Normal
    // regardless; ringing replaces Disconnected only on call 2.
    for (int i = 0; i < 4; ++i)
        images.append(m_link->TimerIkonkaTimer(i >= 2));
    QCOMPARE(images, (QList<LinkIndicators::TrayImage>{
                         LinkIndicators::TrayImage::Disconnected, LinkIndicators::TrayImage::Normal,
                         LinkIndicators::TrayImage::Ringing, LinkIndicators::TrayImage::Normal}));
}

void tst_Connection::versionText_data()
{
    QTest::addColumn<QList<int>>("parts");
    QTest::addColumn<QString>("text");
    // Minor 8 and release 2 are padded to 08 and 02, while the first and last parts are not: the
    // next row ends in a plain 4.
    QTest::newRow("one-digit minor and release") << QList<int>{2, 8, 2, 17} << "2.08.02.17";
    QTest::newRow("two digits stay") << QList<int>{1, 12, 30, 4} << "1.12.30.4";
}

void tst_Connection::versionText()
{
    QFETCH(QList<int>, parts);
    QFETCH(QString, text);
    QCOMPARE(CtiLink::versionText(parts[0], parts[1], parts[2], parts[3]), text);
    QCOMPARE(CtiLink::versionText().count(u'.'), 3);
}

void tst_Connection::portZeroMeansDefault()
{
    m_link->setServerPort(0);
    QCOMPARE(m_link->serverPort(), quint16(1000));
    // 70000 does not fit in 16 bits; cut down to quint16 it would become 4464, so it has to be
    // rejected before the conversion.
    m_link->setServerPort(70000);
    QCOMPARE(m_link->serverPort(), quint16(1000));
    m_link->setServerPort(1005);
    QCOMPARE(m_link->serverPort(), quint16(1005));
}

QTEST_GUILESS_MAIN(tst_Connection)
#include "tst_connection.moc"
