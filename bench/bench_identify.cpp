// A ringing call from the bytes on the socket to a filled call panel and pager,
// through the whole headless client: "!DM" (an outside caller) or "!DW" (a
// colleague) arrives on a loopback connection, the receive loop hands it to the
// call events, caller identification looks the number up among 100,000 contacts
// and 5,000 users held in memory, and the pager's text is ready. Painting is not
// included, and no database is named: the path reads nothing from one.

#include "consoles/UsersDirectory.h"
#include "contacts/ContactBases.h"
#include "core/Klient.h"
#include "foundation/ClientKeys.h"
#include "foundation/DiagnosticLog.h"
#include "foundation/InfoTree.h"
#include "foundation/Settings.h"
#include "link/CtiLink.h"
#include "link/OwnPhonesModel.h"
#include "link/UdpChannel.h"
#include "notify/CallerIdentifier.h"
#include "telephony/CallEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "QtBenchmark.h"

namespace {

constexpr int kContacts = 100000;
constexpr int kUsers = 5000;

enum class Caller { Known, Unknown, Colleague };
// Through the loopback socket and the event loop, or handed to the receive loop directly.
enum class Path { Socket, InProcess };

void makeUsers(UsersDirectory &directory)
{
    std::vector<S_USER> users(kUsers);
    std::vector<UsersDirectory::Phone> phones;
    phones.reserve(kUsers * 2);
    for (int i = 0; i < kUsers; ++i) {
        S_USER &u = users[size_t(i)];
        u.userId = QString::number(i + 1);
        u.userName = QStringLiteral("Pracownik%1").arg(i);
        u.userLastName = QStringLiteral("Nazwisko");
        u.lastSeenDate = QStringLiteral("2026-12-01");
        u.lastSeenTime = QStringLiteral("08:00:00");
        phones.push_back({u.userId, QString::number(10000 + i), QString()});
        phones.push_back({u.userId, QString::number(20000 + i), QString()});
    }
    directory.take(std::move(users), std::move(phones));
}

std::vector<S_CONTACT> makeContacts()
{
    std::vector<S_CONTACT> contacts(kContacts);
    for (int i = 0; i < kContacts; ++i) {
        S_CONTACT &c = contacts[size_t(i)];
        c.id = QString::number(i + 1);
        c.name = QStringLiteral("Nazwisko%1").arg(i);
        c.firstName = QStringLiteral("Imię");
        c.company = QStringLiteral("Firma %1").arg(i % 977);
        c.phone = QStringLiteral("022%1").arg(1000000 + i);
        c.mobile = QStringLiteral("60%1").arg(1000000 + i);
        c.city = QStringLiteral("Warszawa");
    }
    return contacts;
}

void ringingCall(benchmark::State &state, Caller caller, Path path = Path::Socket)
{
    DiagnosticLog::instance().setOn(false);
    QTemporaryDir settings;
    qputenv("OSTREL_SETTINGS_DIR", settings.path().toLocal8Bit());
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    Klient klient;
    klient.settings().set(Keys::TrayMessagesChBox, true);
    klient.settings().set(Keys::PowiadZdarz, false);
    CtiLink &link = klient.link();
    link.setServerAddress(QStringLiteral("127.0.0.1"));
    link.setServerPort(server.serverPort());
    link.GuzikPolaczClick();
    QElapsedTimer wait;
    wait.start();
    while ((link.state() != LinkState::PODLACZONY || !server.hasPendingConnections()) && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QTcpSocket *peer = server.nextPendingConnection();
    if (!peer) {
        state.SkipWithError("no loopback connection");
        return;
    }
    QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer] { peer->readAll(); });
    link.setLinkState(LinkState::ZALOGOWANY);

    klient.ownPhones().setPhones({{QStringLiteral("101"), QString()}, {QStringLiteral("201"), QString()}}, QString());
    klient.contacts().own().setLoaded(true);
    klient.contacts().central().reset(makeContacts(), {{1, QStringLiteral("Klienci")}});
    klient.contacts().central().setLoaded(true);
    makeUsers(klient.usersDirectory());

    quint64 pagerShown = 0;
    QString pagerText;
    QObject::connect(&klient.identifier(), &CallerIdentifier::pagerUpdate, [&](const QString &, const QString &text) {
        ++pagerShown;
        pagerText = text;
    });

    // Numbers spread over the whole base, in a form that needs a variant (the leading 0 dropped).
    std::vector<QByteArray> blocks;
    for (int i = 0; i < 64; ++i) {
        const int index = (i * 15619) % kContacts;
        switch (caller) {
        case Caller::Known: blocks.push_back("!DM&1&22" + QByteArray::number(1000000 + index) + "&101&\r\n"); break;
        case Caller::Unknown: blocks.push_back("!DM&1&55" + QByteArray::number(1000000 + index) + "&101&\r\n"); break;
        case Caller::Colleague:
            blocks.push_back("!DW&" + QByteArray::number(20000 + (i * 77) % kUsers) + "&101&\r\n");
            break;
        }
    }
    size_t next = 0;
    if (path == Path::InProcess) {
        // The client's own work: receive loop, call events, identification and the
        // pager's text, without the system calls of the socket and the event loop.
        for (auto _ : state) {
            QByteArray block = blocks[next++ % blocks.size()];
            const auto start = std::chrono::steady_clock::now();
            link.protocol().processBlock(block);
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            // The replies go out now and then, as they would.
            if (next % 256 == 0)
                QCoreApplication::processEvents();
        }
        if (pagerShown != quint64(state.iterations()))
            state.SkipWithError("not every call reached the pager");
        return;
    }
    // The time counted runs from the moment the bytes are on the client's socket
    // (the peer's write has returned) to the pager's text; the round trip, with the
    // peer's own writing and reading of the replies, is reported beside it.
    QElapsedTimer roundTrips;
    roundTrips.start();
    for (auto _ : state) {
        const quint64 before = pagerShown;
        peer->write(blocks[next++ % blocks.size()]);
        peer->flush();
        const auto onSocket = std::chrono::steady_clock::now();
        while (pagerShown == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - onSocket).count());
    }
    const double iterations = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["round_trip_us"] = double(roundTrips.nsecsElapsed()) / 1000.0 / iterations;
    const bool named = !pagerText.contains(QLatin1String("[nieznany]"));
    if (named != (caller != Caller::Unknown))
        state.SkipWithError("the caller was not identified as expected");
}

void BM_RingingKnownCaller(benchmark::State &state)
{
    ringingCall(state, Caller::Known);
}
BENCHMARK(BM_RingingKnownCaller)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RingingUnknownCaller(benchmark::State &state)
{
    ringingCall(state, Caller::Unknown);
}
BENCHMARK(BM_RingingUnknownCaller)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RingingColleague(benchmark::State &state)
{
    ringingCall(state, Caller::Colleague);
}
BENCHMARK(BM_RingingColleague)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KnownCallerInProcess(benchmark::State &state)
{
    ringingCall(state, Caller::Known, Path::InProcess);
}
BENCHMARK(BM_KnownCallerInProcess)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ColleagueInProcess(benchmark::State &state)
{
    ringingCall(state, Caller::Colleague, Path::InProcess);
}
BENCHMARK(BM_ColleagueInProcess)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv);
}
