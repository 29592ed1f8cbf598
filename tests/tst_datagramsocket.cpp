// The UDP channel's endpoint on loopback: datagrams of every size arrive whole,
// in order and none lost across batches; a receiver that closes or rebinds the
// endpoint in the middle of a batch; sending back from the bound port.

#include "link/DatagramSocket.h"

#include <QNetworkDatagram>
#include <QtTest>
#include <QUdpSocket>

#include <vector>

class tst_DatagramSocket : public QObject
{
    Q_OBJECT

private slots:
    void datagramsArriveWholeAndInOrder_data();
    void datagramsArriveWholeAndInOrder();
    void receiverMayCloseOrRebindMidBatch_data();
    void receiverMayCloseOrRebindMidBatch();
    void sendsFromTheBoundPort();
    void secondBindOfAPortInUseIsShared();
};

namespace {

struct Received
{
    QByteArray data;
    quint32 sender = 0;
    bool terminated = false;
};

// Sends the datagrams to the endpoint's port from an ordinary Qt socket.
void sendAll(DatagramSocket &endpoint, const QList<QByteArray> &datagrams)
{
    QUdpSocket sender;
    for (const QByteArray &datagram : datagrams)
        QCOMPARE(sender.writeDatagram(datagram, QHostAddress::LocalHost, endpoint.localPort()),
                 qint64(datagram.size()));
}

} // namespace

void tst_DatagramSocket::datagramsArriveWholeAndInOrder_data()
{
    QTest::addColumn<QList<QByteArray>>("datagrams");
    QList<QByteArray> many;
    for (int i = 0; i < 200; ++i)
        many.append("!PT&" + QByteArray::number(1000 + i) + "&\r\n");
    QTest::newRow("one") << QList<QByteArray>{"!PT&101&\r\n"};
    QTest::newRow("several batches") << many;
    QTest::newRow("empty") << QList<QByteArray>{QByteArray(), "!OT&101&\r\n"};
    QTest::newRow("largest") << QList<QByteArray>{QByteArray(65'507, 'x'), "!DZ&101&\r\n"};
    QTest::newRow("NUL inside") << QList<QByteArray>{QByteArray("!OI&5&a\0b&\r\n", 12)};
}

void tst_DatagramSocket::datagramsArriveWholeAndInOrder()
{
    QFETCH(QList<QByteArray>, datagrams);
    DatagramSocket endpoint;
    std::vector<Received> received;
    int batches = 0;
    endpoint.setReceiver(
        [&received](char *data, qsizetype size, quint32 sender) {
            received.push_back({QByteArray(data, size), sender, data[size] == '\0'});
            data[0 < size ? 0 : size] = '!'; // the receiver may write into its bytes
        },
        [&batches] { ++batches; });
    QVERIFY2(endpoint.bind(0), qPrintable(endpoint.errorString()));
    QVERIFY(endpoint.isBound() && endpoint.localPort() != 0);

    sendAll(endpoint, datagrams);
    QTRY_COMPARE(received.size(), size_t(datagrams.size()));
    QVERIFY(batches >= 1);
    for (qsizetype i = 0; i < datagrams.size(); ++i) {
        const Received &r = received[size_t(i)];
        QCOMPARE(r.data, datagrams[i]);
        QVERIFY(r.terminated);
        QCOMPARE(r.sender, QHostAddress(QHostAddress::LocalHost).toIPv4Address());
    }
}

void tst_DatagramSocket::receiverMayCloseOrRebindMidBatch_data()
{
    QTest::addColumn<bool>("rebind");
    QTest::newRow("close") << false;
    QTest::newRow("rebind") << true;
}

void tst_DatagramSocket::receiverMayCloseOrRebindMidBatch()
{
    QFETCH(bool, rebind);
    DatagramSocket endpoint;
    int received = 0;
    endpoint.setReceiver([&](char *, qsizetype, quint32) {
        if (++received == 3) {
            if (rebind)
                QVERIFY(endpoint.bind(0));
            else
                endpoint.close();
        }
    });
    QVERIFY(endpoint.bind(0));
    QList<QByteArray> datagrams;
    for (int i = 0; i < 10; ++i)
        datagrams.append("!PT&" + QByteArray::number(i) + "&\r\n");
    sendAll(endpoint, datagrams);
    // What followed the third datagram went to the closed socket and is not read.
    QTRY_COMPARE(received, 3);
    QTest::qWait(100);
    QCOMPARE(received, 3);
    QCOMPARE(endpoint.isBound(), rebind);
    if (rebind) {
        sendAll(endpoint, {"!OT&1&\r\n"});
        QTRY_COMPARE(received, 4);
    }
}

void tst_DatagramSocket::sendsFromTheBoundPort()
{
    DatagramSocket endpoint;
    QVERIFY(endpoint.bind(0));
    QUdpSocket server;
    QVERIFY(server.bind(QHostAddress::LocalHost, 0));
    const QByteArray line = "!FO&5&dzień dobry&\r\n";
    QCOMPARE(endpoint.send(line, QHostAddress::LocalHost, server.localPort()), qint64(line.size()));
    QTRY_VERIFY(server.hasPendingDatagrams());
    const QNetworkDatagram datagram = server.receiveDatagram();
    QCOMPARE(datagram.data(), line);
    QCOMPARE(quint16(datagram.senderPort()), endpoint.localPort());
    // Nothing goes to an address that is not IPv4, nor from a closed endpoint.
    QCOMPARE(endpoint.send(line, QHostAddress::LocalHostIPv6, server.localPort()), qint64(-1));
    endpoint.close();
    QCOMPARE(endpoint.send(line, QHostAddress::LocalHost, server.localPort()), qint64(-1));
}

void tst_DatagramSocket::secondBindOfAPortInUseIsShared()
{
    // A server on the same machine may hold the port: both bind.
    DatagramSocket first;
    QVERIFY(first.bind(0));
    DatagramSocket second;
    QVERIFY2(second.bind(first.localPort()), qPrintable(second.errorString()));
}

QTEST_GUILESS_MAIN(tst_DatagramSocket)
#include "tst_datagramsocket.moc"
