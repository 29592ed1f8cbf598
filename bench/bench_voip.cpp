// The VoIP engine library against Debian's baresip, side by side, with sipp
// peers on 127.0.0.1: call set-up (dial to established), the CPU each spends in
// the same 30 seconds of an established call (a tone sent, echoed back by the
// callee and decoded) and registration with digest authentication (request to
// registered). Each measurement has two rows: ".../ours" (the engine's figures)
// and ".../baresip" (baresip's, the engine's again and their ratio, ours /
// baresip). The set-up times are taken in turns (engine, baresip, engine...)
// and the CPU over one window both calls share, so that the machine's load
// weighs on both alike. The calls come first: once the engine has an account,
// its calls go through the registrar.

#include "BaresipPeer.h"
#include "EnginePhone.h"
#include "SippPeer.h"
#include "VoipBenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "QtBenchmark.h"

namespace {

constexpr int kRegistrations = 20;
constexpr int kCalls = 10;
constexpr int kCallSeconds = 30;
constexpr int kWaitMs = 10000;
// A tone longer than the longest call: baresip's aufile stops at its end.
constexpr int kToneSeconds = kCallSeconds + 10;

// The peers every benchmark shares, made at first use: one engine per process
// (it is a singleton), one baresip, one registrar and one callee.
struct Lab
{
    QTemporaryDir folder;
    QString oursError;    // nothing can be measured
    QString baresipError; // only the engine's half can
    SippPeer registrar;
    SippPeer callee;
    QString calleeUri;
    quint16 registrarPort = 0;
    std::unique_ptr<EnginePhone> ours;
    std::unique_ptr<BaresipPeer> baresip;
};

Lab *g_lab = nullptr;

void setUp(Lab &lab)
{
    if (!lab.folder.isValid()) {
        lab.oursError = QStringLiteral("no temporary folder");
        return;
    }
    if (SippPeer::program().isEmpty()) {
        lab.oursError = QStringLiteral("sipp is not installed");
        return;
    }
    const QDir folder(lab.folder.path());
    const QString tone = folder.filePath(QStringLiteral("tone.wav"));
    if (!VoipBench::writeTone(tone, kToneSeconds)) {
        lab.oursError = QStringLiteral("the tone could not be written");
        return;
    }
    // The tests' registrar answers a challenge too late for baresip; this one
    // behaves the same without the gap (see its comment).
    const quint16 registrarPort = VoipBench::freeUdpPort();
    if (!lab.registrar.start(QStringLiteral(OSTREL_SOURCE_DIR "/tests/sip/registrar.xml"), registrarPort,
                             VoipBench::freeUdpPort(),
                             {QStringLiteral("-key"), QStringLiteral("user"), QStringLiteral("123"),
                              QStringLiteral("-key"), QStringLiteral("password"), QStringLiteral("secret")},
                             folder.filePath(QStringLiteral("registrar.log")))) {
        lab.oursError = lab.registrar.error();
        return;
    }
    // The callee's SDP sends each caller's RTP to its own media port, which
    // echoes it back: both sides send and receive a tone, and the engine's
    // stack, which ends a call after 30 s without RTP, keeps it.
    const quint16 calleePort = VoipBench::freeUdpPort();
    const quint16 echoPort = VoipBench::freeUdpPort();
    if (!lab.callee.start(
            QStringLiteral(OSTREL_SOURCE_DIR "/tests/sip/uas.xml"), calleePort, echoPort,
            {QStringLiteral("-rtp_echo"), QStringLiteral("-key"), QStringLiteral("rtpport"), QString::number(echoPort)},
            folder.filePath(QStringLiteral("callee.log")))) {
        lab.oursError = lab.callee.error();
        return;
    }
    lab.calleeUri = QStringLiteral("sip:200@127.0.0.1:%1").arg(calleePort);
    lab.registrarPort = registrarPort;
    // baresip first: the engine's sockets are inherited by processes started
    // after it.
    if (BaresipPeer::program().isEmpty()) {
        lab.baresipError = QStringLiteral("baresip is not installed: its half is skipped");
    } else {
        lab.baresip = std::make_unique<BaresipPeer>();
        if (!lab.baresip->start(folder.filePath(QStringLiteral("baresip")), VoipBench::freeUdpPort(), registrarPort,
                                tone))
            lab.baresipError = lab.baresip->error();
    }
    // The engine starts without an account: with one its calls would go to the
    // registrar, which answers nothing but REGISTER. The folder's final '/'
    // keeps the stack's files inside it.
    lab.ours = std::make_unique<EnginePhone>();
    if (!lab.ours->start(QStringLiteral(VOIP_ENGINE), VoipBench::freeUdpPort(),
                         folder.filePath(QStringLiteral("engine")) + QLatin1Char('/'), tone))
        lab.oursError = lab.ours->error();
}

Lab &lab()
{
    if (!g_lab) {
        g_lab = new Lab;
        // Stopped while the application still exists: the peers are QProcesses.
        qAddPostRoutine([] {
            delete g_lab;
            g_lab = nullptr;
        });
        setUp(*g_lab);
    }
    return *g_lab;
}

// One measurement's figures in seconds, the engine's and baresip's.
struct Samples
{
    std::vector<double> ours;
    std::vector<double> baresip;
    QString oursError;
    QString baresipError;
};

Samples startSamples()
{
    Samples samples;
    samples.oursError = lab().oursError;
    samples.baresipError = lab().oursError.isEmpty() ? lab().baresipError : lab().oursError;
    return samples;
}

// Calls measured once the engine has its account would go to the registrar:
// hence the calls' benchmarks come first.
void refuseRoutedCalls(Samples &samples)
{
    if (samples.oursError.isEmpty() && lab().ours->hasAccount())
        samples.oursError = QStringLiteral("the engine has an account: its calls would go to the registrar");
}

// Each side un-registers (untimed), then the registration is timed from the
// request to the registered notification or event; the sides take turns.
Samples measureRegistrations()
{
    Samples samples = startSamples();
    Lab &l = lab();
    // The engine's first registration, untimed like baresip's at its start.
    if (samples.oursError.isEmpty() && !l.ours->hasAccount() && !l.ours->addAccount(l.registrarPort))
        samples.oursError = l.ours->error();
    for (int i = 0; i < kRegistrations && samples.oursError.isEmpty(); ++i) {
        double seconds = l.ours->unregister(kWaitMs) < 0 ? -1 : l.ours->registerAgain(kWaitMs);
        if (seconds < 0)
            samples.oursError = l.ours->error();
        else
            samples.ours.push_back(seconds);
        if (!samples.baresipError.isEmpty())
            continue;
        seconds = l.baresip->unregister(kWaitMs) < 0 ? -1 : l.baresip->registerAgain(kWaitMs);
        if (seconds < 0)
            samples.baresipError = l.baresip->error();
        else
            samples.baresip.push_back(seconds);
    }
    return samples;
}

// Each side calls the callee, timed from the dial to the established call, and
// hangs up (untimed); the sides take turns.
Samples measureCalls()
{
    Samples samples = startSamples();
    refuseRoutedCalls(samples);
    Lab &l = lab();
    for (int i = 0; i < kCalls && samples.oursError.isEmpty(); ++i) {
        double seconds = l.ours->call(l.calleeUri, kWaitMs);
        if (seconds < 0 || l.ours->hangUp(kWaitMs) < 0)
            samples.oursError = l.ours->error();
        else
            samples.ours.push_back(seconds);
        // The stacks release the call after the notification.
        VoipBench::pause(50);
        if (!samples.baresipError.isEmpty())
            continue;
        seconds = l.baresip->call(l.calleeUri, kWaitMs);
        if (seconds < 0 || l.baresip->hangUp(kWaitMs) < 0)
            samples.baresipError = l.baresip->error();
        else
            samples.baresip.push_back(seconds);
        VoipBench::pause(50);
    }
    return samples;
}

// Both sides call the callee at once and send the tone; their CPU time is
// taken over the same 30 seconds, from a second after both calls are up (the
// set-up is the other benchmark's).
Samples measureCallCpu()
{
    Samples samples = startSamples();
    refuseRoutedCalls(samples);
    if (!samples.oursError.isEmpty())
        return samples;
    Lab &l = lab();
    const bool withBaresip = samples.baresipError.isEmpty();
    if (l.ours->call(l.calleeUri, kWaitMs) < 0) {
        samples.oursError = l.ours->error();
        return samples;
    }
    if (withBaresip && l.baresip->call(l.calleeUri, kWaitMs) < 0)
        samples.baresipError = l.baresip->error();
    const bool bothUp = withBaresip && samples.baresipError.isEmpty();
    VoipBench::pause(1000);
    const double ours = VoipBench::ownCpuSeconds();
    const double theirs = bothUp ? l.baresip->cpuSeconds() : 0;
    VoipBench::pause(kCallSeconds * 1000);
    samples.ours.push_back(VoipBench::ownCpuSeconds() - ours);
    if (bothUp)
        samples.baresip.push_back(l.baresip->cpuSeconds() - theirs);
    // A call that ended within the window would make its figure meaningless.
    if (!l.ours->inCall())
        samples.oursError = QStringLiteral("the engine's call ended within the window");
    if (bothUp && !l.baresip->inCall())
        samples.baresipError = QStringLiteral("baresip's call ended within the window");
    if (l.ours->hangUp(kWaitMs) < 0 && samples.oursError.isEmpty())
        samples.oursError = l.ours->error();
    if (bothUp && l.baresip->hangUp(kWaitMs) < 0 && samples.baresipError.isEmpty())
        samples.baresipError = l.baresip->error();
    return samples;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

enum class Side { Ours, Baresip };

// A row replays its side's samples as the iteration times (the Time column is
// their mean); the counters are medians in milliseconds.
void report(benchmark::State &state, const Samples &samples, Side side, const char *label)
{
    const bool baresipRow = side == Side::Baresip;
    const QString &error = baresipRow ? samples.baresipError : samples.oursError;
    const std::vector<double> &own = baresipRow ? samples.baresip : samples.ours;
    if (!error.isEmpty() || own.empty()) {
        // The peers' logs stay for a look at what went wrong.
        lab().folder.setAutoRemove(false);
        const QString text = (error.isEmpty() ? QStringLiteral("no samples") : error) +
                             QStringLiteral(" (logs in %1)").arg(lab().folder.path());
        state.SkipWithError(qPrintable(text));
        return;
    }
    size_t next = 0;
    for (auto _ : state)
        state.SetIterationTime(own[next++ % own.size()]);
    const double ours = median(samples.ours) * 1000;
    if (!samples.ours.empty())
        state.counters["ours_ms"] = ours;
    if (baresipRow) {
        const double theirs = median(samples.baresip) * 1000;
        state.counters["baresip_ms"] = theirs;
        if (!samples.ours.empty() && theirs > 0)
            state.counters["ratio"] = ours / theirs;
    }
    state.SetLabel(label);
}

void BM_CallSetUp(benchmark::State &state, Side side)
{
    static const Samples samples = measureCalls();
    report(state, samples, side, "dial to established (sipp answers at once); counters: medians");
}
BENCHMARK_CAPTURE(BM_CallSetUp, ours, Side::Ours)->UseManualTime()->Iterations(kCalls)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CallSetUp, baresip, Side::Baresip)
    ->UseManualTime()
    ->Iterations(kCalls)
    ->Unit(benchmark::kMillisecond);

// The Time column and the counters: CPU milliseconds spent in the window.
void BM_CallCpu30s(benchmark::State &state, Side side)
{
    static const Samples samples = measureCallCpu();
    report(state, samples, side, "CPU ms (user+system, all threads) in 30 s of an established G.711 call");
}
BENCHMARK_CAPTURE(BM_CallCpu30s, ours, Side::Ours)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CallCpu30s, baresip, Side::Baresip)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Registration(benchmark::State &state, Side side)
{
    static const Samples samples = measureRegistrations();
    report(state, samples, side, "request to registered, digest challenge answered; counters: medians");
}
BENCHMARK_CAPTURE(BM_Registration, ours, Side::Ours)
    ->UseManualTime()
    ->Iterations(kRegistrations)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Registration, baresip, Side::Baresip)
    ->UseManualTime()
    ->Iterations(kRegistrations)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv);
}
