// A burst of telephone events (PT, DZ, OT) for 1,000 telephones through the
// UDP dispatcher into the phone-state table and the console interfaces.

#include "core/Klient.h"
#include "foundation/DiagnosticLog.h"
#include "foundation/InfoTree.h"
#include "link/CtiLink.h"
#include "link/OwnPhonesModel.h"
#include "link/UdpChannel.h"
#include "telephony/CallEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "QtBenchmark.h"

namespace {

// The datagrams are built ahead of the timed loop, so that only their handling is measured. The
// code cycles with i % 3 while the telephone moves on by one every three events, and the modulo
// keeps the numbers between 1000 and 1000 + telephones - 1.
std::vector<QByteArray> makeBurst(int events, int telephones)
{
    static const char *const codes[] = {"!DZ&", "!PT&", "!OT&"};
    std::vector<QByteArray> burst;
    burst.reserve(size_t(events));
    // Each telephone rings, is answered and hangs up; 85 telephones are busy at a time.
    for (int i = 0; i < events; ++i) {
        // With 1,000 telephones, events 0, 1 and 2 go to 1000, 1085 and 1170, and event 3 goes on
        // from 1001.
        const int phone = 1000 + (i / 3 + (i % 3) * 85) % telephones;
        burst.push_back(QByteArray(codes[i % 3]) + QByteArray::number(phone) + "&\r\n");
    }
    return burst;
}

void BM_PhoneEventBurst(benchmark::State &state)
{
    DiagnosticLog::instance().setOn(false);
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    QTemporaryDir settings;
    // Set before the client is built, so that a lookup during its construction already finds the
    // temporary folder.
    qputenv("OSTREL_SETTINGS_DIR", settings.path().toLocal8Bit());
    Klient klient;
    CtiLink &link = klient.link();
    link.setServerAddress(QStringLiteral("127.0.0.1"));
    link.setServerPort(server.serverPort());
    link.GuzikPolaczClick();
    QElapsedTimer wait;
    wait.start();
    while (link.state() != LinkState::PODLACZONY && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The server only listens and answers nothing, so the logged-in state is set by hand instead
    // of through a login exchange.
    link.setLinkState(LinkState::ZALOGOWANY);

    klient.ownPhones().setPhones({{QStringLiteral("1001"), QString()}, {QStringLiteral("1002"), QString()}}, QString());
    UdpChannel &udp = klient.udp();
    CallEvents &calls = klient.calls();
    // Two subscribers, as the two consoles follow every telephone.
    quint64 consoleEvents = 0;
    for (int subscriber = 0; subscriber < 2; ++subscriber)
        QObject::connect(&calls, &CallEvents::telephoneStateChanged, [&] { ++consoleEvents; });

    const std::vector<QByteArray> burst = makeBurst(10000, 1000);
    const QHostAddress server127(QStringLiteral("127.0.0.1"));
    for (auto _ : state) {
        for (const QByteArray &datagram : burst)
            udp.handleDatagram(datagram, server127);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(burst.size()));
    state.counters["events_per_second"] =
        benchmark::Counter(double(state.iterations()) * double(burst.size()), benchmark::Counter::kIsRate);
    state.counters["busy_rows_at_end"] = calls.table().count();
    // Nothing turns the event loop between the last datagram and this check, so both subscribers
    // have to be called from within handleDatagram: one iteration must give 10,000 * 2 = 20,000
    // calls.
    if (consoleEvents != quint64(state.iterations()) * burst.size() * 2)
        state.SkipWithError("events were lost on the way to the consoles");
}
BENCHMARK(BM_PhoneEventBurst)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv);
}
