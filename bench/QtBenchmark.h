#pragma once

#include <functional>

// Runs the registered benchmarks inside a QCoreApplication (sockets and timers
// need one). `prepare` runs first, with the application in place; false ends
// the program with exit code 1.
int runQtBenchmarks(int argc, char **argv, const std::function<bool()> &prepare = {});
// The same with widgets: a QApplication, on the offscreen platform unless
// QT_QPA_PLATFORM names another.
int runQtWidgetBenchmarks(int argc, char **argv, const std::function<bool()> &prepare = {});
