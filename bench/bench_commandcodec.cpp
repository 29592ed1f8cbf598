// The field codec on SMS-sized commands: split and join of a command of nine
// fields with a 160-character text holding separators and escapes. Reports
// fields per second for each direction (one core).

#include "link/CommandParserGenerator.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QList>

namespace {

using Codec = CommandParserGenerator;

QList<QByteArray> smsFields()
{
    QByteArray text;
    while (text.size() < 160)
        text += "Spotkanie o 10:00 & sala 2\\B; prosze potwierdzic. ";
    text.truncate(160);
    return {"!SMS", "ADD", "1234", "2", "0601234567", "2026-12-14 10:15:00", "1", "0", text};
}

void split(benchmark::State &state)
{
    const QByteArray command = Codec::join(smsFields());
    qint64 fields = 0;
    for (auto _ : state) {
        const QList<QByteArray> out = Codec::split(command);
        benchmark::DoNotOptimize(out.constData());
        fields += out.size();
    }
    state.counters["fields_per_s"] = benchmark::Counter(double(fields), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(state.iterations() * command.size());
}

void join(benchmark::State &state)
{
    const QList<QByteArray> input = smsFields();
    qint64 fields = 0;
    for (auto _ : state) {
        const QByteArray out = Codec::join(input);
        benchmark::DoNotOptimize(out.constData());
        fields += input.size();
    }
    state.counters["fields_per_s"] = benchmark::Counter(double(fields), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(split);
BENCHMARK(join);
BENCHMARK_MAIN();
