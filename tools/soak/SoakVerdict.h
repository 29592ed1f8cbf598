#pragma once

#include "CycleRecord.h"
#include "SoakOptions.h"

#include <QList>
#include <QSet>
#include <QStringList>

// Judges a run's records: every reconnection within the limit, and after the
// warm-up no more descriptors than the client held when the warm-up ended (in
// at least one of any three cycles in a row) and its memory within a bound of
// that level.
class SoakVerdict
{
public:
    SoakVerdict(const SoakOptions &options, const QList<CycleRecord> &records);

    bool passed() const { return m_failures.isEmpty(); }
    const QStringList &failures() const { return m_failures; }

    // The sample the later ones are held against (invalid with too few cycles).
    const ResourceSample &baseline() const { return m_baseline; }
    bool resourcesChecked() const { return m_baseline.isValid(); }
    qint64 rssBoundKb() const { return m_rssBoundKb; }
    // Memory may rise by 10% of the post-warm-up level, at most 10 MiB. Measured
    // on this client, memory moves by less than 100 kB over a hundred cycles once
    // the first login has loaded the database engine (+11 MB), so the bound is far
    // above the noise yet caught by a leak of 70 kB a cycle within a hundred.
    static qint64 rssAllowanceKb(qint64 baselineKb);

private:
    void judgeReconnections(const SoakOptions &options, const QList<CycleRecord> &records);
    void judgeResources(const SoakOptions &options, const QList<CycleRecord> &records);
    // Sockets, files and pipes must not grow. Event-loop wake-up descriptors may
    // exceed the post-warm-up level by one, or by as many threads as were added:
    // threads with event loops come and go on their own (Qt's host-lookup pool
    // thread ends 30 s after its last lookup and returns when the 60 s lookup
    // cache expires), so a sample may catch one more or one fewer.
    void judgeDescriptors(const CycleRecord &record);
    // The cycle holding the fewest descriptors among this one and the two before
    // it (the last of the warm-up among them). A read of the database that the last login started
    // may still hold its attachment when a sample is taken; a leak stays, so
    // three samples in a row above the warm-up level are a growth, one is not.
    static const CycleRecord &leanestOfWindow(const QList<CycleRecord> &records, qsizetype last);
    static constexpr qsizetype kDescriptorWindow = 3;
    void judgeMemory(const CycleRecord &record);

    QStringList m_failures;
    QSet<int> m_descriptorFailures;
    ResourceSample m_baseline;
    qint64 m_rssBoundKb = -1;
};
