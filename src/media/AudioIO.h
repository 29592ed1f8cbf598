#pragma once

#include "AudioStorage.h"
#include "WaveInOut.h"

#include <QMutex>
#include <QString>

#include <atomic>
#include <cstdint>

class AudioCapture;
class AudioPlayback;

// The recorder's sound: one recording from a capture device into an A-law file,
// and one playback of a recording to a playback device, at the same time if need
// be. Device index 0 is the default device, k the device k - 1 of the lists.
// totalKB, the size of the storage folder, grows by 7 KiB with every half
// second written; it is kept under its own lock for the audio thread.
class AudioIO : public WaveInOut
{
    Q_OBJECT
public:
    explicit AudioIO(QObject *parent = nullptr);
    ~AudioIO() override;

    int startRecording(int deviceIndex, const QString &fileName, int channel);
    int stopRecording();
    bool isRecording() const { return m_recording; }
    std::uint32_t recordedBytes() const { return m_storage.byteCount(); }

    // -1 while a playback runs.
    int startPlayback(int deviceIndex, const QString &fileName);
    void stopPlayback();
    // To a second of the recording being played; a target from the position
    // being read up to less than a second ahead changes nothing.
    void seek(int seconds);
    bool isPlaying() const { return m_playing; }
    // How far the playback has read into the recording's data, in bytes.
    qint64 playbackPosition() const { return m_storage.dataPosition(); }
    QString playingFile() const { return m_playingFile; }

    std::uint64_t totalKB() const;
    void setTotalKB(std::uint64_t kb);

signals:
    // The end of a playback the user did not stop: 0, or the error that ended it.
    void playbackEnded(int code);
    // A playback stopped by stopPlayback().
    void playbackStopped();
    // Writing the recording failed; the recording is still running until stopped.
    void recordingFailed(int code);

private:
    void blockWritten();
    void playbackFinished(int code);

    AudioStorage m_storage;
    AudioCapture *m_capture = nullptr;
    AudioPlayback *m_playback = nullptr;
    bool m_recording = false;
    std::atomic<bool> m_playing{false};
    QString m_playingFile;
    mutable QMutex m_totalLock;
    std::uint64_t m_totalKB = 0;
};
