// A long call history (1,000,000 incoming calls over 2,000 users, a tenth of them
// the first user's): the newest page and the 200th page of one user as the
// history tab reads them, side by side with isql-fb running the same statement
// on the same file.

#include "db/CallHistoryDB.h"
#include "db/DbReconnectGate.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "BenchDatabase.h"
#include "QtBenchmark.h"

namespace {

QTemporaryDir *g_dir = nullptr;
QString g_database;

bool prepare()
{
    g_dir = new QTemporaryDir;
    g_database = g_dir->filePath(QStringLiteral("history.fdb"));
    return BenchDatabase::create(g_database, QStringLiteral("history"));
}

// isql-fb running the page's statement: the whole run, and the statement's own
// time as isql reports it.
std::pair<double, double> isqlPage(quint32 page)
{
    return BenchDatabase::isqlTimes(g_database,
                                    QStringLiteral("SELECT FIRST 15 SKIP %1 SDATE,STIME, NID, nLength,SNUMBER FROM "
                                                   "historyIn WHERE NUSERID = '1' ORDER BY nID DESC;\n")
                                        .arg(quint64(page) * CallHistoryDB::kPageSize)
                                        .toUtf8());
}

void BM_HistoryPage(benchmark::State &state)
{
    // Paging reads through the attachment the history keeps while the user is
    // logged in; the first page after a login also attaches (reported apart).
    const auto page = quint32(state.range(0));
    std::vector<CallRecord> calls;
    QElapsedTimer clock;
    {
        CallHistoryDB reader(DatabaseAddress::embedded(g_database));
        clock.start();
        for (auto _ : state) {
            if (reader.ReadPage(CallHistoryDB::Direction::Incoming, QStringLiteral("1"), page, calls) != 0) {
                state.SkipWithError("the page could not be read");
                return;
            }
            benchmark::DoNotOptimize(calls.data());
        }
    }
    const double ours = double(clock.nsecsElapsed()) / 1e6 / double(state.iterations());
    if (calls.size() != size_t(CallHistoryDB::kPageSize)) {
        state.SkipWithError("the page is not full");
        return;
    }
    constexpr int kRuns = 3;
    double attached = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer once;
        once.start();
        CallHistoryDB(DatabaseAddress::embedded(g_database))
            .ReadPage(CallHistoryDB::Direction::Incoming, QStringLiteral("1"), page, calls);
        attached += double(once.nsecsElapsed()) / 1e6 / kRuns;
    }
    // The same statement through isql-fb (the embedded engine lets one process
    // at a time have the file), after one run that warms the file's pages.
    isqlPage(page);
    double whole = 0;
    double statement = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto [w, s] = isqlPage(page);
        whole += w / kRuns;
        statement += s / kRuns;
    }
    state.counters["page_ms"] = ours;
    state.counters["with_attach_ms"] = attached;
    state.counters["isql_run_ms"] = whole;
    state.counters["isql_statement_ms"] = statement;
    state.counters["ratio_to_isql_statement"] = statement > 0 ? ours / statement : -1;
    state.SetLabel(page == 0 ? "newest page" : "page " + std::to_string(page + 1));
}
BENCHMARK(BM_HistoryPage)->Arg(0)->Arg(199)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const int result = runQtBenchmarks(argc, argv, [] {
        DbReconnectGate::instance();
        if (prepare())
            return true;
        std::fprintf(stderr, "bench_history: could not prepare the history\n");
        return false;
    });
    delete g_dir;
    return result;
}
