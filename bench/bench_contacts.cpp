// The central base of a large installation (100,000 contacts): one filter
// keystroke, in the base alone and through the list's model and a table view
// painted offscreen, the name of a number present and absent, and loading the
// base against isql-fb reading the same rows.

#include "consoles/UsersDirectory.h"
#include "contacts/ContactBase.h"
#include "contacts/ContactBaseLoader.h"
#include "contacts/ContactBases.h"
#include "contacts/ContactListModel.h"
#include "contacts/ContactListView.h"
#include "contacts/NumberNames.h"
#include "db/DbReconnectGate.h"
#include "db/ServiceContactsDB.h"
#include "foundation/InfoTree.h"
#include "link/CtiLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

#include "QtBenchmark.h"

namespace {

QTemporaryDir *g_dir = nullptr;
QString g_database;
ContactBase *g_central = nullptr;

bool prepare()
{
    g_dir = new QTemporaryDir;
    g_database = g_dir->filePath(QStringLiteral("large.fdb"));
    QProcess create;
    create.setProcessChannelMode(QProcess::ForwardedChannels);
    create.start(QStringLiteral(OSTREL_SOURCE_DIR "/tools/db/create-database.sh"),
                 {g_database, QStringLiteral("large")});
    if (!create.waitForFinished(300000) || create.exitCode() != 0)
        return false;
    g_central = new ContactBase(QStringLiteral("0"));
    return ContactBaseLoader::load(*g_central, DatabaseAddress::embedded(g_database)) == 0;
}

void BM_FilterKeystroke(benchmark::State &state)
{
    // The user types "kwia": each keystroke filters the whole base again.
    const QStringList typed{QStringLiteral("k"), QStringLiteral("kw"), QStringLiteral("kwi"), QStringLiteral("kwia")};
    int i = 0;
    for (auto _ : state) {
        g_central->setFilter(typed[i++ % typed.size()]);
        benchmark::DoNotOptimize(g_central->rowCount());
    }
    state.counters["contacts"] = double(g_central->size());
    g_central->setFilter(QStringLiteral("kwia"));
    state.counters["shown_after_kwia"] = double(g_central->rowCount());
    g_central->setFilter(QString());
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

void BM_FilterKeystrokeThroughView(benchmark::State &state)
{
    // As the user sees it: each key of "kwia" filters through the model, and the
    // event loop's next turn lays the contact tab's list out and paints it; then
    // the field is cleared. The time is that of the slowest key of each word typed.
    ContactListModel model(*g_central, false);
    ContactListView view;
    view.setModel(&model);
    view.resize(1000, 700);
    view.show();
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    const QStringList typed{QStringLiteral("k"), QStringLiteral("kw"), QStringLiteral("kwi"), QStringLiteral("kwia"),
                            QString()};
    std::vector<std::vector<double>> perKey(size_t(typed.size()));
    for (auto _ : state) {
        double worst = 0;
        for (qsizetype key = 0; key < typed.size(); ++key) {
            const int paintsBefore = counter.paints;
            QElapsedTimer clock;
            clock.start();
            model.setFilter(typed[key]);
            QCoreApplication::processEvents();
            const double seconds = double(clock.nsecsElapsed()) / 1e9;
            if (counter.paints == paintsBefore) {
                state.SkipWithError("the list was not painted after a keystroke");
                return;
            }
            worst = std::max(worst, seconds);
            perKey[size_t(key)].push_back(seconds);
        }
        state.SetIterationTime(worst);
    }
    // Per key its median time, so that one key stalled by another process does
    // not stand for the key; the slowest key's 95th percentile shows the stalls.
    const auto percentile = [](std::vector<double> times, double share) {
        std::sort(times.begin(), times.end());
        return times.empty() ? 0.0 : times[std::min(times.size() - 1, size_t(share * double(times.size())))] * 1000;
    };
    size_t slowest = 0;
    for (size_t key = 0; key < perKey.size(); ++key)
        if (percentile(perKey[key], 0.5) > percentile(perKey[slowest], 0.5))
            slowest = key;
    state.counters["worst_key_ms"] = percentile(perKey[slowest], 0.5);
    state.counters["worst_key_p95_ms"] = percentile(perKey[slowest], 0.95);
    state.counters["k_ms"] = percentile(perKey[0], 0.5);
    state.counters["kwia_ms"] = percentile(perKey[3], 0.5);
    state.counters["clear_ms"] = percentile(perKey[4], 0.5);
}
BENCHMARK(BM_FilterKeystrokeThroughView)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NameOfNumber(benchmark::State &state)
{
    // The central base read above, the own base empty, nobody's telephones.
    ContactBases bases;
    bases.own().setLoaded(true);
    bases.central().reset(g_central->contactList(), g_central->groups());
    bases.central().setLoaded(true);
    InfoTree tree;
    CtiLink link(tree);
    std::vector<S_USER> users;
    UsersDirectory directory(users, link);
    NumberNames names(bases, directory);
    // Present: a mobile of the last contacts (stored as 6 + 8 digits); absent: nobody's.
    const QString number = state.range(0) ? QStringLiteral("610099999") : QStringLiteral("700000001");
    QString name;
    for (auto _ : state)
        benchmark::DoNotOptimize(name = names.NameOfNumber(number));
    state.SetLabel(state.range(0) ? "present" : "absent");
    if (state.range(0) && name == NumberNames::unknown())
        state.SkipWithError("the number was not found");
}
BENCHMARK(BM_NameOfNumber)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_LoadBaseAgainstIsql(benchmark::State &state)
{
    double load = 0;
    double isql = 0;
    for (auto _ : state) {
        ContactBase base(QStringLiteral("0"));
        QElapsedTimer timer;
        timer.start();
        ContactBaseLoader::load(base, DatabaseAddress::embedded(g_database));
        load += double(timer.nsecsElapsed()) / 1e6;

        QProcess reader;
        reader.setStandardOutputFile(QProcess::nullDevice());
        timer.restart();
        reader.start(QStringLiteral("isql-fb"),
                     {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8"), g_database});
        reader.waitForStarted();
        reader.write("SELECT idGroup, sGroupName FROM ContactGroups WHERE nUserId = 0;\n");
        reader.write(QStringLiteral("SELECT %1 FROM ContactPriv WHERE CTIusers_nUserID = 0;\n")
                         .arg(ServiceContactsDB::kBaseColumns)
                         .toUtf8());
        reader.closeWriteChannel();
        reader.waitForFinished(300000);
        isql += double(timer.nsecsElapsed()) / 1e6;
    }
    state.counters["load_ms"] = load / double(state.iterations());
    state.counters["isql_ms"] = isql / double(state.iterations());
    state.counters["ratio_load_to_isql"] = load / isql;
}
BENCHMARK(BM_LoadBaseAgainstIsql)->Unit(benchmark::kMillisecond)->Iterations(3);

// Resident memory now, after giving freed memory back to the system.
double residentMiB()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : -1;
}

void BM_LoadedBaseMemory(benchmark::State &state)
{
    // The memory a loaded base of 100,000 contacts keeps: resident memory after
    // the load less before it. The base read at start-up has already brought
    // the database engine and its caches in, so they are not counted.
    double kept = 0;
    double held = 0;
    for (auto _ : state) {
        auto base = std::make_unique<ContactBase>(QStringLiteral("0"));
        const double before = residentMiB();
        if (ContactBaseLoader::load(*base, DatabaseAddress::embedded(g_database)) != 0) {
            state.SkipWithError("the base could not be read");
            return;
        }
        kept = residentMiB() - before;
        held = double(base->bytesUsed()) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(base->size());
    }
    state.counters["rss_MiB"] = kept;
    state.counters["held_MiB"] = held;
    state.counters["contacts"] = double(g_central->size());
}
BENCHMARK(BM_LoadedBaseMemory)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    const int result = runQtWidgetBenchmarks(argc, argv, [] {
        DbReconnectGate::instance();
        if (prepare())
            return true;
        fprintf(stderr, "bench_contacts: could not prepare the large base\n");
        return false;
    });
    delete g_central;
    delete g_dir;
    return result;
}
