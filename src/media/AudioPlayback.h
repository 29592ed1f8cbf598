#pragma once

#include <QAudio>
#include <QAudioDevice>
#include <QIODevice>
#include <QTimer>

#include <functional>
#include <memory>

class AudioStorage;
class QAudioSink;

// The playback of one recording, living on the audio thread: the device pulls
// 16-bit mono samples at 8 kHz from this device, which reads the A-law bytes of
// the open recording and decodes them. At the end of the file the sound still in
// the device is let out before the end is reported.
class AudioPlayback : public QIODevice
{
    Q_OBJECT
public:
    static constexpr int kReadBytes = 1024;

    // `ended` runs once with the result (0 at the end of the file).
    AudioPlayback(AudioStorage &storage, std::function<void(int)> ended, QObject *parent = nullptr);
    ~AudioPlayback() override;

    int start(const QAudioDevice &device);
    // Stopped by the user: no end is reported.
    void stop();
    // Playing on from the storage's new position, without the sound already queued.
    void restartAt(qint64 dataPosition);

    bool atEnd() const override { return m_endOfFile; }

protected:
    qint64 readData(char *data, qint64 maxLength) override;
    qint64 writeData(const char *data, qint64 length) override;

private:
    void stateChanged(QAudio::State state);
    void finish(int result);

    AudioStorage &m_storage;
    std::function<void(int)> m_ended;
    std::unique_ptr<QAudioSink> m_sink;
    QTimer m_drain;
    bool m_endOfFile = false;
    bool m_finished = false;
    bool m_restarting = false;
};
