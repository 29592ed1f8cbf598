// The central base of a large installation (100,000 contacts): one filter
// keystroke, in the base alone and through the list's model and a table view
// painted offscreen, the name of a number present and absent, and loading the
// base against isql-fb reading the same rows.

#include "consoles/UsersDirectory.h"
#include "contacts/ContactBase.h"
#include "contacts/ContactBaseLoader.h"
#include "contacts/ContactBases.h"
#include "contacts/ContactListModel.h"
#include "contacts/NumberNames.h"
#include "db/DbReconnectGate.h"
#include "db/ServiceContactsDB.h"
#include "foundation/InfoTree.h"
#include "link/CtiLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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
    state.counters["contacts"] = double(g_central->contacts().size());
    g_central->setFilter(QStringLiteral("kwia"));
    state.counters["shown_after_kwia"] = double(g_central->rowCount());
    g_central->setFilter(QString());
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);

void BM_FilterKeystrokeThroughView(benchmark::State &state)
{
    // As the user sees it: each key of "kwia" filters through the model, and the
    // table view lays out and paints the rows; then the field is cleared. The
    // time is that of the slowest key of each word typed.
    ContactListModel model(*g_central, false);
    // Set up as the contact tab sets up its list.
    QTableView view;
    view.setModel(&model);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.verticalHeader()->hide();
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 4);
    view.resize(1000, 700);
    view.show();
    QCoreApplication::processEvents();
    const QStringList typed{QStringLiteral("k"), QStringLiteral("kw"), QStringLiteral("kwi"), QStringLiteral("kwia"),
                            QString()};
    std::vector<double> worstPerKey(size_t(typed.size()), 0.0);
    for (auto _ : state) {
        double worst = 0;
        for (qsizetype key = 0; key < typed.size(); ++key) {
            QElapsedTimer clock;
            clock.start();
            model.setFilter(typed[key]);
            QCoreApplication::processEvents();
            view.viewport()->repaint();
            const double seconds = double(clock.nsecsElapsed()) / 1e9;
            worst = std::max(worst, seconds);
            worstPerKey[size_t(key)] = std::max(worstPerKey[size_t(key)], seconds);
        }
        state.SetIterationTime(worst);
    }
    state.counters["worst_key_ms"] = *std::max_element(worstPerKey.begin(), worstPerKey.end()) * 1000;
    state.counters["k_ms"] = worstPerKey[0] * 1000;
    state.counters["kwia_ms"] = worstPerKey[3] * 1000;
    state.counters["clear_ms"] = worstPerKey[4] * 1000;
}
BENCHMARK(BM_FilterKeystrokeThroughView)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NameOfNumber(benchmark::State &state)
{
    // The central base read above, the own base empty, nobody's telephones.
    ContactBases bases;
    bases.own().setLoaded(true);
    bases.central().reset(g_central->contacts(), g_central->groups());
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
