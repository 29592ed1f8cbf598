#pragma once

#include <QAudioDevice>
#include <QByteArray>
#include <QFile>
#include <QMediaDevices>
#include <QString>
#include <QtEndian>

#include <cmath>

// Writes a mono 16-bit PCM wave of a 440 Hz tone: a sound file the tests can play.
inline bool writeToneFile(const QString &path, int milliseconds)
{
    constexpr int rate = 8000;
    const int samples = rate * milliseconds / 1000;
    QByteArray data(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(8000 * std::sin(2 * M_PI * 440 * i / rate)), data.data() + 2 * i);
    QByteArray header("RIFF");
    auto put = [&header](quint32 value, int bytes) {
        char b[4];
        qToLittleEndian(value, b);
        header.append(b, bytes);
    };
    put(36 + data.size(), 4);
    header.append("WAVEfmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    header.append("data");
    put(data.size(), 4);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header + data) == header.size() + data.size();
}

// Playing needs an output; ./run test starts PulseAudio with a null sink.
inline bool haveAudioOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

#define REQUIRE_AUDIO()                                                                                                \
    if (!haveAudioOutput())                                                                                            \
    QSKIP("no audio output: start a sound server (./run test starts PulseAudio with a null sink)")
