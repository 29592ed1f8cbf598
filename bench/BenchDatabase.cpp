/*
 * Runs two outside programs and blocks until they end: a script that builds a database file, and
 * isql-fb, whose output is searched for the time it measured itself.
 */
#include "BenchDatabase.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace BenchDatabase {

bool create(const QString &path, const QString &dataSet)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(QStringLiteral(OSTREL_SOURCE_DIR "/tools/db/create-database.sh"), {path, dataSet});
    // The exit code counts only after a finished run; a failed start or fifteen minutes without an
    // end gives false.
    return script.waitForFinished(900000) && script.exitCode() == 0;
}

std::pair<double, double> isqlTimes(const QString &path, const QByteArray &statement)
{
    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), path});
    isql.waitForStarted();
    isql.write("SET STATS ON;\n" + statement);
    // End of input is what makes isql leave once the statement is done.
    isql.closeWriteChannel();
    isql.waitForFinished(60000);
    const double whole = double(clock.nsecsElapsed()) / 1e6;
    const QRegularExpressionMatch elapsed =
        QRegularExpression(QStringLiteral("Elapsed time\\s*=\\s*([0-9.]+)")).match(QString::fromUtf8(isql.readAll()));
    // isql's figure is in seconds: 0.012 becomes 12 ms.
    return {whole, elapsed.hasMatch() ? elapsed.captured(1).toDouble() * 1000 : -1};
}

} // namespace BenchDatabase
