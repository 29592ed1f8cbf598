// The sender's rule for a full send buffer: up to 50 attempts, then SOCKET_ERROR.

#include "link/CtiProtocol.h"
#include "link/LinkCounters.h"
#include "link/LinkStateMachine.h"
#include "support/FakeTransport.h"
#include "support/LogCapture.h"

#include <QtTest>

// Runs CtiProtocol::sendCmd against a FakeTransport whose answer to each attempt is scripted by
// the data row. A row gives the script and the expected attempts, delivered bytes, link state and
// log lines, and refusedSends() checks them together. All objects are built anew for each row, so
// no state carries over.
class tst_SendRetry : public QObject
{
    Q_OBJECT

private slots:
    void refusedSends_data();
    void refusedSends();
};

void tst_SendRetry::refusedSends_data()
{
    QTest::addColumn<int>("refusals");      // attempts answered -1 before the one that succeeds
    QTest::addColumn<int>("acceptedBytes"); // what the succeeding attempt accepts (-1: all)
    QTest::addColumn<int>("attempts");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("endState");
    QTest::addColumn<QStringList>("logLines");
    QTest::addColumn<QStringList>("absentLines");

    const int logged = int(LinkState::ZALOGOWANY);
    const QString full = QStringLiteral("Socket Error SendBuf  buffer full? (0) 10.1.2.3");
    const QString fail = QStringLiteral("Socket Error Pełny bufor do komputera 10.1.2.3");

    QTest::newRow("accepted at once") << 0 << -1 << 1 << QByteArray("!PING\r\n") << logged << QStringList{}
                                      << QStringList{full, fail};
    // Ten refusals leave no trace in the log, while the 49 of the next row do log the first text.
    QTest::newRow("accepted after ten refusals")
        << 10 << -1 << 11 << QByteArray("!PING\r\n") << logged << QStringList{} << QStringList{full, fail};
    // The boundary case: the last permitted attempt still counts as a success, so the state stays.
    QTest::newRow("accepted on the 50th attempt")
        << 49 << -1 << 50 << QByteArray("!PING\r\n") << logged << QStringList{full} << QStringList{fail};
    // 1000 is simply more than the limit, so no attempt can succeed.
    QTest::newRow("refused 50 times") << 1000 << -1 << 50 << QByteArray() << int(LinkState::SOCKET_ERROR)
                                      << QStringList{full, fail} << QStringList{};
    // The command is 7 bytes long. Accepting 3 ends the sending after one attempt: the rest is not
    // sent again and the state is kept.
    QTest::newRow("accepted in part") << 0 << 3 << 1 << QByteArray("!PI") << logged
                                      << QStringList{QStringLiteral("Socket Error SendBuf sent 3 zamiast 7 (10.1.2.3)")}
                                      << QStringList{full, fail};
}

void tst_SendRetry::refusedSends()
{
    QFETCH(int, refusals);
    QFETCH(int, acceptedBytes);
    QFETCH(int, attempts);
    QFETCH(QByteArray, sent);
    QFETCH(int, endState);
    QFETCH(QStringList, logLines);
    QFETCH(QStringList, absentLines);

    LogCapture log;
    LinkStateMachine state;
    LinkCounters counters;
    CtiProtocol protocol(state, counters);
    FakeTransport transport;
    // Attempts count from 1: with refusals = 49, attempts 1 to 49 get -1 and attempt 50 is
    // accepted.
    transport.result = [&](int attempt, qint64 length) -> qint64 {
        if (attempt <= refusals)
            return -1;
        return acceptedBytes < 0 ? length : acceptedBytes;
    };
    protocol.setTransport(&transport);
    state.setLinkState(LinkState::ZALOGOWANY);

    protocol.sendCmd("!PING\r\n");

    QCOMPARE(transport.attempts, attempts);
    // Waits fall between attempts, with none after the last: 50 attempts make 49 waits.
    QCOMPARE(transport.waits, attempts - 1);
    QCOMPARE(transport.sent, sent);
    QCOMPARE(int(state.state()), endState);
    for (const QString &line : logLines)
        QVERIFY2(log.contains(line), qPrintable(line));
    for (const QString &line : absentLines)
        QVERIFY2(!log.contains(line), qPrintable(line));
}

QTEST_GUILESS_MAIN(tst_SendRetry)
#include "tst_sendretry.moc"
