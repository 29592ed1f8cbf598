// A ringing call from the bytes on the socket to a filled call panel and pager:
// "!DM" arrives on a loopback connection, the receive loop hands it to the call
// events, caller identification looks the number up among 100,000 contacts, and
// the pager's text is ready. Painting is not included.

#include "foundation/DiagnosticLog.h"
#include "foundation/InfoTree.h"
#include "contacts/ContactBase.h"
#include "link/CtiLink.h"
#include "link/OwnPhonesModel.h"
#include "link/UdpChannel.h"
#include "notify/CallerIdentifier.h"
#include "telephony/CallEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include "QtBenchmark.h"

namespace {

constexpr int kContacts = 100000;

std::vector<S_CONTACT> makeContacts()
{
    std::vector<S_CONTACT> contacts(kContacts);
    for (int i = 0; i < kContacts; ++i) {
        S_CONTACT &c = contacts[size_t(i)];
        c.id = QString::number(i + 1);
        c.name = QStringLiteral("Nazwisko%1").arg(i);
        c.firstName = QStringLiteral("Imię");
        c.company = QStringLiteral("Firma %1").arg(i % 977);
        c.phone = QStringLiteral("022%1").arg(1000000 + i);
        c.mobile = QStringLiteral("60%1").arg(1000000 + i);
        c.city = QStringLiteral("Warszawa");
    }
    return contacts;
}

void ringingCall(benchmark::State &state, bool known)
{
    DiagnosticLog::instance().setOn(false);
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    InfoTree tree;
    CtiLink link(tree);
    link.setServerAddress(QStringLiteral("127.0.0.1"));
    link.setServerPort(server.serverPort());
    link.GuzikPolaczClick();
    QElapsedTimer wait;
    wait.start();
    while ((link.state() != LinkState::PODLACZONY || !server.hasPendingConnections()) && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QTcpSocket *peer = server.nextPendingConnection();
    if (!peer) {
        state.SkipWithError("no loopback connection");
        return;
    }
    QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer] { peer->readAll(); });
    link.setLinkState(LinkState::ZALOGOWANY);

    OwnPhonesModel phones;
    phones.setPhones({{QStringLiteral("101"), QString()}, {QStringLiteral("201"), QString()}}, QString());
    std::vector<S_USER> users;
    UdpChannel udp(link, tree);
    CallEvents calls(link, udp, tree, phones, users);
    calls.options.pagerEnabled = true;
    calls.options.powiadZdarz = false;

    ContactBase own(QStringLiteral("1"));
    own.setLoaded(true);
    ContactBase central(QStringLiteral("0"));
    central.reset(makeContacts(), {{1, QStringLiteral("Klienci")}});
    central.setLoaded(true);
    CallerIdentifier identifier(own, central, calls.table());
    calls.hooks.identify = [&](CallInfo &info, const QString &number, const QString &ownNumber, const QString &referrer) {
        bool newCall = calls.newCallFlag();
        identifier.identify(info, number, ownNumber, referrer, newCall, calls.direction());
    };
    quint64 pagerShown = 0;
    QString pagerText;
    QObject::connect(&identifier, &CallerIdentifier::pagerUpdate, [&](const QString &, const QString &text) {
        ++pagerShown;
        pagerText = text;
    });

    // Numbers spread over the whole base, in a form that needs a variant (the leading 0 dropped).
    std::vector<QByteArray> blocks;
    for (int i = 0; i < 64; ++i) {
        const int index = (i * 15619) % kContacts;
        const QByteArray number = known ? QByteArray("22") + QByteArray::number(1000000 + index)
                                        : QByteArray("55") + QByteArray::number(1000000 + index);
        blocks.push_back("!DM&1&" + number + "&101&\r\n");
    }
    size_t next = 0;
    for (auto _ : state) {
        const quint64 before = pagerShown;
        peer->write(blocks[next++ % blocks.size()]);
        peer->flush();
        while (pagerShown == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.counters["calls_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    const bool named = !pagerText.contains(QLatin1String("[nieznany]"));
    if (named != known)
        state.SkipWithError("the caller was not identified as expected");
}

void BM_RingingKnownCaller(benchmark::State &state)
{
    ringingCall(state, true);
}
BENCHMARK(BM_RingingKnownCaller)->Unit(benchmark::kMicrosecond);

void BM_RingingUnknownCaller(benchmark::State &state)
{
    ringingCall(state, false);
}
BENCHMARK(BM_RingingUnknownCaller)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv);
}
