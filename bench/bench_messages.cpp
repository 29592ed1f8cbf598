// Messages between users. A list of 100,000 stored messages, every one the
// first user's: the newest page and the 200th as the "Wiadomości CTI" sub-page
// reads them, side by side with isql-fb running the same statement on the same
// file; and a WI command from the bytes on a loopback socket to the text set in
// its message window, through the whole client (painting excluded).

#include "consoles/UsersDirectory.h"
#include "core/Klient.h"
#include "db/DbReconnectGate.h"
#include "db/MessagesDB.h"
#include "link/CtiLink.h"
#include "link/OwnPhonesModel.h"
#include "notify/MessageWindowCount.h"
#include "notify/MessageWindows.h"
#include "notify/StoredMessages.h"
#include "notify/TFormWiadomosc.h"
#include "notify/UserMessages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <chrono>
#include <cstdio>

#include <benchmark/benchmark.h>

#include "BenchDatabase.h"
#include "QtBenchmark.h"

namespace {

QTemporaryDir *g_dir = nullptr;
QString g_database;

bool prepare()
{
    g_dir = new QTemporaryDir;
    g_database = g_dir->filePath(QStringLiteral("messages.fdb"));
    return BenchDatabase::create(g_database, QStringLiteral("messages"));
}

const char *const kPageStatement =
    "SELECT FIRST 15 SKIP %1 datesent, timesent, idMessage, body, idUserA, NULLIF(NULLIF(idUserB, 0), 987654321), "
    "Deleted, \"GLOBAL\" FROM Msg WHERE ((idUserA = '1' AND \"GLOBAL\" <> 1) OR idUserB = '1' OR (idUserA = '1' AND "
    "\"GLOBAL\" = 1 AND idUserB IN (0, 987654321))) AND ((Deleted IS NULL) OR (Deleted <> '1')) "
    "ORDER BY idMessage DESC;\n";

// isql-fb running the page's statement: the whole run, and the statement's own
// time as isql reports it.
std::pair<double, double> isqlPage(quint32 page)
{
    return BenchDatabase::isqlTimes(
        g_database, QString::fromLatin1(kPageStatement).arg(quint64(page) * MessagesDB::kPageSize).toUtf8());
}

void BM_MessagePage(benchmark::State &state)
{
    // Pages are read through the attachment kept while the user is logged in.
    const auto page = quint32(state.range(0));
    std::vector<StoredMessage> messages;
    QElapsedTimer clock;
    {
        MessagesDB reader(DatabaseAddress::embedded(g_database));
        clock.start();
        for (auto _ : state) {
            if (reader.ReadPage(QStringLiteral("1"), page, messages) != 0) {
                state.SkipWithError("the page could not be read");
                return;
            }
            benchmark::DoNotOptimize(messages.data());
        }
    }
    const double ours = double(clock.nsecsElapsed()) / 1e6 / double(state.iterations());
    if (messages.size() != size_t(MessagesDB::kPageSize)) {
        state.SkipWithError("the page is not full");
        return;
    }
    constexpr int kRuns = 3;
    isqlPage(page);
    double whole = 0;
    double statement = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto [w, s] = isqlPage(page);
        whole += w / kRuns;
        statement += s / kRuns;
    }
    state.counters["page_ms"] = ours;
    state.counters["isql_run_ms"] = whole;
    state.counters["isql_statement_ms"] = statement;
    state.counters["ratio_to_isql_statement"] = statement > 0 ? ours / statement : -1;
    state.SetLabel(page == 0 ? "newest page" : "page " + std::to_string(page + 1));
}
BENCHMARK(BM_MessagePage)->Arg(0)->Arg(199)->Unit(benchmark::kMillisecond);

// A client logged in as far as the receive loop needs, its message windows,
// and the server's end of the connection.
struct Receiver
{
    QTcpServer server;
    QTcpSocket *serverSide = nullptr;
    Klient klient;
    std::unique_ptr<MessageWindows> windows;
    TFormWiadomosc *last = nullptr;

    bool connect()
    {
        if (!server.listen(QHostAddress::LocalHost))
            return false;
        CtiLink &link = klient.link();
        link.setKeepAliveInterval(3600 * 1000);
        link.setServerAddress(QStringLiteral("127.0.0.1"));
        link.setServerPort(server.serverPort());
        link.setCredentials(QStringLiteral("bench"), QStringLiteral("bench"));
        // The users were read after the login, as in the running client.
        std::vector<S_USER> users(200);
        for (size_t i = 0; i < users.size(); ++i) {
            users[i].userId = QString::number(i + 1);
            users[i].userName = QStringLiteral("Użytkownik");
            users[i].userLastName = QString::number(i + 1);
        }
        klient.usersDirectory().take(std::move(users), {});
        windows = std::make_unique<MessageWindows>(klient.messages(), klient.storedMessages(), klient.usersDirectory(),
                                                   klient.session(), klient.settings(), klient.messageWindows());
        QObject::connect(&klient.messages(), &UserMessages::messageArrived, &klient.messages(),
                         [this] { last = windows->windows().isEmpty() ? nullptr : windows->windows().last(); });
        link.GuzikPolaczClick();
        QElapsedTimer wait;
        wait.start();
        while (!server.hasPendingConnections() && wait.elapsed() < 5000)
            server.waitForNewConnection(50);
        serverSide = server.nextPendingConnection();
        while (serverSide && link.state() != LinkState::LOGOWANIE && wait.elapsed() < 5000)
            QCoreApplication::processEvents();
        if (!serverSide)
            return false;
        // Logged in as far as the receive loop goes: the commands are taken.
        link.setLinkState(LinkState::ZALOGOWANY);
        return true;
    }
};

void BM_MessageArrives(benchmark::State &state)
{
    Receiver receiver;
    if (!receiver.connect()) {
        state.SkipWithError("no loopback connection");
        return;
    }
    const QByteArray text =
        QByteArray("Klient z Iskry prosi o oddzwonienie w sprawie oferty, numer w notatce. ").repeated(3);
    const QByteArray command = "!WI&2&1&2026-12-14 10:00:00&" + text + '\xFF';
    for (auto _ : state) {
        receiver.last = nullptr;
        const auto start = std::chrono::steady_clock::now();
        receiver.serverSide->write(command);
        receiver.serverSide->flush();
        while (!receiver.last)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (receiver.last->view()->toPlainText().size() != text.size()) {
            state.SkipWithError("the window shows another text");
            return;
        }
        state.PauseTiming();
        receiver.last->close();
        receiver.serverSide->readAll(); // the OK replies
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MessageArrives)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    const int result = runQtWidgetBenchmarks(argc, argv, [] {
        DbReconnectGate::instance();
        if (prepare())
            return true;
        std::fprintf(stderr, "bench_messages: could not prepare the messages\n");
        return false;
    });
    delete g_dir;
    return result;
}
