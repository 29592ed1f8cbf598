// ostrel-soak: reconnection soak of the real Ostrel client against a scripted
// CTI server on 127.0.0.1. Exit code 0: passed; 1: a rule failed; 2: the run
// could not be set up.

#include "SoakOptions.h"
#include "SoakReport.h"
#include "SoakRun.h"
#include "SoakVerdict.h"

#include "foundation/TerminationSignals.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ostrel-soak"));

    SoakOptions options;
    QString error;
    if (!options.parse(QCoreApplication::arguments(), error)) {
        std::fprintf(options.helpWanted ? stdout : stderr, "%s\n", qPrintable(error));
        return options.helpWanted ? 0 : 2;
    }

    SoakReport report(options);
    SoakRun run(options);
    // Ctrl-C still stops the client and removes the folder.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &run,
                     [&run](int signalNumber) { run.abort(QStringLiteral("stopped by signal %1").arg(signalNumber)); });
    QObject::connect(&run, &SoakRun::cycleCompleted, &app,
                     [&report](const CycleRecord &record) { report.printCycle(record); });
    QObject::connect(&run, &SoakRun::finished, &app, &QCoreApplication::quit);

    if (!run.start(error)) {
        std::fprintf(stderr, "ostrel-soak: %s\n", qPrintable(error));
        return 2;
    }
    report.printStart(run.describe());
    QCoreApplication::exec();

    const SoakVerdict verdict(options, run.records());
    const QStringList failures = run.failures() + verdict.failures();
    report.printNote(QStringLiteral("\n") + run.stopReport());
    if (!run.failures().isEmpty())
        report.printNote(QStringLiteral("the client's last output lines:\n") + run.clientOutputTail());
    report.printSummary(run.records(), verdict, run.atStart(), failures);
    return failures.isEmpty() ? 0 : 1;
}
