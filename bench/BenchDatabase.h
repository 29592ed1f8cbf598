#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

// Benchmark databases: one made by tools/db/create-database.sh with a data set,
// and isql-fb running a statement on it for the side-by-side figures.
namespace BenchDatabase {

// Creates the database file with the data set ("history", "messages", ...);
// false when the script failed.
bool create(const QString &path, const QString &dataSet);
// isql-fb running the statement with its statistics on: the whole run and the
// statement's own time as isql reports it (-1 when it reported none), in ms.
std::pair<double, double> isqlTimes(const QString &path, const QByteArray &statement);

} // namespace BenchDatabase
