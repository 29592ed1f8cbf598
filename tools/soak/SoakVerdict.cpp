/*
 * Turns a run's records into a list of failure texts, and the run passes when that list stays
 * empty. The constructor does all the work: it checks the reconnections first, then takes a
 * baseline from the last warm-up cycle and holds the later samples against it. The descriptor and
 * memory checks read that baseline, so it must be set before either is called.
 */
#include "SoakVerdict.h"

namespace {

QString cycleName(const CycleRecord &record)
{
    return QStringLiteral("cycle %1 (%2)").arg(record.cycle).arg(record.way.name());
}

} // namespace

SoakVerdict::SoakVerdict(const SoakOptions &options, const QList<CycleRecord> &records)
{
    judgeReconnections(options, records);
    judgeResources(options, records);
}

qint64 SoakVerdict::rssAllowanceKb(qint64 baselineKb)
{
    // The cap takes over from a baseline of 102400 kB: 80000 kB allows 8000 more, 200000 kB allows
    // 10240 rather than 20000.
    return qMin<qint64>(10 * 1024, baselineKb / 10);
}

void SoakVerdict::judgeReconnections(const SoakOptions &options, const QList<CycleRecord> &records)
{
    if (records.size() < options.cycles)
        m_failures << QStringLiteral("only %1 of %2 cycles were run").arg(records.size()).arg(options.cycles);
    for (const CycleRecord &record : records) {
        // A missing reconnection yields this one failure and its time is not compared; a time
        // equal to the limit still passes.
        if (!record.reconnected()) {
            m_failures << QStringLiteral("%1: the client did not reconnect").arg(cycleName(record));
        } else if (record.reconnectMs > options.reconnectLimitMs()) {
            m_failures << QStringLiteral("%1: reconnection after %2 ms, limit %3 ms")
                              .arg(cycleName(record))
                              .arg(record.reconnectMs)
                              .arg(options.reconnectLimitMs());
        }
    }
}

void SoakVerdict::judgeResources(const SoakOptions &options, const QList<CycleRecord> &records)
{
    const int warmUp = options.warmUpCycles();
    // With no cycle after the warm-up, or no valid sample at its end, no resource failure is added
    // and the bound stays at -1.
    if (records.size() <= warmUp || !records.at(warmUp - 1).sample.isValid())
        return;
    m_baseline = records.at(warmUp - 1).sample;
    m_rssBoundKb = m_baseline.rssKb + rssAllowanceKb(m_baseline.rssKb);
    for (qsizetype i = warmUp; i < records.size(); ++i) {
        const CycleRecord &record = records.at(i);
        if (!record.reconnected())
            continue; // no sample: already a failure of its own
        if (!record.sample.isValid()) {
            m_failures
                << QStringLiteral("%1: the client's descriptors and memory could not be read").arg(cycleName(record));
            continue;
        }
        // Neighbouring windows can pick the same cycle, which is why judgeDescriptors() remembers
        // the cycles it has already reported for held descriptors.
        judgeDescriptors(leanestOfWindow(records, i));
        judgeMemory(record);
    }
}

const CycleRecord &SoakVerdict::leanestOfWindow(const QList<CycleRecord> &records, qsizetype last)
{
    const CycleRecord *leanest = &records.at(last);
    // The current cycle wins ties; held counts of 24, 22 and 23 give the middle one. Early windows
    // reach back into the warm-up.
    for (qsizetype i = qMax<qsizetype>(0, last - kDescriptorWindow + 1); i < last; ++i) {
        const CycleRecord &record = records.at(i);
        if (record.reconnected() && record.sample.isValid() &&
            record.sample.heldDescriptors() < leanest->sample.heldDescriptors())
            leanest = &record;
    }
    return *leanest;
}

void SoakVerdict::judgeDescriptors(const CycleRecord &record)
{
    const ResourceSample &sample = record.sample;
    if (sample.heldDescriptors() > m_baseline.heldDescriptors() && !m_descriptorFailures.contains(record.cycle)) {
        m_descriptorFailures.insert(record.cycle);
        QStringList beyond = sample.targetsBeyond(m_baseline);
        beyond.removeAll(ResourceSample::kWakeUpKind);
        m_failures << QStringLiteral("%1: %2 open descriptors, %3 after the warm-up (beyond those: %4)")
                          .arg(cycleName(record))
                          .arg(sample.descriptors)
                          .arg(m_baseline.descriptors)
                          .arg(beyond.join(QStringLiteral(", ")));
    }
    const int extraWakeUps = sample.wakeUps() - m_baseline.wakeUps();
    const int extraThreads = sample.threads - m_baseline.threads;
    // With 3 wake-ups and 5 threads at the baseline, 5 wake-ups pass with 7 threads but fail with
    // 6. The minimum of 1 also covers a drop in threads.
    if (extraWakeUps > qMax(1, extraThreads)) {
        m_failures << QStringLiteral("%1: %2 event-loop descriptors, %3 after the warm-up, with %4 threads against %5")
                          .arg(cycleName(record))
                          .arg(sample.wakeUps())
                          .arg(m_baseline.wakeUps())
                          .arg(sample.threads)
                          .arg(m_baseline.threads);
    }
}

void SoakVerdict::judgeMemory(const CycleRecord &record)
{
    if (record.sample.rssKb > m_rssBoundKb) {
        m_failures << QStringLiteral("%1: resident memory %2 kB, above the bound of %3 kB (%4 kB after the warm-up)")
                          .arg(cycleName(record))
                          .arg(record.sample.rssKb)
                          .arg(m_rssBoundKb)
                          .arg(m_baseline.rssKb);
    }
}
