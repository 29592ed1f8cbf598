#include "ProcessTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The executable of a process: the link /proc/<pid>/exe, or for a process of
// another user (whose link may not be read) the first word of its command line.
QString executableOf(const QString &procDir)
{
    QString target = QFileInfo(procDir + QStringLiteral("/exe")).symLinkTarget();
    if (!target.isEmpty()) {
        // A program replaced while it runs is shown "… (deleted)".
        if (target.endsWith(QLatin1String(" (deleted)")))
            target.chop(10);
        return QFileInfo(target).fileName();
    }
    QFile cmdline(procDir + QStringLiteral("/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    const QByteArray first = cmdline.read(4096).split('\0').value(0);
    return QFileInfo(QString::fromLocal8Bit(first)).fileName();
}

} // namespace

QList<qint64> ProcessTable::pidsNamed(const QString &fileName)
{
    QList<qint64> pids;
    if (fileName.isEmpty())
        return pids;
    const QDir proc(QStringLiteral("/proc"));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (numeric && pid > 0 && executableOf(proc.filePath(entry)) == fileName)
            pids.append(pid);
    }
    return pids;
}
