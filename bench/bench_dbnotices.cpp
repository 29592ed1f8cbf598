// Applying the central base's change notices: 100,000 notices (changes, new
// contacts and deletions in turn) to a central base of 100,000 contacts, as the
// UDP handlers apply them within one burst: the payload decoded, the contact
// found by its id, the indexes kept in step, and at the burst's end the list
// compacted and filtered once. Goal: over 100,000 notices per second.

#include "contacts/ContactBase.h"
#include "contacts/Dbsynchronizer.h"

#include <QElapsedTimer>

#include <vector>

#include <benchmark/benchmark.h>

#include "QtBenchmark.h"

namespace {

constexpr int kContacts = 100000;
constexpr int kNotices = 100000;

S_CONTACT contactNumber(int i)
{
    S_CONTACT c;
    c.id = QString::number(i + 1);
    c.name = QStringLiteral("Nazwisko%1").arg(i);
    c.firstName = QStringLiteral("Imię");
    c.company = QStringLiteral("Firma %1").arg(i % 977);
    c.phone = QString::number(220000000 + i);
    c.mobile = QString::number(600000000 + i);
    c.city = QStringLiteral("Łódź");
    c.groupId = i % 10;
    return c;
}

ContactBase makeCentral()
{
    std::vector<S_CONTACT> contacts;
    contacts.reserve(kContacts);
    for (int i = 0; i < kContacts; ++i)
        contacts.push_back(contactNumber(i));
    ContactBase central;
    central.reset(contacts, {});
    return central;
}

// A third changes contacts, a third adds new ones, a third deletes those added.
std::vector<std::pair<int, QByteArray>> makeNotices()
{
    std::vector<std::pair<int, QByteArray>> notices;
    notices.reserve(kNotices);
    for (int i = 0; i < kNotices; ++i) {
        S_CONTACT c = contactNumber((i * 7919) % kContacts);
        switch (i % 3) {
        case 0:
            c.name += QStringLiteral(" zm.");
            notices.emplace_back(0, Dbsynchronizer::BuildContactUpdate(c).mid(8));
            break;
        case 1:
            c.id = QString::number(kContacts + 1 + i);
            notices.emplace_back(1, Dbsynchronizer::BuildContactAdd(c).mid(8));
            break;
        default: notices.emplace_back(2, Dbsynchronizer::BuildContactDelete(QString::number(kContacts + i)).mid(8));
        }
    }
    return notices;
}

void BM_ApplyNotices(benchmark::State &state)
{
    const auto notices = makeNotices();
    for (auto _ : state) {
        state.PauseTiming();
        ContactBase central = makeCentral();
        central.setFilter(state.range(0) ? QStringLiteral("firma 1") : QString());
        state.ResumeTiming();
        central.beginChanges();
        int applied = 0;
        for (const auto &[kind, payload] : notices) {
            switch (kind) {
            case 0: applied += Dbsynchronizer::ApplyContactUpdate(payload, central); break;
            case 1: applied += Dbsynchronizer::ApplyContactAdd(payload, central); break;
            default: applied += Dbsynchronizer::ApplyContactDelete(payload, central); break;
            }
        }
        central.endChanges();
        benchmark::DoNotOptimize(applied);
        if (applied != kNotices)
            state.SkipWithError("a notice was not applied");
    }
    state.SetItemsProcessed(state.iterations() * kNotices);
    state.counters["notices/s"] =
        benchmark::Counter(double(kNotices) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ApplyNotices)->Arg(0)->Arg(1)->ArgName("filtered")->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv);
}
