// Throughput of the receive loop: a block of 10,000 mixed commands and tokens,
// accepting handlers, logging off. Reports commands per second and the heap
// allocations made per read event.

#include "core/Klient.h"
#include "foundation/DiagnosticLog.h"
#include "foundation/InfoTree.h"
#include "link/CtiLink.h"
#include "link/CtiProtocol.h"
#include "link/CtiTransport.h"
#include "link/LinkCounters.h"
#include "link/LinkStateMachine.h"
#include "link/OwnPhonesModel.h"
#include "link/UdpChannel.h"
#include "telephony/CallEvents.h"

#include <benchmark/benchmark.h>

#include "QtBenchmark.h"

#include <QTemporaryDir>

#include <cstdlib>

// Counts malloc-family calls while `g_counting` is set (glibc: the program's
// definitions take the place of the library's).
// NOLINTBEGIN(bugprone-reserved-identifier): glibc's own allocator entry points.
extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
}
// NOLINTEND(bugprone-reserved-identifier)
namespace {
bool g_counting = false;
size_t g_allocations = 0;
} // namespace
extern "C" void *malloc(size_t size)
{
    if (g_counting)
        ++g_allocations;
    return __libc_malloc(size);
}
extern "C" void *calloc(size_t count, size_t size)
{
    if (g_counting)
        ++g_allocations;
    return __libc_calloc(count, size);
}
extern "C" void *realloc(void *pointer, size_t size)
{
    if (g_counting)
        ++g_allocations;
    return __libc_realloc(pointer, size);
}

namespace {

// Hands out the same block on every read event and swallows the replies.
class MemoryTransport : public CtiTransport
{
public:
    explicit MemoryTransport(QByteArray block)
        : m_block(std::move(block))
    {
    }
    // The block arrives again for the next read event.
    void arrive() { m_waiting = true; }
    qint64 bytesWaiting() const override { return m_waiting ? m_block.size() : 0; }
    QByteArray takeAll() override
    {
        m_waiting = false;
        return QByteArray(m_block.constData(), m_block.size());
    }
    qint64 send(const char *, qint64 length) override
    {
        m_sent += length;
        return length;
    }
    void waitForRoom(int) override {}
    QString peerAddress() const override { return {}; }
    quint16 peerPort() const override { return 0; }
    QString localAddress() const override { return {}; }
    quint16 localPort() const override { return 0; }
    bool isConnected() const override { return true; }
    qint64 sent() const { return m_sent; }

private:
    QByteArray m_block;
    qint64 m_sent = 0;
    bool m_waiting = false;
};

struct MixedBlock
{
    QByteArray bytes;
    int commands = 0;
};

MixedBlock makeBlock(int items)
{
    static const char *const pieces[] = {
        "OK",
        "!DW&101&502&Jan Kowalski\r\n",
        "!DM&2&0601234567&101&\r\n",
        "!ST&101&0601234567\r\n",
        "!RW&101&0601234567\r\n",
        "!ZJ&101&1&\r\n",
        "!KO&Komunikat serwera\r\n",
        "!WI&5&7&12:00&Tekst\r\nwiadomości\xFF",
        "!GWW&\r\n",
        "!VM&UPD&3\r\n",
    };
    MixedBlock block;
    for (int i = 0; i < items; ++i) {
        const char *piece = pieces[i % std::size(pieces)];
        block.bytes.append(piece);
        if (piece[0] == '!')
            ++block.commands;
    }
    return block;
}

void BM_ReceiveLoop(benchmark::State &state)
{
    DiagnosticLog::instance().setOn(false);
    const MixedBlock block = makeBlock(10000);

    LinkStateMachine linkState;
    LinkCounters counters;
    CtiProtocol protocol(linkState, counters);
    MemoryTransport transport(block.bytes);
    protocol.setTransport(&transport);
    const auto accept = [](CtiCommand &) { return 0; };
    for (CommandCode code : {CommandCode::WI, CommandCode::DW, CommandCode::DM, CommandCode::RW, CommandCode::KO,
                             CommandCode::ZJ, CommandCode::ST, CommandCode::VM})
        protocol.setHandler(code, accept);
    linkState.setLinkState(LinkState::ZALOGOWANY);

    size_t allocations = 0;
    for (auto _ : state) {
        transport.arrive();
        g_allocations = 0;
        g_counting = true;
        protocol.klientRead();
        g_counting = false;
        allocations += g_allocations;
    }
    const auto events = double(state.iterations());
    state.SetItemsProcessed(int64_t(state.iterations()) * block.commands);
    state.counters["commands_per_block"] = block.commands;
    state.counters["allocations_per_read_event"] = double(allocations) / events;
    state.counters["commands_per_second"] =
        benchmark::Counter(double(block.commands) * events, benchmark::Counter::kIsRate);
    if (counters.value(LinkCounters::Service) != 0)
        state.SkipWithError("a command was refused");
}
BENCHMARK(BM_ReceiveLoop)->Unit(benchmark::kMicrosecond);

// A block of n commands, each read by the real call-event handler: the time per
// command must not grow with the block (each handler reads only its own command).
void BM_LongBlockOfEndOfCall(benchmark::State &state)
{
    DiagnosticLog::instance().setOn(false);
    const int commands = int(state.range(0));
    QByteArray bytes;
    for (int i = 0; i < commands; ++i)
        bytes += "!RW&x\r\n";

    QTemporaryDir settings;
    qputenv("OSTREL_SETTINGS_DIR", settings.path().toLocal8Bit());
    Klient klient;
    CtiLink &link = klient.link();
    MemoryTransport transport(bytes);
    link.protocol().setTransport(&transport);
    link.setLinkState(LinkState::ZALOGOWANY);
    for (auto _ : state) {
        transport.arrive();
        link.protocol().klientRead();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * commands);
    state.SetComplexityN(commands);
    if (link.counters().value(LinkCounters::Service) != 0)
        state.SkipWithError("a command was refused");
}
BENCHMARK(BM_LongBlockOfEndOfCall)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// 100 KB of bytes that start no frame, with the log on (in memory): one log line
// per run of such bytes, not one per byte.
void BM_NoiseBlockLogged(benchmark::State &state)
{
    DiagnosticLog::instance().setFileOn(false);
    DiagnosticLog::instance().setOn(true);
    LinkStateMachine linkState;
    LinkCounters counters;
    CtiProtocol protocol(linkState, counters);
    MemoryTransport transport(QByteArray(100 * 1024, 'x'));
    protocol.setTransport(&transport);
    qint64 lines = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&DiagnosticLog::instance(), &QAbstractItemModel::rowsInserted, [&lines] { ++lines; });
    for (auto _ : state) {
        linkState.setLinkState(LinkState::ZALOGOWANY);
        transport.arrive();
        protocol.klientRead();
    }
    DiagnosticLog::instance().setOn(false);
    QObject::disconnect(counting);
    state.SetBytesProcessed(int64_t(state.iterations()) * 100 * 1024);
    state.counters["log_lines_per_block"] = double(lines) / double(state.iterations());
}
BENCHMARK(BM_NoiseBlockLogged)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv);
}
