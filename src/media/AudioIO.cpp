/*
 * Runs one recording and one playback, each opened on the calling thread, carried out on the audio
 * thread and closed again through the shared m_storage. A start opens the file first and the
 * device second, and takes the file back if the device fails. Stopping goes the other way round:
 * the device object is gone before its file is closed. A playback can also end by itself on the
 * audio thread, which is why m_playing is atomic.
 */
#include "AudioIO.h"

#include "AudioCapture.h"
#include "AudioErrors.h"
#include "AudioPlayback.h"

#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>

namespace {

// 8000 bytes a half-second block, in KiB as the folder's total counts it.
constexpr std::uint64_t kBlockKB = 8000 >> 10;
constexpr int kBytesPerSecond = 8000;

} // namespace

AudioIO::AudioIO(QObject *parent)
    : WaveInOut(parent)
{
    // Told from the audio thread; the file's name is the main thread's.
    connect(this, &AudioIO::playbackEnded, this, [this] {
        // This runs queued, so another playback may have started since; its file name must not be
        // cleared.
        if (!m_playing)
            m_playingFile.clear();
    });
}

// Both device objects hold a reference to m_storage and callbacks into this object, so they have
// to go before the members do.
AudioIO::~AudioIO()
{
    stopRecording();
    stopPlayback();
}

int AudioIO::startRecording(int deviceIndex, const QString &fileName, int channel)
{
    if (m_recording)
        return AudioErrors::None;
    if (const int error = m_storage.create(fileName); error != AudioErrors::None)
        return error;
    const QAudioDevice device = captureDevice(deviceIndex);
    int result = AudioErrors::None;
    QString detail;
    // The lambda fills locals by reference and `result` is read right after, so this relies on the
    // call returning only once the lambda has run.
    runOnAudioThread([&] {
        m_capture = new AudioCapture(
            m_storage, channel, [this] { blockWritten(); }, [this](int code) { emit recordingFailed(code); },
            audioContext());
        result = m_capture->start(device, detail);
        if (result != AudioErrors::None) {
            delete m_capture;
            m_capture = nullptr;
        }
    });
    if (result != AudioErrors::None) {
        // Nothing was recorded: the empty file goes again.
        m_storage.finish();
        // Removed only after finish() has closed it, since Windows does not delete a file that is
        // still open.
        QFile::remove(fileName);
        if (result == AudioErrors::InputOpen)
            MessageBoxService::ask(QCoreApplication::translate("AudioIO", "Bład przy inicjacji urządzenia audio"),
                                   detail, MessageBoxService::Icon::Error);
        return result;
    }
    m_recording = true;
    logInfo("Nagrywanie do pliku %s", fileName);
    return AudioErrors::None;
}

int AudioIO::stopRecording()
{
    if (!m_recording)
        return AudioErrors::None;
    m_recording = false;
    runOnAudioThread([this] {
        // The last partial block is written here, so this must come before finish(), which writes
        // the final header and closes the file.
        m_capture->stop();
        delete m_capture;
        m_capture = nullptr;
    });
    return m_storage.finish();
}

void AudioIO::blockWritten()
{
    QMutexLocker lock(&m_totalLock);
    m_totalKB += kBlockKB;
}

std::uint64_t AudioIO::totalKB() const
{
    QMutexLocker lock(&m_totalLock);
    return m_totalKB;
}

void AudioIO::setTotalKB(std::uint64_t kb)
{
    QMutexLocker lock(&m_totalLock);
    m_totalKB = kb;
}

int AudioIO::startPlayback(int deviceIndex, const QString &fileName)
{
    if (m_playing)
        return AudioErrors::AlreadyPlaying;
    if (const int error = m_storage.openForReading(fileName); error != AudioErrors::None)
        return error;
    const QAudioDevice device = playbackDevice(deviceIndex);
    int result = AudioErrors::None;
    runOnAudioThread([&] {
        m_playback = new AudioPlayback(
            m_storage, [this](int code) { playbackFinished(code); }, audioContext());
        result = m_playback->start(device);
        if (result != AudioErrors::None) {
            delete m_playback;
            m_playback = nullptr;
        }
    });
    if (result != AudioErrors::None) {
        m_storage.closeReading();
        return result;
    }
    m_playingFile = fileName;
    m_playing = true;
    return AudioErrors::None;
}

// On the audio thread, when the file ended or the device failed.
void AudioIO::playbackFinished(int code)
{
    // The playback object is calling this from its own finish(), so it may not be deleted until
    // that call has returned.
    m_playback->deleteLater();
    m_playback = nullptr;
    m_storage.closeReading();
    m_playing = false;
    emit playbackEnded(code);
}

void AudioIO::stopPlayback()
{
    if (!m_playing)
        return;
    runOnAudioThread([this] {
        // The playback may have ended by itself after m_playing was checked, leaving a null
        // pointer.
        if (m_playback) {
            m_playback->stop();
            delete m_playback;
            m_playback = nullptr;
        }
    });
    m_storage.closeReading();
    m_playing = false;
    m_playingFile.clear();
    emit playbackStopped();
}

void AudioIO::seek(int seconds)
{
    if (!m_storage.isReading() || seconds < 0)
        return;
    // Widened before multiplying: as an int the product would overflow from second 268436 on.
    const qint64 target = qint64(seconds) * kBytesPerSecond;
    const qint64 position = m_storage.dataPosition();
    // With the position at 20000, second 3 (24000) is within the next 8000 bytes and is left to
    // play on, while second 2 (16000) restarts.
    if (target >= position && target < position + kBytesPerSecond)
        return;
    runOnAudioThread([this, target] {
        if (m_playback)
            m_playback->restartAt(target);
    });
}
