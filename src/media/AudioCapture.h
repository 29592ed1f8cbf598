#pragma once

#include <QAudioDevice>
#include <QByteArray>
#include <QIODevice>

#include <functional>
#include <memory>

class AudioStorage;
class QAudioSource;

// The capture of one recording, living on the audio thread: the device delivers
// stereo 16-bit frames at 8 kHz into this device, which gathers them into
// half-second blocks of 4000 frames, keeps the chosen channel of each, encodes it
// to A-law and appends it to the recording file.
class AudioCapture : public QIODevice
{
    Q_OBJECT
public:
    static constexpr int kFramesPerBlock = 4000;
    static constexpr int kBytesPerFrame = 4;
    static constexpr int kBlockBytes = kFramesPerBlock * kBytesPerFrame;

    // `blockWritten` runs after each block reached the file; `failed` on a write error.
    AudioCapture(AudioStorage &storage, int channel, std::function<void()> blockWritten,
                 std::function<void(int)> failed, QObject *parent = nullptr);
    ~AudioCapture() override;

    // Opens the device and starts it: 0, or the code of what failed, with the
    // system's description of the failure in `detail`.
    int start(const QAudioDevice &device, QString &detail);
    // Stops the device and writes what the last, partial block holds.
    void stop();

    // The frames of a buffer: whole blocks go to the file, the rest waits.
    void feed(const char *data, qint64 length);

protected:
    qint64 readData(char *data, qint64 maxLength) override;
    qint64 writeData(const char *data, qint64 length) override;

private:
    void writeBlock(const char *frames, int frameCount);

    AudioStorage &m_storage;
    int m_channel;
    std::function<void()> m_blockWritten;
    std::function<void(int)> m_failed;
    std::unique_ptr<QAudioSource> m_source;
    QByteArray m_pending;
    QByteArray m_encoded;
    bool m_failedOnce = false;
};
