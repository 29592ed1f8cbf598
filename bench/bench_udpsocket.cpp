// Telephone events (DZ, PT, OT) sent from another socket on loopback into the
// client's own UDP channel, as the server sends them: the rate the client keeps
// up with and the share of datagrams lost. bench_phoneevents measures the
// dispatcher alone, without the socket.

#include "core/Klient.h"
#include "foundation/DiagnosticLog.h"
#include "link/CtiLink.h"
#include "link/OwnPhonesModel.h"
#include "link/UdpChannel.h"
#include "telephony/CallEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include "QtBenchmark.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kEvents = 100'000;
constexpr int kTelephones = 1000;
// Datagrams handed to the kernel in one sendmmsg call. Pacing works on whole batches too, so a
// batch leaves as one small burst.
constexpr unsigned kBatch = 32;

// Event i takes code i % 3 and a telephone that moves on by one every three events: events 0, 1
// and 2 go to 1000, 1085 and 1170. The list is only read once it is built, so the sending thread
// needs no lock on it.
std::vector<QByteArray> makeEvents()
{
    static const char *const codes[] = {"!DZ&", "!PT&", "!OT&"};
    std::vector<QByteArray> events;
    events.reserve(kEvents);
    for (int i = 0; i < kEvents; ++i) {
        const int phone = 1000 + (i / 3 + (i % 3) * 85) % kTelephones;
        events.push_back(QByteArray(codes[i % 3]) + QByteArray::number(phone) + "&\r\n");
    }
    return events;
}

// A client logged in to a listening socket on loopback, its UDP channel on a free port.
struct LoggedInClient
{
    QTcpServer server;
    QTemporaryDir settings;
    // Declared after the server and the settings folder, so it is destroyed before them and never
    // outlives either.
    std::unique_ptr<Klient> klient;
    quint16 udpPort = 0;
    // Raised by the slot connected in start(), on the thread that turns the event loop. The
    // sending thread does not touch it, so it need not be atomic.
    quint64 received = 0;

    bool start()
    {
        DiagnosticLog::instance().setOn(false);
        server.listen(QHostAddress::LocalHost, 0);
        qputenv("OSTREL_SETTINGS_DIR", settings.path().toLocal8Bit());
        klient = std::make_unique<Klient>();
        CtiLink &link = klient->link();
        link.setServerAddress(QStringLiteral("127.0.0.1"));
        link.setServerPort(server.serverPort());
        link.GuzikPolaczClick();
        QElapsedTimer wait;
        wait.start();
        while (link.state() != LinkState::PODLACZONY && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        link.setLinkState(LinkState::ZALOGOWANY);
        klient->ownPhones().setPhones({{QStringLiteral("1001"), QString()}}, QString());
        QObject::connect(&klient->calls(), &CallEvents::telephoneStateChanged, [this] { ++received; });

        // Binding to port 0 lets the system pick a free port. The probe is closed before setup()
        // because the client's own socket has to bind that same number.
        QUdpSocket probe;
        probe.bind(QHostAddress::LocalHost, 0);
        udpPort = probe.localPort();
        probe.close();
        return link.state() == LinkState::ZALOGOWANY && klient->udp().setup(QStringLiteral("127.0.0.1"), udpPort);
    }
};

// What the sending thread is doing.
enum class Sending { Running, Done, Failed };

// Sends every event to the port, in batches, at `rate` events a second (0: as
// fast as the sending socket goes).
void sendEvents(const std::vector<QByteArray> &events, quint16 port, int rate, std::atomic<Sending> &sending)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0) {
        if (fd >= 0)
            ::close(fd);
        sending = Sending::Failed;
        return;
    }

    const auto start = std::chrono::steady_clock::now();
    std::vector<mmsghdr> messages(kBatch);
    std::vector<iovec> parts(kBatch);
    for (size_t first = 0; first < events.size(); first += kBatch) {
        const unsigned count = unsigned(std::min<size_t>(kBatch, events.size() - first));
        for (unsigned i = 0; i < count; ++i) {
            const QByteArray &event = events[first + i];
            // iov_base is not a const pointer, but sending only reads through it. The bytes stay
            // in the events list, which therefore has to outlive the thread.
            parts[i] = {const_cast<char *>(event.constData()), size_t(event.size())};
            messages[i] = {};
            messages[i].msg_hdr.msg_iov = &parts[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
        if (rate > 0) {
            // Due times count from the common start, not from the previous batch, so a late batch
            // does not delay the ones after it. At 200,000 events a second the batch at index 32
            // is due after 160 microseconds. The wait yields in a loop, as a sleep could overshoot
            // such short gaps.
            const auto due = start + std::chrono::nanoseconds(1'000'000'000LL * qint64(first) / rate);
            while (std::chrono::steady_clock::now() < due)
                std::this_thread::yield();
        }
        // sendmmsg may take fewer messages than offered, so the loop goes on from the first one
        // not taken. On an error the rest of the batch is dropped and ends up in the lost share.
        for (unsigned sent = 0; sent < count;) {
            const int n = ::sendmmsg(fd, messages.data() + sent, count - sent, 0);
            if (n <= 0)
                break;
            sent += unsigned(n);
        }
    }
    ::close(fd);
    sending = Sending::Done;
}

void BM_PhoneEventsThroughSocket(benchmark::State &state)
{
    LoggedInClient client;
    if (!client.start()) {
        state.SkipWithError("the client did not log in or bind its UDP port");
        return;
    }
    const std::vector<QByteArray> events = makeEvents();
    const int rate = int(state.range(0));
    quint64 sentTotal = 0;
    quint64 receivedTotal = 0;
    double seconds = 0;
    for (auto _ : state) {
        const quint64 before = client.received;
        std::atomic<Sending> sending = Sending::Running;
        QElapsedTimer clock;
        clock.start();
        std::thread sender(sendEvents, std::cref(events), client.udpPort, rate, std::ref(sending));
        // Until the sender is done and nothing more arrives for 50 ms.
        qint64 lastArrival = 0;
        quint64 seen = before;
        // Both conditions are needed: a pause in arrivals must not end the wait while the sender
        // still runs, and datagrams may still sit in the socket's buffer after it is done.
        while (sending == Sending::Running || clock.elapsed() - lastArrival < 50) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (client.received != seen) {
                seen = client.received;
                lastArrival = clock.elapsed();
            }
        }
        sender.join();
        if (sending == Sending::Failed) {
            state.SkipWithError("no socket to send from");
            return;
        }
        // The time ends at the last arrival, so the 50 ms of silence that end the wait are not
        // counted. The floor of 1 ms keeps the time above zero when nothing arrives.
        const double taken = double(qMax<qint64>(lastArrival, 1)) / 1000.0;
        state.SetIterationTime(taken);
        seconds += taken;
        sentTotal += events.size();
        receivedTotal += client.received - before;
    }
    state.counters["events_per_second"] = double(receivedTotal) / seconds;
    // Every event of the list counts as sent: with 5 iterations of 100,000 events and 495,000
    // received, the share is 0.01.
    state.counters["lost_share"] = double(sentTotal - receivedTotal) / double(sentTotal);
}
// 0: the sender as fast as it goes; 200,000 events a second.
BENCHMARK(BM_PhoneEventsThroughSocket)
    ->Arg(0)
    ->Arg(200'000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv);
}
