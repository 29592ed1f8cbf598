/*
 * Writes a run's table, figures and summary line to standard output. printStart() comes first,
 * then one printCycle() per completed cycle in order, because each row compares its descriptors
 * with the sample kept from the row before. printSummary() closes the report and works its figures
 * out again from the records, so it does not depend on which rows were printed. The limits come
 * from the copied options, the baseline and the memory bound from the verdict.
 */
#include "SoakReport.h"

#include "SoakVerdict.h"

#include <algorithm>
#include <cstdio>

namespace {

QString sampleText(const ResourceSample &sample)
{
    return QStringLiteral("%1 descriptors, %2 kB resident, %3 threads")
        .arg(sample.descriptors)
        .arg(sample.rssKb)
        .arg(sample.threads);
}

// "+socket -anon_inode:[eventfd]": what the client opened and closed since the last row.
QString descriptorChanges(const ResourceSample &now, const ResourceSample &before)
{
    // An invalid sample on either side gives no text, since every descriptor would otherwise look
    // opened or closed.
    if (!before.isValid() || !now.isValid())
        return {};
    QStringList changes;
    // Only the difference between two samples shows; a descriptor opened and closed again between
    // them goes unseen.
    for (const QString &target : now.targetsBeyond(before))
        changes << QLatin1Char('+') + target;
    for (const QString &target : before.targetsBeyond(now))
        changes << QLatin1Char('-') + target;
    return changes.isEmpty() ? QString() : QStringLiteral("descriptors ") + changes.join(QLatin1Char(' '));
}

// An empty text adds nothing, so callers can pass optional parts without a test, and the separator
// stands only between two parts.
void appendNote(QString &note, const QString &text)
{
    if (!text.isEmpty())
        note = note.isEmpty() ? text : note + QStringLiteral("; ") + text;
}

} // namespace

SoakReport::SoakReport(const SoakOptions &options)
    : m_options(options)
    , m_out(stdout)
{
}

// The header uses the same seven field widths as the rows in printCycle(), so both must be changed
// together. A positive width aligns to the right; the -24 of the way aligns to the left.
void SoakReport::printStart(const QString &details)
{
    m_out << details << "\n"
          << QStringLiteral("tick %1 ms, reconnection limit %2 ms, %3 cycles, warm-up %4 cycles")
                 .arg(m_options.tickMs)
                 .arg(m_options.reconnectLimitMs())
                 .arg(m_options.cycles)
                 .arg(m_options.warmUpCycles())
          << "\n\n"
          << QStringLiteral("%1  %2  %3  %4  %5  %6  %7")
                 .arg(QStringLiteral("cycle"), 5)
                 .arg(QStringLiteral("way"), -24)
                 .arg(QStringLiteral("reconnect_ms"), 12)
                 .arg(QStringLiteral("fds"), 5)
                 .arg(QStringLiteral("rss_kb"), 8)
                 .arg(QStringLiteral("threads"), 7)
                 .arg(QStringLiteral("note"))
          << Qt::endl;
}

void SoakReport::printCycle(const CycleRecord &record)
{
    QString note;
    // With the default tick of 20000 ms the limit is 20000 + 10000 + 1000 = 31000 ms, so 31000
    // passes and 31001 is noted.
    if (record.reconnected() && record.reconnectMs > m_options.reconnectLimitMs())
        note = QStringLiteral("over the limit");
    if (record.reconnectedAtOnce(m_options.tickMs))
        note = QStringLiteral("back at once, without a tick");
    if (record.way.ending == SoakWay::Ending::HalfClose) {
        // This is the state when the row is printed. A client that closes its end later still gets
        // its time into the run's record, but the row is not printed again.
        appendNote(note, record.peerClosedAfterMs >= 0
                             ? QStringLiteral("client closed its end after %1 ms").arg(record.peerClosedAfterMs)
                             : QStringLiteral("client end still open"));
    }
    appendNote(note, descriptorChanges(record.sample, m_previous));
    // Kept even when it is invalid, in which case the next row shows no descriptor changes either.
    m_previous = record.sample;
    m_out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7")
                 .arg(record.cycle, 5)
                 .arg(record.way.name(), -24)
                 .arg(record.reconnected() ? QString::number(record.reconnectMs) : QStringLiteral("none"), 12)
                 .arg(record.sample.descriptors, 5)
                 .arg(record.sample.rssKb, 8)
                 .arg(record.sample.threads, 7)
                 .arg(note)
          << Qt::endl;
}

void SoakReport::printNote(const QString &note)
{
    m_out << note << Qt::endl;
}

void SoakReport::printWays(const QList<CycleRecord> &records)
{
    m_out << "\n";
    for (const QString &name : SoakWay::allNames())
        printWay(name, records);
}

// Goes through all records and picks those of one way. Cycles without a reconnection count as
// missing and stay out of the times: three cycles with 20000 ms, 22000 ms and none give count=3,
// min 20000, mean 21000, max 22000 and no_reconnect=1. With nothing measured, all three times
// print as -1.
void SoakReport::printWay(const QString &name, const QList<CycleRecord> &records)
{
    int count = 0;
    int over = 0;
    int missing = 0;
    int atOnce = 0;
    qint64 sum = 0;
    qint64 minimum = -1;
    qint64 maximum = -1;
    for (const CycleRecord &record : records) {
        if (record.way.name() != name)
            continue;
        ++count;
        if (!record.reconnected()) {
            ++missing;
            continue;
        }
        sum += record.reconnectMs;
        // The minimum needs its own test because std::min would hold on to the starting -1;
        // std::max leaves it by itself.
        minimum = minimum < 0 ? record.reconnectMs : std::min(minimum, record.reconnectMs);
        maximum = std::max(maximum, record.reconnectMs);
        over += record.reconnectMs > m_options.reconnectLimitMs() ? 1 : 0;
        atOnce += record.reconnectedAtOnce(m_options.tickMs) ? 1 : 0;
    }
    const int measured = count - missing;
    m_out << QStringLiteral("way: %1 count=%2 min_ms=%3 mean_ms=%4 max_ms=%5 over_limit=%6 no_reconnect=%7 at_once=%8")
                 .arg(name, -24)
                 .arg(count)
                 .arg(minimum)
                 .arg(measured > 0 ? sum / measured : -1)
                 .arg(maximum)
                 .arg(over)
                 .arg(missing)
                 .arg(atOnce)
          << "\n";
}

void SoakReport::printResources(const QList<CycleRecord> &records, const SoakVerdict &verdict,
                                const ResourceSample &atStart)
{
    m_out << "\nclient at its first connection: " << sampleText(atStart) << "\n";
    // A first cycle that never saw the client come back has no sample to show.
    if (!records.isEmpty() && records.first().reconnected())
        m_out << "after cycle 1: " << sampleText(records.first().sample) << "\n";
    if (verdict.resourcesChecked()) {
        m_out << QStringLiteral("after the warm-up (cycle %1): ").arg(m_options.warmUpCycles())
              << sampleText(verdict.baseline()) << QStringLiteral("; memory bound %1 kB").arg(verdict.rssBoundKb())
              << "\n";
    } else {
        m_out << QStringLiteral("too few cycles after the warm-up of %1: descriptors and memory not judged")
                     .arg(m_options.warmUpCycles())
              << "\n";
    }
    // Searched from the back, because a run that failed ends with a cycle that has no reconnection
    // and no sample.
    const auto last =
        std::find_if(records.crbegin(), records.crend(), [](const CycleRecord &r) { return r.reconnected(); });
    if (last != records.crend())
        m_out << QStringLiteral("after cycle %1: ").arg(last->cycle) << sampleText(last->sample) << "\n";
}

void SoakReport::printSummary(const QList<CycleRecord> &records, const SoakVerdict &verdict,
                              const ResourceSample &atStart, const QStringList &failures)
{
    printWays(records);
    printResources(records, verdict, atStart);
    m_out << "\n";
    for (const QString &failure : failures)
        m_out << "failure: " << failure << "\n";
    printSummaryLine(records, verdict, failures);
}

// Condenses the run into key=value pairs. cycles= is the number asked for and completed= the
// number that reconnected, so a run that broke off may show cycles=90 completed=12. The result
// depends on the list of failures alone; the figures do not change it.
void SoakReport::printSummaryLine(const QList<CycleRecord> &records, const SoakVerdict &verdict,
                                  const QStringList &failures)
{
    ResourceSample first;
    ResourceSample last;
    int maxDescriptors = -1;
    qint64 maxRss = -1;
    qint64 maxReconnect = -1;
    int completed = 0;
    int atOnce = 0;
    for (const CycleRecord &record : records) {
        if (!record.reconnected())
            continue;
        ++completed;
        atOnce += record.reconnectedAtOnce(m_options.tickMs) ? 1 : 0;
        // Taken from the earliest reconnected cycle with a valid sample; an invalid one is
        // replaced by the next.
        if (!first.isValid())
            first = record.sample;
        last = record.sample;
        maxDescriptors = std::max(maxDescriptors, record.sample.descriptors);
        maxRss = std::max(maxRss, record.sample.rssKb);
        maxReconnect = std::max(maxReconnect, record.reconnectMs);
    }
    // Each arg() call fills the lowest marker left, so the calls must keep the order of the
    // numbers. %1 does not touch %10, as markers are read with up to two digits.
    m_out << QStringLiteral("summary: result=%1 cycles=%2 completed=%3 tick_ms=%4 limit_ms=%5 warmup=%6 "
                            "max_reconnect_ms=%7 fds_first=%8 fds_baseline=%9 fds_last=%10 fds_max=%11 "
                            "rss_first_kb=%12 rss_baseline_kb=%13 rss_last_kb=%14 rss_max_kb=%15 rss_bound_kb=%16 "
                            "at_once=%17 failures=%18")
                 .arg(failures.isEmpty() ? QStringLiteral("PASS") : QStringLiteral("FAIL"))
                 .arg(m_options.cycles)
                 .arg(completed)
                 .arg(m_options.tickMs)
                 .arg(m_options.reconnectLimitMs())
                 .arg(m_options.warmUpCycles())
                 .arg(maxReconnect)
                 .arg(first.descriptors)
                 .arg(verdict.baseline().descriptors)
                 .arg(last.descriptors)
                 .arg(maxDescriptors)
                 .arg(first.rssKb)
                 .arg(verdict.baseline().rssKb)
                 .arg(last.rssKb)
                 .arg(maxRss)
                 .arg(verdict.rssBoundKb())
                 .arg(atOnce)
                 .arg(failures.size())
          << Qt::endl;
}
