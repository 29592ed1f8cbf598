#pragma once

#include <QString>

class QProcess;

#include <functional>

// What the VoIP benchmark's peers share: loopback ports, the tone file, waiting
// on the event loop without spinning, and CPU clocks.
namespace VoipBench {

// A UDP or TCP port free on 127.0.0.1 a moment ago.
quint16 freeUdpPort();
quint16 freeTcpPort();
// 16-bit mono 8 kHz, a 1 kHz sine: the callers' microphone.
bool writeTone(const QString &path, int seconds);
// Runs the event loop, blocked between events, until `done` holds or `ms`
// have passed; the result is `done`'s last answer.
bool waitUntil(const std::function<bool()> &done, int ms);
void pause(int ms);
// The peer started by `process` is killed when this process ends, even by a
// crash: no sipp or baresip is left behind holding its ports.
void endWithThisProcess(QProcess &process);
// User plus system CPU seconds of this process (every thread) and of another one.
double ownCpuSeconds();
double cpuSecondsOf(qint64 pid);

} // namespace VoipBench
