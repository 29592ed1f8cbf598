// The receive loop and the sender against a scripted CTI peer on 127.0.0.1.

#include "foundation/InfoTree.h"
#include "link/CtiLink.h"
#include "support/LogCapture.h"
#include "support/RecordingMessageBoxes.h"
#include "support/ScriptedPeer.h"

#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Returns the bytes from fields up to the terminator, without it, or up to end when there is none:
// "101&2\r\n" cut at CR gives "101&2". The search is bounded by end and does not rely on a closing
// NUL.
QByteArray lineOf(const char *fields, const char *end, char terminator)
{
    const char *stop = static_cast<const char *>(std::memchr(fields, terminator, size_t(end - fields)));
    return QByteArray(fields, (stop ? stop : end) - fields);
}

} // namespace

// Each test, and each row of a data table, gets a fresh CtiLink connected to the one scripted peer
// and waiting in LOGOWANIE. A test forces the link state it needs, lets the peer send raw bytes,
// and then compares three records: the bytes the peer got back, the commands the handlers noted in
// m_handled, and the link's state, counters and log.
class tst_ReceiveLoop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void receiveRules_data();
    void receiveRules();
    void sendRule_data();
    void sendRule();
    void loginRefusal_data();
    void loginRefusal();
    void loginWarningsLeaveOnLogin();
    void modalBoxInsideHandlerKeepsBlocksApart();
    void commandSplitOverTwoReads();

private:
    void connectLink();
    int recordLine(const char *code, const CtiCommand &command);

    ScriptedPeer m_peer;
    RecordingMessageBoxes m_boxes;
    InfoTree m_tree;
    // Declared after m_tree, which the link is built on, so that the link is destroyed first.
    std::unique_ptr<CtiLink> m_link;
    // One "CODE:line" entry per handler call, in the order in which the handlers got as far as
    // recording.
    QByteArrayList m_handled;
    // Runs once inside the next DW handler, before that handler records its line.
    std::function<void()> m_duringDw;
};

void tst_ReceiveLoop::initTestCase()
{
    // The peer listens once for the whole run; each new link connects to the same port.
    QVERIFY(m_peer.listen());
}

// Notes the command even when it is then refused: DW with the fields "12" and no CR adds "DW:12"
// and returns 1. The result 0 means accepted, and another value makes the link answer ERROR.
int tst_ReceiveLoop::recordLine(const char *code, const CtiCommand &command)
{
    const QByteArray line = lineOf(command.fields, command.blockEnd, '\r');
    m_handled.append(QByteArray(code) + ':' + line);
    // Like the real handlers, a command without its line end is refused.
    return std::memchr(command.fields, '\r', size_t(command.blockEnd - command.fields)) ? 0 : 1;
}

void tst_ReceiveLoop::init()
{
    m_handled.clear();
    m_boxes.boxes.clear();
    m_boxes.whileShown = nullptr;
    m_duringDw = nullptr;
    m_tree.clear();
    m_link = std::make_unique<CtiLink>(m_tree);
    // One hour in milliseconds, so that no keep-alive command mixes with the bytes a test
    // compares.
    m_link->setKeepAliveInterval(3600 * 1000);

    CtiProtocol &protocol = m_link->protocol();
    protocol.setHandler(CommandCode::DW, [this](CtiCommand &c) {
        // The action is moved out and the member emptied before the call, so a DW arriving while
        // the action runs an event loop would not start it again.
        if (m_duringDw)
            std::exchange(m_duringDw, nullptr)();
        const int result = recordLine("DW", c);
        // Fields starting with X are refused with 3 whatever their line end; the number comes back
        // in the log as "numer=3".
        return c.fields[0] == 'X' ? 3 : result;
    });
    protocol.setHandler(CommandCode::KO, [this](CtiCommand &c) { return recordLine("KO", c); });
    protocol.setHandler(CommandCode::LP, [this](CtiCommand &c) {
        recordLine("LP", c);
        // The first character alone decides here; the result of recordLine is dropped.
        return c.fields[0] == 'x' ? 1 : 0;
    });
    protocol.setHandler(CommandCode::WI, [this](CtiCommand &c) {
        // A WI text may hold CR LF itself, so its end is the byte 0xFF.
        m_handled.append("WI:" + lineOf(c.fields, c.blockEnd, '\xFF'));
        return 0;
    });
    protocol.setHandler(CommandCode::VM, [this](CtiCommand &c) {
        // For VM the fields start at the command's own "!", so the recorded line is "VM:!VM&CLR"
        // where DW would give the fields alone.
        const QByteArray line = lineOf(c.fields, c.blockEnd, '\r');
        m_handled.append("VM:" + line);
        c.action = line.endsWith("CLR") ? 2 : 0;
        return 0;
    });
    // Connecting comes last, with the handlers already in place when the first bytes can arrive.
    connectLink();
}

void tst_ReceiveLoop::cleanup()
{
    // Without this the old link would still be alive while init clears the tree and builds the
    // next link, since the assignment there destroys the old one last.
    m_link.reset();
}

void tst_ReceiveLoop::connectLink()
{
    // The peer counts connections over the whole run, so the wait must be for one more than
    // before; an earlier connection would otherwise satisfy it.
    const int before = m_peer.connectionCount();
    m_link->setServerAddress(QStringLiteral("127.0.0.1"));
    m_link->setServerPort(m_peer.port());
    m_link->setCredentials(QStringLiteral("jan"), QStringLiteral("tajne"));
    m_link->GuzikPolaczClick();
    // A failing check returns from this helper only, not from its caller.
    QVERIFY(m_peer.waitForConnections(before + 1));
    QTRY_COMPARE(m_link->state(), LinkState::LOGOWANIE);
    // Drops what the link sent on the way to LOGOWANIE, so a test sees just the answers to its own
    // block.
    m_peer.clearReceived();
}

// The reply column is the whole byte stream sent back, with RECEIVE and the OK or ERROR after it
// run together. Counters are "name=value" pairs, and those not named are not checked; an empty
// logLine is not checked either.
void tst_ReceiveLoop::receiveRules_data()
{
    QTest::addColumn<int>("startState");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArrayList>("handled");
    QTest::addColumn<int>("endState");
    QTest::addColumn<QString>("counters");
    QTest::addColumn<bool>("smsBox");
    QTest::addColumn<QString>("logLine");

    const int logged = int(LinkState::ZALOGOWANY);
    const int komError = int(LinkState::KOM_ERROR);

    // The leading OK is counted as a confirmation and the rest of the block is still read:
    // "!DW&101&2" is handled and answered RECEIVE, then OK.
    QTest::newRow("token OK then a command in one block")
        << int(LinkState::KOMENDA) << QByteArray("OK!DW&101&2\r\n") << QByteArray("RECEIVEOK")
        << QByteArrayList{"DW:101&2"} << logged << "ED_Potwierdzenia=1,ED_Odebrane=1,ED_PotwierdzeniaWyslane=1" << false
        << "Wysłanie potwierdzenia dzwonienia wewnętrznego";
    // ED_FRAME=0 here and in the next row shows that a CR alone and a CR LF are both taken as a
    // full separator, with no stray byte left for the scan.
    QTest::newRow("two commands split at CR only")
        << logged << QByteArray("!DW&1\r!KO&hello\r\n") << QByteArray("RECEIVEOKRECEIVEOK")
        << QByteArrayList{"DW:1", "KO:hello"} << logged << "ED_Odebrane=2,ED_FRAME=0" << false << "";
    QTest::newRow("two commands split at CR LF")
        << logged << QByteArray("!DW&1\r\n!KO&hello\r\n") << QByteArray("RECEIVEOKRECEIVEOK")
        << QByteArrayList{"DW:1", "KO:hello"} << logged << "ED_Odebrane=2,ED_FRAME=0" << false << "";
    // The escape \xFF ends at the "!" because that is no hex digit; a letter from A to F there
    // would be swallowed into it.
    QTest::newRow("WI ends at 0xFF, not at its line breaks")
        << logged << QByteArray("!WI&7&8&9&one\r\ntwo\xFF!KO&x\r\n") << QByteArray("RECEIVEOKRECEIVEOK")
        << QByteArrayList{"WI:7&8&9&one\r\ntwo", "KO:x"} << logged << "ED_Odebrane=2" << false
        << "Wysłanie potwierdzenia odebrania wiadomości";
    QTest::newRow("server ERROR 6 with CR shows the SMS box")
        << logged << QByteArray("ERROR&6\r") << QByteArray() << QByteArrayList{} << komError << "ED_ERROR=1" << true
        << "Komunikat o błędzie obsługi odebrany z komputera: 127.0.0.1";
    // The CR ends the error command and the single LF is left over. It counts as a short frame,
    // but the ERROR for it is refused because the state is already KOM_ERROR, hence the empty
    // reply.
    QTest::newRow("server ERROR 6 with CR LF leaves the LF as a short frame")
        << logged << QByteArray("ERROR&6\r\n") << QByteArray() << QByteArrayList{} << komError
        << "ED_ERROR=1,ED_ShortFrame=1" << true << "Socket Error zły stan KOM_ERROR dla wysyłania";
    // Here eight bytes follow the CR, too many for a short frame, so the LF is skipped as one bad
    // byte (ED_FRAME=1) and the KO behind it is found. Handling KO brings the state back to
    // ZALOGOWANY.
    QTest::newRow("server ERROR with another code, then a command")
        << logged << QByteArray("ERROR&3\r\n!KO&x\r\n") << QByteArray("RECEIVEOK") << QByteArrayList{"KO:x"} << logged
        << "ED_ERROR=1,ED_FRAME=1,ED_Odebrane=1" << false << "";
    QTest::newRow("five bytes or fewer of garbage: one ERROR")
        << logged << QByteArray("abc") << QByteArray("ERROR") << QByteArrayList{} << komError
        << "ED_ShortFrame=1,ED_FRAME=0" << false << "Błąd: za krótka ramka długość=3 dane=abc";
    // Past the refused "!" there are eight bytes, "XX&123" and CR LF. Skipping three leaves five,
    // which is a short frame: ED_FRAME=3 and ED_ShortFrame=1. Its ERROR is not sent because the
    // first one left the link in KOM_ERROR.
    QTest::newRow("unknown code: RECEIVE and ERROR, the rest is refused unsent")
        << logged << QByteArray("!XX&123\r\n") << QByteArray("RECEIVEERROR") << QByteArrayList{} << komError
        << "ED_Odebrane=1,ED_Service=1,ED_FRAME=3,ED_ShortFrame=1" << false << "Błąd: Nieznana komenda !XX&123";
    // Six bytes, "XX&1" and CR LF, lie between the refused "!" and the next one, hence ED_FRAME=6.
    QTest::newRow("unknown code, then the scan finds the next command")
        << logged << QByteArray("!XX&1\r\n!KO&abc\r\n") << QByteArray("RECEIVEERRORRECEIVEOK")
        << QByteArrayList{"KO:abc"} << logged << "ED_Odebrane=2,ED_Service=1,ED_FRAME=6" << false << "";
    QTest::newRow("GWW is accepted without a handler")
        << logged << QByteArray("!GWW&\r\n") << QByteArray("RECEIVEOK") << QByteArrayList{} << logged
        << "ED_PotwierdzeniaWyslane=1" << false << "Wysłanie potwierdzenia info o GWW";
    // The handler's action value is carried out after its OK, so the order of the two sends
    // matters here.
    QTest::newRow("VM action 2 sends CLR after the OK")
        << logged << QByteArray("!VM&CLR\r\n") << QByteArray("RECEIVEOK!VM&CLR\r\n") << QByteArrayList{"VM:!VM&CLR"}
        << logged << "" << false << "";
    // Unlike GWW, a missing handler counts as a failure here, logged with the number 100.
    QTest::newRow("HW has no handler: ERROR, and the next command is still handled")
        << logged << QByteArray("!HW&1\r\n!KO&x\r\n") << QByteArray("RECEIVEERRORRECEIVEOK") << QByteArrayList{"KO:x"}
        << logged << "ED_Service=1,ED_Odebrane=2" << false
        << "Błąd: numer=100 obsługi dzwonienia wewnętrznego z historii";
    QTest::newRow("a refusing handler is answered ERROR")
        << logged << QByteArray("!DW&X\r\n") << QByteArray("RECEIVEERROR") << QByteArrayList{"DW:X"} << komError
        << "ED_Service=1" << false << "Błąd: numer=3 obsługi dzwonienia wewnętrznego";
    // Started in LOGOWANIE, the refusal ends in OBSLUGA, not in KOM_ERROR as for the DW above.
    QTest::newRow("a refused login reply leaves the state")
        << int(LinkState::LOGOWANIE) << QByteArray("!LP&x\r\n") << QByteArray("RECEIVEERROR") << QByteArrayList{"LP:x"}
        << int(LinkState::OBSLUGA) << "ED_Service=1" << false << "";
    QTest::newRow("OK answers the PING") << int(LinkState::PING) << QByteArray("OK") << QByteArray() << QByteArrayList{}
                                         << logged << "ED_Potwierdzenia=1" << false
                                         << "połączenie zestawione z 127.0.0.1:";
    // Even the ERROR for a short frame is held back in PODLACZONY; the refusal shows in the log
    // alone.
    QTest::newRow("nothing is sent while only connected")
        << int(LinkState::PODLACZONY) << QByteArray("abc") << QByteArray() << QByteArrayList{} << komError
        << "ED_ShortFrame=1" << false << "Socket Error zły stan PODŁĄCZONY dla wysyłania";
    // The length is given because the text would otherwise end at the NUL inside it. Two commands
    // of 7 bytes and that NUL make 15, and the literal's own closing NUL is the 16th.
    QTest::newRow("an embedded NUL ends the block")
        << logged << QByteArray("!DW&1\r\n\0!KO&x\r\n", 16) << QByteArray("RECEIVEOK") << QByteArrayList{"DW:1"}
        << logged << "ED_Odebrane=1" << false << "";
}

void tst_ReceiveLoop::receiveRules()
{
    QFETCH(int, startState);
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArrayList, handled);
    QFETCH(int, endState);
    QFETCH(QString, counters);
    QFETCH(bool, smsBox);
    QFETCH(QString, logLine);

    LogCapture log;
    // The state is set directly, without the exchange that would normally lead to it.
    m_link->setLinkState(LinkState(startState));
    m_peer.send(block);
    if (!reply.isEmpty())
        QVERIFY(m_peer.waitForReceived(reply.size()));
    // Waiting goes on after the expected bytes so that surplus ones are caught too. With no reply
    // expected there is nothing to wait for first, so the pause is longer.
    m_peer.settle(reply.isEmpty() ? 150 : 60);

    QCOMPARE(m_peer.received(), reply);
    QCOMPARE(m_handled, handled);
    QCOMPARE(int(m_link->state()), endState);
    QCOMPARE(!m_boxes.boxes.isEmpty(), smsBox);
    if (smsBox)
        QVERIFY(m_boxes.boxes.first().text.contains(QStringLiteral("Błąd przy wysyłaniu wiadomości SMS")));

    for (const QString &pair : counters.split(u',', Qt::SkipEmptyParts)) {
        const QString name = pair.section(u'=', 0, 0);
        const quint64 expected = pair.section(u'=', 1, 1).toULongLong();
        bool found = false;
        for (int c = 0; c < LinkCounters::Count; ++c) {
            if (name == QLatin1String(LinkCounters::fieldName(LinkCounters::Counter(c)))) {
                QCOMPARE(m_link->counters().value(LinkCounters::Counter(c)), expected);
                found = true;
            }
        }
        // Without this, a misspelt counter name in the table would match nothing and pass
        // unchecked.
        QVERIFY2(found, qPrintable(name));
    }
    if (!logLine.isEmpty())
        QVERIFY2(log.contains(logLine), qPrintable(logLine));
}

void tst_ReceiveLoop::sendRule_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("sent");
    for (int s = 1; s <= 13; ++s) {
        const LinkState state = LinkState(s);
        // These six of the thirteen states let a command out; the others must refuse it.
        const bool allowed = state == LinkState::LOGOWANIE || state == LinkState::ZALOGOWANY ||
                             state == LinkState::KOMENDA || state == LinkState::OBSLUGA || state == LinkState::PING ||
                             state == LinkState::WYBIERANIE;
        QTest::newRow(linkStateName(state)) << s << allowed;
    }
}

void tst_ReceiveLoop::sendRule()
{
    QFETCH(int, state);
    QFETCH(bool, sent);
    LogCapture log;
    m_link->setLinkState(LinkState(state));
    m_link->sendCmd("!PING\r\n");
    m_peer.settle(80);
    QCOMPARE(m_peer.received(), sent ? QByteArray("!PING\r\n") : QByteArray());
    // The refusal names the state, so the log must hold exactly one of the two lines: this one or
    // the one for sending.
    const QString refusal = QStringLiteral("Socket Error zły stan %1 dla wysyłania")
                                .arg(QString::fromUtf8(linkStateName(LinkState(state))));
    QCOMPARE(log.contains(refusal), !sent);
    QCOMPARE(log.contains(QStringLiteral("Socket Wysyłam komendę <!PING")), sent);
}

// Codes 2, 4 and 5 have their own texts. Another code, and an ERROR with neither code nor line
// end, share "Nieznany błąd."
void tst_ReceiveLoop::loginRefusal_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("text");
    QTest::newRow("wrong version") << QByteArray("ERROR&2\r\n") << "Niewłaściwa wersja klienta";
    QTest::newRow("unknown login") << QByteArray("ERROR&4\r\n") << "Błąd logowania. Nieznany login.";
    QTest::newRow("wrong password") << QByteArray("ERROR&5\r\n") << "Błąd logowania. Błędne hasło.";
    QTest::newRow("other code") << QByteArray("ERROR&9\r\n") << "Nieznany błąd.";
    QTest::newRow("no line end") << QByteArray("ERROR") << "Nieznany błąd.";
}

void tst_ReceiveLoop::loginRefusal()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, text);
    // This line must be gone afterwards: the refusal's text ends up as the tree's single row.
    m_tree.append(QStringLiteral("an older line"));
    QVERIFY(m_peer.client());
    // Watches the peer's end of the connection, so a change of state without a real disconnect
    // would not pass.
    QSignalSpy closed(m_peer.client(), &QTcpSocket::disconnected);

    m_peer.send(block);
    QTRY_COMPARE(m_link->state(), LinkState::ROZLACZONY);
    QCOMPARE(m_tree.rowCount(), 1);
    QCOMPARE(m_tree.text(0), text);
    QTRY_VERIFY(closed.count() > 0);
    QVERIFY(m_link->connectButtonEnabled());
    QVERIFY(!m_link->passwordChangeEnabled());
    QVERIFY(m_boxes.boxes.isEmpty());
}

void tst_ReceiveLoop::loginWarningsLeaveOnLogin()
{
    m_tree.addTop(QStringLiteral("Błąd logowania. Nieznany login."));
    m_tree.addTop(QStringLiteral("12345, Jan, 10:00"));
    m_tree.addTop(CtiLink::missingDatabaseText());
    // Entering ZALOGOWANY takes out the login error and the missing-database text, but keeps the
    // unrelated line between them.
    m_link->setLinkState(LinkState::ZALOGOWANY);
    QCOMPARE(m_tree.rowCount(), 1);
    QCOMPARE(m_tree.text(0), QStringLiteral("12345, Jan, 10:00"));
}

void tst_ReceiveLoop::modalBoxInsideHandlerKeepsBlocksApart()
{
    // The DW handler opens a "modal box": while it is open the peer sends another
    // command, which its own read event handles. The outer block then goes on.
    m_link->setLinkState(LinkState::ZALOGOWANY);
    m_duringDw = [this] {
        m_peer.send("!KO&inner\r\n");
        QEventLoop loop;
        // Ends the wait after 2 seconds if the inner command is not handled, so a failure shows as
        // a failed comparison and not as a hang.
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [&] {
            if (m_handled.contains("KO:inner"))
                loop.quit();
        });
        poll.start(5);
        loop.exec();
    };
    m_peer.send("!DW&1\r\n!KO&outer\r\n");

    // In order: RECEIVE for the outer DW, RECEIVE and OK for the inner KO, the delayed OK for DW,
    // then RECEIVE and OK for the outer KO. That last pair shows that the nested read left the
    // rest of the outer block intact.
    const QByteArray expected("RECEIVERECEIVEOKOKRECEIVEOK");
    QVERIFY(m_peer.waitForReceived(expected.size()));
    m_peer.settle();
    QCOMPARE(m_handled, (QByteArrayList{"KO:inner", "DW:1", "KO:outer"}));
    QCOMPARE(m_peer.received(), expected);
    QCOMPARE(m_link->state(), LinkState::ZALOGOWANY);
}

void tst_ReceiveLoop::commandSplitOverTwoReads()
{
    // Nothing is carried from one read event to the next: the first piece is
    // refused for its missing line end, the second is a bad frame.
    m_link->setLinkState(LinkState::ZALOGOWANY);
    m_peer.send("!DW&12");
    // RECEIVE and ERROR are 7 and 5 bytes. Waiting for all 12 proves the first piece was dealt
    // with before the second is sent; otherwise TCP could deliver both in one read.
    QVERIFY(m_peer.waitForReceived(12));
    m_peer.settle();
    m_peer.send("34\r\n");
    m_peer.settle(120);
    // The second piece is four bytes and counts as a short frame, but the link is in KOM_ERROR by
    // then and sends no further ERROR.
    QCOMPARE(m_peer.received(), QByteArray("RECEIVEERROR"));
    QCOMPARE(m_handled, QByteArrayList{"DW:12"});
    QCOMPARE(m_link->counters().value(LinkCounters::ShortFrame), 1u);
}

QTEST_GUILESS_MAIN(tst_ReceiveLoop)
#include "tst_receiveloop.moc"
