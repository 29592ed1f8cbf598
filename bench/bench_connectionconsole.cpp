// 100,000 telephone events for a dispatcher with 20 own telephones: calls rung,
// answered, missed, made, passed on and held on every telephone at once, among the
// hook events of the exchange's other telephones. Measured into the connection
// console's model (its entry points, as the call events feed it), and the whole
// road the program takes: the call events' handlers and the UDP dispatcher.

#include "consoles/KonsolaPolaczenController.h"
#include "core/Klient.h"
#include "foundation/ClientKeys.h"
#include "foundation/DiagnosticLog.h"
#include "foundation/Settings.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"
#include "link/OwnPhonesModel.h"
#include "link/UdpChannel.h"
#include "telephony/CallEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "QtBenchmark.h"

namespace {

constexpr int kTelephones = 20;
constexpr int kEvents = 100000;

// One exchange event: DW, DM, ST, or a hook event (PT off hook, OT on hook, DZ ringing).
struct Event
{
    enum Kind { DW, DM, ST, PT, OT, DZ };
    Event(Kind kind, QString a, QString b = {}, QString c = {}, QString d = {})
        : kind(kind)
        , a(std::move(a))
        , b(std::move(b))
        , c(std::move(c))
        , d(std::move(d))
    {
    }
    Kind kind;
    QString a, b, c, d;
};

QString own(int phone)
{
    return QString::number(101 + phone);
}

// The calls of one telephone, in turn: an outside call answered, a colleague's
// call missed, a call made and answered, an outside call passed on to it, a
// colleague's call held and taken back; each among a colleague's hook events.
std::vector<Event> callsOf(int phone, int call)
{
    const QString p = own(phone);
    const QString outside = QStringLiteral("0226%1").arg(100000 + phone * 1000 + call % 1000);
    const QString colleague = QString::number(300 + (phone * 7 + call) % 600);
    switch (call % 5) {
    case 0: return {{Event::DM, "1", outside, p, {}}, {Event::DZ, p}, {Event::PT, p}, {Event::OT, p}};
    case 1: return {{Event::DW, colleague, p, {}}, {Event::DZ, p}, {Event::OT, colleague}, {Event::OT, p}};
    case 2: return {{Event::PT, p}, {Event::DW, p, colleague, {}}, {Event::PT, colleague}, {Event::OT, p}};
    case 3: return {{Event::DM, "2", outside, p, colleague}, {Event::PT, p}, {Event::OT, colleague}, {Event::OT, p}};
    default:
        return {{Event::DW, colleague, p, {}}, {Event::PT, p}, {Event::PT, colleague}, {Event::ST, p}, {Event::OT, p}};
    }
}

// Every telephone's calls interleaved, so that calls go on on all of them at once.
std::vector<Event> makeEvents()
{
    std::vector<std::vector<Event>> perPhone(kTelephones);
    std::vector<int> made(kTelephones, 0);
    std::vector<Event> events;
    events.reserve(kEvents);
    while (int(events.size()) < kEvents) {
        for (int phone = 0; phone < kTelephones && int(events.size()) < kEvents; ++phone) {
            std::vector<Event> &queue = perPhone[size_t(phone)];
            if (queue.empty())
                queue = callsOf(phone, made[size_t(phone)]++);
            events.push_back(queue.front());
            queue.erase(queue.begin());
        }
    }
    return events;
}

// A client logged in to a silent server on 127.0.0.1, its console on, with 20 own telephones.
struct Dispatcher
{
    QTcpServer server;
    QTemporaryDir settings;
    std::unique_ptr<Klient> klient;

    Dispatcher()
    {
        DiagnosticLog::instance().setOn(false);
        server.listen(QHostAddress::LocalHost, 0);
        qputenv("OSTREL_SETTINGS_DIR", settings.path().toLocal8Bit());
        klient = std::make_unique<Klient>();
        klient->settings().set(Keys::EnableKonsPol, true);
        klient->settings().set(Keys::PowiadZdarz, false);
        CtiLink &link = klient->link();
        link.setServerAddress(QStringLiteral("127.0.0.1"));
        link.setServerPort(server.serverPort());
        link.GuzikPolaczClick();
        QElapsedTimer wait;
        wait.start();
        while (link.state() != LinkState::PODLACZONY && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        link.setLinkState(LinkState::ZALOGOWANY);
        std::vector<OwnPhonesModel::Phone> phones;
        phones.reserve(kTelephones);
        for (int phone = 0; phone < kTelephones; ++phone)
            phones.push_back({own(phone), QString()});
        klient->ownPhones().setPhones(std::move(phones), own(0));
        emit klient->session().ownPhonesLoaded();
    }
    // The next benchmark starts with a console of its own.
    ~Dispatcher()
    {
        klient.reset();
        KonsolaPolaczenController::destroyInstance();
    }
    KonsolaPolaczenController &console() { return klient->connectionConsole(); }
};

void report(benchmark::State &state, KonsolaPolaczenController &console)
{
    state.SetItemsProcessed(int64_t(state.iterations()) * kEvents);
    state.counters["events_per_second"] =
        benchmark::Counter(double(state.iterations()) * kEvents, benchmark::Counter::kIsRate);
    state.counters["history_calls_per_round"] = double(console.history().size()) / double(state.iterations());
    state.counters["answered_per_round"] = double(console.answeredCount()) / double(state.iterations());
    state.counters["missed_per_round"] = double(console.missedCount()) / double(state.iterations());
    if (console.phones().count() == kTelephones && console.answeredCount() > 0 && console.missedCount() > 0 &&
        console.history().size() > 0)
        return;
    const std::string why =
        QStringLiteral("the console did not follow the calls: %1 telephones, %2 answered, %3 missed")
            .arg(console.phones().count())
            .arg(console.answeredCount())
            .arg(console.missedCount())
            .toStdString();
    state.SkipWithError(why.c_str());
}

// The history keeps every call of the run, so the rounds are few.
constexpr int kRounds = 5;

void BM_ConsoleModel(benchmark::State &state)
{
    Dispatcher dispatcher;
    KonsolaPolaczenController &console = dispatcher.console();
    const std::vector<Event> events = makeEvents();
    for (auto _ : state) {
        for (const Event &e : events) {
            switch (e.kind) {
            case Event::DW: console.internalCall(e.a, e.b, e.c); break;
            case Event::DM: console.externalCall(e.a, e.b, e.c, e.d); break;
            case Event::ST: console.connected(e.a); break;
            case Event::PT: console.hookEvent(e.a, 1); break;
            case Event::OT: console.hookEvent(e.a, 0); break;
            case Event::DZ: console.hookEvent(e.a, 2); break;
            }
        }
    }
    report(state, console);
}
BENCHMARK(BM_ConsoleModel)->Unit(benchmark::kMillisecond)->Iterations(kRounds);

// The same events as the program receives them: the TCP commands' text into the
// call events' handlers, the hook events as datagrams into the UDP dispatcher.
void BM_ConsoleThroughCallEvents(benchmark::State &state)
{
    Dispatcher dispatcher;
    CallEvents &calls = dispatcher.klient->calls();
    UdpChannel &udp = dispatcher.klient->udp();
    const QHostAddress server(QStringLiteral("127.0.0.1"));
    std::vector<std::pair<Event::Kind, QByteArray>> wire;
    for (const Event &e : makeEvents()) {
        switch (e.kind) {
        case Event::DW: wire.emplace_back(e.kind, (e.a + u'&' + e.b + u'&' + e.c + u'\r').toLatin1()); break;
        case Event::DM:
            wire.emplace_back(e.kind, (e.a + u'&' + e.b + u'&' + e.c + u'&' + e.d + u'\r').toLatin1());
            break;
        case Event::ST: wire.emplace_back(e.kind, (e.a + QStringLiteral("&\r")).toLatin1()); break;
        case Event::PT: wire.emplace_back(e.kind, "!PT&" + e.a.toLatin1() + "&\r\n"); break;
        case Event::OT: wire.emplace_back(e.kind, "!OT&" + e.a.toLatin1() + "&\r\n"); break;
        case Event::DZ: wire.emplace_back(e.kind, "!DZ&" + e.a.toLatin1() + "&\r\n"); break;
        }
    }
    KonsolaPolaczenController &console = dispatcher.console();
    for (auto _ : state) {
        for (const auto &[kind, bytes] : wire) {
            const char *begin = bytes.constData();
            const char *end = begin + bytes.size();
            switch (kind) {
            case Event::DW: calls.DW(begin, end); break;
            case Event::DM: calls.DM(begin, end); break;
            case Event::ST: calls.ST(begin, end); break;
            default: udp.handleDatagram(bytes, server); break;
            }
        }
    }
    report(state, console);
}
BENCHMARK(BM_ConsoleThroughCallEvents)->Unit(benchmark::kMillisecond)->Iterations(kRounds);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv);
}
