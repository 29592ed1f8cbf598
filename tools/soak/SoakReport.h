#pragma once

#include "CycleRecord.h"
#include "SoakOptions.h"

#include <QList>
#include <QStringList>
#include <QTextStream>

class SoakVerdict;

// Prints a run to standard output: one table row per cycle as it completes,
// then the figures per way, the resources and a one-line summary that scripts
// and the test read.
class SoakReport
{
public:
    explicit SoakReport(const SoakOptions &options);

    void printStart(const QString &details);
    void printCycle(const CycleRecord &record);
    void printNote(const QString &note);
    // `failures` holds the verdict's and the run's own; the result is PASS only
    // when there are none.
    void printSummary(const QList<CycleRecord> &records, const SoakVerdict &verdict, const ResourceSample &atStart,
                      const QStringList &failures);

private:
    void printWays(const QList<CycleRecord> &records);
    void printWay(const QString &name, const QList<CycleRecord> &records);
    void printResources(const QList<CycleRecord> &records, const SoakVerdict &verdict, const ResourceSample &atStart);
    void printSummaryLine(const QList<CycleRecord> &records, const SoakVerdict &verdict, const QStringList &failures);

    SoakOptions m_options;
    QTextStream m_out;
    ResourceSample m_previous; // the last row's, for the descriptor changes
};
