// Loading the central contact base of a large installation (100,000 contacts)
// with FillContacts, against isql-fb reading the same rows from the same
// embedded database, side by side.

#include "db/DbReconnectGate.h"
#include "db/InterfaceDB.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "QtBenchmark.h"

#include <QFile>
#include <QThread>

namespace {

// Times two readers of one generated database in turn, five rounds each, and reports mean times,
// their ratio and memory use. main has the database built in a temporary directory before the
// benchmarks run, and g_database carries its path to both readers. kColumns is shared by both, so
// a column added here changes both sides alike. Elapsed times are returned to the benchmark loop,
// while memory figures reach the counters through globals.
const QString kColumns = QStringLiteral("idContactPriv, Company, JobPosition, Name, FirstName, Phone, Home, Mobile, "
                                        "Mail, www, Address, City, PostCode, nGroupId");

// Held by pointer so that main can remove the directory and the database in it before returning.
QTemporaryDir *g_dir = nullptr;
QString g_database;

bool createLargeDatabase()
{
    g_dir = new QTemporaryDir;
    g_database = g_dir->filePath(QStringLiteral("large.fdb"));
    QProcess create;
    create.setProcessChannelMode(QProcess::ForwardedChannels);
    create.start(QStringLiteral(OSTREL_SOURCE_DIR "/tools/db/create-database.sh"),
                 {g_database, QStringLiteral("large")});
    // Five minutes at most; a script that cannot start, overruns or exits non-zero counts as
    // failure.
    return create.waitForFinished(300000) && create.exitCode() == 0;
}

// A process's memory from /proc: "VmHWM" is its peak, "VmRSS" its present size.
double megabytes(qint64 pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field)) + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Highest value over all rounds, not the last round's.
double g_isqlPeak = 0;

double runIsql()
{
    QProcess isql;
    isql.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    isql.start(QStringLiteral("isql-fb"),
               {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8"), g_database});
    isql.waitForStarted();
    isql.write(QStringLiteral("SELECT %1 FROM ContactPriv WHERE CTIusers_nUserID = 0;\n").arg(kColumns).toUtf8());
    // End of input makes isql-fb exit after the statement; without it the loop below would keep
    // waiting.
    isql.closeWriteChannel();
    // Its peak is read while it runs.
    const qint64 pid = isql.processId();
    // Sampled about every 5 ms, so growth just before exit can be missed. A reading of 0 from a
    // process already gone cannot lower the maximum.
    while (!isql.waitForFinished(5))
        g_isqlPeak = qMax(g_isqlPeak, megabytes(pid, "VmHWM:"));
    return double(timer.nsecsElapsed()) / 1e6;
}

double g_contactsMegabytes = 0;

double runFillContacts(size_t &rows)
{
    const double before = megabytes(QCoreApplication::applicationPid(), "VmRSS:");
    InterfaceDB db;
    db.SetConnectionParams(DatabaseAddress::embedded(g_database));
    std::vector<S_CONTACT> contacts;
    QElapsedTimer timer;
    timer.start();
    db.WyswietlBazeDB(QStringLiteral("ContactPriv"), kColumns, contacts, QStringLiteral("CTIusers_nUserID"),
                      QStringLiteral("0"));
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    rows = contacts.size();
    // Read while contacts and db are still alive, so the difference covers both; each round
    // overwrites the last.
    g_contactsMegabytes = megabytes(QCoreApplication::applicationPid(), "VmRSS:") - before;
    return elapsed;
}

void BM_FillContactsAgainstIsql(benchmark::State &state)
{
    double fillTotal = 0;
    double isqlTotal = 0;
    size_t rows = 0;
    for (auto _ : state) {
        fillTotal += runFillContacts(rows);
        isqlTotal += runIsql();
    }
    const double n = double(state.iterations());
    state.counters["contacts"] = double(rows);
    state.counters["fill_ms"] = fillTotal / n;
    state.counters["isql_ms"] = isqlTotal / n;
    // Above 1 means FillContacts took longer than isql-fb.
    state.counters["ratio_fill_to_isql"] = fillTotal / isqlTotal;
    state.counters["peak_MB_client"] = megabytes(QCoreApplication::applicationPid(), "VmHWM:");
    state.counters["contacts_MB"] = g_contactsMegabytes;
    state.counters["peak_MB_isql"] = g_isqlPeak;
    if (rows != 100000)
        state.SkipWithError("the large data set did not load");
}
BENCHMARK(BM_FillContactsAgainstIsql)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    const int result = runQtBenchmarks(argc, argv, [] {
        DbReconnectGate::instance();
        if (createLargeDatabase())
            return true;
        fprintf(stderr, "bench_fillcontacts: could not create the large database\n");
        return false;
    });
    delete g_dir;
    return result;
}
