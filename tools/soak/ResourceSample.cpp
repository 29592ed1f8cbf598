/*
 * Samples a process from Linux's /proc: the status text supplies memory and threads, the fd folder
 * the descriptors. Link targets are reduced to kinds and sorted, so two samples can be compared.
 */
#include "ResourceSample.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <unistd.h>

namespace {

// "socket:[123456]" -> "socket"; paths stay as they are.
QString targetKind(const QString &target)
{
    // "anon_inode:[eventfd]" has no digits in its brackets and stays whole, as kWakeUpKind
    // expects.
    static const QRegularExpression inode(QStringLiteral("^(\\w+):\\[\\d+\\]$"));
    const QRegularExpressionMatch m = inode.match(target);
    return m.hasMatch() ? m.captured(1) : target;
}

// The link as the kernel wrote it: "socket:[123]" is no path to resolve.
QString linkText(const QString &path)
{
    char buffer[4096];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    // readlink adds no terminating zero, so the length is passed on. A descriptor closed since the
    // listing gives "?".
    return length > 0 ? QFile::decodeName(QByteArray(buffer, length)) : QStringLiteral("?");
}

QStringList descriptorTargets(qint64 pid, bool &readable)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    readable = fds.exists();
    QStringList targets;
    // QDir::System is needed to list links whose target is no existing path, such as sockets and
    // pipes.
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        targets << targetKind(linkText(fds.filePath(fd)));
    targets.sort();
    return targets;
}

// A "Name:   1234 kB" line of /proc/<pid>/status; the unit is left off.
qint64 statusValue(const QByteArray &status, const QByteArray &name)
{
    for (const QByteArray &line : status.split('\n')) {
        // The colon keeps longer names from matching; "VmRSS:   1234 kB" gives 1234.
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).simplified().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

ResourceSample ResourceSample::of(qint64 pid)
{
    ResourceSample sample;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (pid <= 0 || !status.open(QIODevice::ReadOnly))
        return sample;
    const QByteArray text = status.readAll();
    sample.rssKb = statusValue(text, "VmRSS");
    sample.threads = int(statusValue(text, "Threads"));
    bool readable = false;
    sample.targets = descriptorTargets(pid, readable);
    sample.descriptors = readable ? int(sample.targets.size()) : -1;
    return sample;
}

QStringList ResourceSample::targetsBeyond(const ResourceSample &earlier) const
{
    QStringList extra = targets;
    // Removes one occurrence per earlier target: two sockets now against one before leave one.
    for (const QString &target : earlier.targets)
        extra.removeOne(target);
    return extra;
}
