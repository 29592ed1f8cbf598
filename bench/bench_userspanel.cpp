// The users panel of an installation with 5,000 users: one filter keystroke
// through the model, and through the page's list (the list laid out, painting
// left out; the paint after it is reported beside), and a burst of 10,000
// presence datagrams through the UDP dispatcher and the call events into the
// model, each repainting its user's row alone, with and without the page.

#include "consoles/UsersDirectory.h"
#include "consoles/UsersModel.h"
#include "consoles/UsersPage.h"
#include "core/Klient.h"
#include "foundation/DiagnosticLog.h"
#include "link/CtiLink.h"
#include "link/UdpChannel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTcpServer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "QtBenchmark.h"

namespace {

constexpr int kUsers = 5000;

// One settings folder for the whole run, made in main() and shared by the clients of all the
// benchmarks.
QTemporaryDir *g_settings = nullptr;

// Fills the directory with a fixed, repeatable set of users. Ids run from 1 to 5000 and telephones
// from 1000 to 5999, one for each user; makeBurst relies on the ids being this unbroken range.
void makeUsers(UsersDirectory &directory)
{
    static const char *const groups[] = {"Zarząd", "Sprzedaż", "Serwis", "Magazyn", "Księgowość"};
    static const char *const surnames[] = {"Kowalski",    "Nowak",     "Wiśniewski", "Wójcik",      "Kamiński",
                                           "Lewandowski", "Zieliński", "Szymański",  "Woźniak",     "Dąbrowski",
                                           "Kozłowski",   "Jankowski", "Mazur",      "Kwiatkowski", "Krawczyk"};
    static const char *const names[] = {"Jan", "Anna", "Piotr", "Katarzyna", "Tomasz", "Małgorzata", "Marek"};
    std::vector<S_USER> users(kUsers);
    std::vector<UserPhone> phones;
    phones.reserve(kUsers);
    for (int i = 0; i < kUsers; ++i) {
        S_USER &user = users[size_t(i)];
        user.userId = QString::number(i + 1);
        user.groupName = QString::fromUtf8(groups[i % 5]);
        // The number grows after each round of 15 surnames, which keeps the names distinct: user 0
        // is Kowalski0, user 15 is Kowalski1 and user 4999 is Kamiński333.
        user.userName = QString::fromUtf8(surnames[i % 15]) + QString::number(i / 15);
        user.userLastName = QString::fromUtf8(names[i % 7]);
        user.status = i % 3 ? QString() : QStringLiteral("W biurze do 16:00");
        phones.push_back({user.userId, QString::number(1000 + i), QStringLiteral("Biurko")});
    }
    directory.take(std::move(users), std::move(phones));
}

// A client whose link counts as logged in, so that the UDP dispatcher takes datagrams.
struct LoggedInClient
{
    QTcpServer server;
    std::unique_ptr<Klient> klient;

    bool start()
    {
        DiagnosticLog::instance().setOn(false);
        server.listen(QHostAddress::LocalHost, 0);
        klient = std::make_unique<Klient>();
        CtiLink &link = klient->link();
        // A long interval, so that keep-alive work stays out of the timings.
        link.setKeepAliveInterval(3600 * 1000);
        link.setServerAddress(QStringLiteral("127.0.0.1"));
        link.setServerPort(server.serverPort());
        link.GuzikPolaczClick();
        QElapsedTimer wait;
        wait.start();
        while (link.state() != LinkState::PODLACZONY && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        link.setLinkState(LinkState::ZALOGOWANY);
        makeUsers(klient->usersDirectory());
        // False when the users taken by the directory have not all become rows of the model; the
        // benchmarks then stop, as their figures would describe a shorter list.
        return klient->usersModel().rowCount() == kUsers;
    }
};

// Takes seconds and gives milliseconds. The list is passed by value, so sorting leaves the
// caller's samples in their order. With an even count the upper of the two middle values is taken:
// of four samples, the third smallest.
double median(std::vector<double> times)
{
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2] * 1000;
}

// The empty text at the end restores the full list, so each iteration starts from the same state.
// The counters in typeKeys pick entries 0, 3 and 4 by index, so a change of this list has to be
// carried over there.
const QStringList kTyped{QStringLiteral("k"), QStringLiteral("ko"), QStringLiteral("kow"), QStringLiteral("kowa"),
                         QString()};

// The time of each key of "kowa" and of clearing; the iteration's time is its slowest key.
template <typename Key>
void typeKeys(benchmark::State &state, Key &&key, const std::function<void()> &after = {})
{
    // One series of times per key, so that a key is compared over the iterations with itself and
    // not with the other keys.
    std::vector<std::vector<double>> perKey(size_t(kTyped.size()));
    for (auto _ : state) {
        double worst = 0;
        for (qsizetype i = 0; i < kTyped.size(); ++i) {
            QElapsedTimer clock;
            clock.start();
            key(kTyped[i]);
            const double seconds = double(clock.nsecsElapsed()) / 1e9;
            worst = std::max(worst, seconds);
            perKey[size_t(i)].push_back(seconds);
            // Runs once the key's time has been taken, so its cost enters neither the key's
            // samples nor the iteration time.
            if (after)
                after();
        }
        state.SetIterationTime(worst);
    }
    // The largest of the keys' medians, which need not match the Time column, the mean of each
    // iteration's slowest key. If one key takes 4, 4 and 9 ms and the others 2 ms, this gives 4
    // and the column about 5.7.
    double slowest = 0;
    for (const std::vector<double> &times : perKey)
        slowest = std::max(slowest, median(times));
    state.counters["worst_key_ms"] = slowest;
    state.counters["k_ms"] = median(perKey[0]);
    state.counters["kowa_ms"] = median(perKey[3]);
    state.counters["clear_ms"] = median(perKey[4]);
    state.counters["users"] = kUsers;
}

void BM_FilterKeystroke(benchmark::State &state)
{
    LoggedInClient client;
    if (!client.start()) {
        state.SkipWithError("the users did not reach the model");
        return;
    }
    UsersModel &model = client.klient->usersModel();
    typeKeys(state, [&](const QString &text) {
        model.setFilter(text);
        benchmark::DoNotOptimize(model.rowCount());
    });
    // The typing ended with the cleared filter, so the text is set once more, untimed, to count
    // its rows. Of the surnames only Kowalski contains these letters, and 334 of the users bear
    // it.
    model.setFilter(QStringLiteral("kowa"));
    state.counters["shown_after_kowa"] = model.rowCount();
}
BENCHMARK(BM_FilterKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FilterKeystrokeThroughPage(benchmark::State &state)
{
    // The filter edit's text changes: the model filters, the page keeps or makes
    // the selection, and the list is laid out again. The paint that the next turn
    // of the event loop brings is measured apart.
    LoggedInClient client;
    if (!client.start()) {
        state.SkipWithError("the users did not reach the model");
        return;
    }
    Klient &k = *client.klient;
    // Declared after the client, so the page is destroyed before the models it was given.
    UsersPage page(k.usersModel(), k.usersDirectory(), k.callControl());
    page.resize(700, 600);
    page.show();
    // The work queued by the first show is done here, so that it does not fall into the first
    // key's time.
    QCoreApplication::processEvents();
    std::vector<double> paints;
    typeKeys(
        state,
        [&](const QString &text) {
            page.filterEdit()->setText(text);
            // A view may put its layout off until the event loop turns. Calling it here brings
            // that work into the key's time instead of the paint's.
            page.list()->doItemsLayout();
        },
        [&] {
            QElapsedTimer clock;
            clock.start();
            QCoreApplication::processEvents();
            paints.push_back(double(clock.nsecsElapsed()) / 1e9);
        });
    state.counters["paint_after_key_ms"] = median(paints);
}
BENCHMARK(BM_FilterKeystrokeThroughPage)->UseManualTime()->Unit(benchmark::kMillisecond);

std::vector<QByteArray> makeBurst(int events)
{
    std::vector<QByteArray> burst;
    burst.reserve(size_t(events));
    // Users spread over the list; the state moves on each time, so every text changes.
    for (int i = 0; i < events; ++i) {
        // 7919 and 5000 share no factor, so any 5,000 events in a row reach each user once, and
        // 10,000 reach each twice. Events 0, 1 and 2 go to users 1, 2920 and 839. The 64-bit
        // product leaves room for much longer bursts.
        const int user = 1 + int((qint64(i) * 7919) % kUsers);
        burst.push_back("!UP&" + QByteArray::number(user) + "&10.0.0." + QByteArray::number(i % 250) + '&' +
                        QByteArray::number(i % 8) + "\r\n");
    }
    return burst;
}

void BM_PresenceBurst(benchmark::State &state)
{
    LoggedInClient client;
    if (!client.start()) {
        state.SkipWithError("the users did not reach the model");
        return;
    }
    Klient &k = *client.klient;
    std::unique_ptr<UsersPage> page;
    if (state.range(0)) {
        page = std::make_unique<UsersPage>(k.usersModel(), k.usersDirectory(), k.callControl());
        page->resize(700, 600);
        page->show();
        QCoreApplication::processEvents();
    }
    UsersModel &model = k.usersModel();
    quint64 rows = 0;
    quint64 wider = 0;
    quint64 resets = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                         ++rows;
                         // Adds 1 when the signal spans more than one row.
                         wider += topLeft.row() != bottomRight.row();
                     });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, [&] { ++resets; });

    UdpChannel &udp = k.udp();
    const std::vector<QByteArray> burst = makeBurst(10000);
    const QHostAddress server(QStringLiteral("127.0.0.1"));
    // The loop does not turn the event loop, so paint events that the page has queued are not part
    // of the time.
    for (auto _ : state) {
        for (const QByteArray &datagram : burst)
            udp.handleDatagram(datagram, server);
    }
    const double events = double(state.iterations()) * double(burst.size());
    state.SetLabel(state.range(0) ? "model and page" : "model");
    state.SetItemsProcessed(int64_t(events));
    state.counters["events_per_second"] = benchmark::Counter(events, benchmark::Counter::kIsRate);
    // Holds the model to one dataChanged signal per datagram, each covering a single row. A reset
    // or a layout change fails the run too, since either makes a view rebuild far more than one
    // row.
    if (double(rows) != events || wider || resets)
        state.SkipWithError("an event did not repaint exactly its own row");
}
BENCHMARK(BM_PresenceBurst)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The variable has to be set before a benchmark builds its client, hence in this set-up
    // function. It returns false when the folder could not be made.
    return runQtWidgetBenchmarks(argc, argv, [] {
        g_settings = new QTemporaryDir;
        qputenv("OSTREL_SETTINGS_DIR", g_settings->path().toLocal8Bit());
        return g_settings->isValid();
    });
}
