/*
 * Runs the optional preparation and then the registered benchmarks while a Qt application object
 * exists; the two public functions differ in the kind of application they create.
 */
#include "QtBenchmark.h"

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

int runBenchmarks(int argc, char **argv, const std::function<bool()> &prepare)
{
    if (prepare && !prepare())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace

int runQtBenchmarks(int argc, char **argv, const std::function<bool()> &prepare)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv, prepare);
}

int runQtWidgetBenchmarks(int argc, char **argv, const std::function<bool()> &prepare)
{
    // Has to come before the QApplication, whose constructor chooses the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv, prepare);
}
