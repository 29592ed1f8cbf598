#include "QtBenchmark.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

int runQtBenchmarks(int argc, char **argv, const std::function<bool()> &prepare)
{
    QCoreApplication app(argc, argv);
    if (prepare && !prepare())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
