/*
 * Helpers for benchmarks that run other processes beside a Qt event loop. waitUntil() sleeps in
 * the event loop and asks its condition after each wake-up; pause() is the same wait with a
 * condition that never holds. The others probe loopback ports, write a WAV file, tie a child
 * process to this one and read CPU times. No state is kept between calls.
 */
#include "VoipBenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTimer>
#include <QUdpSocket>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <csignal>

namespace VoipBench {

quint16 freeUdpPort()
{
    QUdpSocket probe;
    // Port 0 lets the system choose. The probe closes on return, which frees the port for the
    // peer; a result of 0 means that none could be bound.
    return probe.bind(QHostAddress::LocalHost, 0) ? probe.localPort() : 0;
}

quint16 freeTcpPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

bool writeTone(const QString &path, int seconds)
{
    constexpr int kRate = 8000;
    constexpr double kAmplitude = 8000;
    QByteArray samples;
    samples.reserve(2 * kRate * seconds);
    for (int i = 0; i < kRate * seconds; ++i) {
        // Eight samples make one period: 0, 5657, 8000, 5657, 0, then the same below zero.
        const auto value = qint16(std::lround(kAmplitude * std::sin(2 * M_PI * 1000.0 * i / kRate)));
        samples.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
    }
    QByteArray header("RIFF");
    auto put32 = [&header](quint32 v) {
        for (int b = 0; b < 4; ++b)
            header.append(char((v >> (8 * b)) & 0xff));
    };
    auto put16 = [&header](quint16 v) { header.append(char(v & 0xff)).append(char(v >> 8)); };
    // The size leaves out the first 8 of the 44 header bytes: one second of tone gives 36 + 16000
    // = 16036.
    put32(36 + quint32(samples.size()));
    header.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(kRate);
    put32(2 * kRate);
    put16(2);
    put16(16);
    header.append("data");
    put32(quint32(samples.size()));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header + samples) == header.size() + samples.size();
}

bool waitUntil(const std::function<bool()> &done, int ms)
{
    // Asked before blocking: if the condition already holds, there may be no further event to wake
    // the loop.
    if (done())
        return true;
    QElapsedTimer clock;
    clock.start();
    // Wakes the blocked wait at the deadline when nothing else arrives; started
    // again when it fired early (a coarse timer may by 5 %).
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    for (qint64 left = ms; left > 0; left = ms - clock.elapsed()) {
        if (!deadline.isActive())
            deadline.start(int(left));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (done())
            return true;
    }
    return done();
}

void pause(int ms)
{
    waitUntil([] { return false; }, ms);
}

void endWithThisProcess(QProcess &process)
{
    // The modifier runs in the child before the program is executed, so this has to be called
    // before start().
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

double ownCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double cpuSecondsOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // A process that is gone has no such file, hence -1.
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces: the fields are counted after its ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // The cut leaves field 3 at index 0, so fields 14 and 15 are at 11 and 12 and at least 13
    // entries are needed.
    if (fields.size() < 13)
        return -1;
    // Fields 14 and 15 of the line (utime, stime), in clock ticks, every thread summed.
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

} // namespace VoipBench
