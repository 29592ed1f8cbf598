/*
 * Feeds an audio sink that pulls from this object: readData() fetches A-law bytes from the storage
 * and hands back twice as many bytes of 16-bit samples. The end of the file is only noted there;
 * the sink then falls idle, stateChanged() starts the drain timer, and its timeout leads to
 * finish(). Errors reach finish() as well, which stops everything before it calls the owner.
 */
#include "AudioPlayback.h"

#include "AudioErrors.h"
#include "AudioStorage.h"
#include "G711ALaw.h"

#include <QAudioFormat>
#include <QAudioSink>

#include <cstring>

namespace {

QAudioFormat playbackFormat()
{
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// 8000 samples a second of 2 bytes each make 16 bytes a millisecond.
constexpr int kBytesPerMs = 16;

} // namespace

AudioPlayback::AudioPlayback(AudioStorage &storage, std::function<void(int)> ended, QObject *parent)
    : QIODevice(parent)
    , m_storage(storage)
    , m_ended(std::move(ended))
{
    m_drain.setSingleShot(true);
    connect(&m_drain, &QTimer::timeout, this, [this] { finish(AudioErrors::None); });
}

AudioPlayback::~AudioPlayback()
{
    stop();
}

int AudioPlayback::start(const QAudioDevice &device)
{
    if (device.isNull())
        return AudioErrors::OutputOpen;
    m_sink = std::make_unique<QAudioSink>(device, playbackFormat());
    connect(m_sink.get(), &QAudioSink::stateChanged, this, &AudioPlayback::stateChanged);
    // The device must be open for reading before the sink starts to pull from it.
    if (!open(QIODevice::ReadOnly))
        return AudioErrors::PlaybackMemory;
    m_sink->start(this);
    if (m_sink->error() == QAudio::OpenError || m_sink->state() == QAudio::StoppedState) {
        m_sink->disconnect(this);
        m_sink.reset();
        close();
        return AudioErrors::OutputOpen;
    }
    return AudioErrors::None;
}

void AudioPlayback::stop()
{
    // Set first, so that a finish() already queued or a late state change does nothing.
    m_finished = true;
    m_drain.stop();
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
        m_sink.reset();
    }
    if (isOpen())
        close();
}

void AudioPlayback::restartAt(qint64 dataPosition)
{
    if (!m_sink || m_finished)
        return;
    // Stopping and starting the sink changes its state; the flag keeps stateChanged() from acting
    // on that.
    m_restarting = true;
    m_sink->stop();
    // A drain begun at the end of the file would otherwise end the playback after the jump back.
    m_drain.stop();
    m_storage.seekData(dataPosition);
    m_endOfFile = false;
    m_sink->start(this);
    m_restarting = false;
}

qint64 AudioPlayback::readData(char *data, qint64 maxLength)
{
    if (m_endOfFile || maxLength < 2)
        return 0;
    std::uint8_t codes[kReadBytes];
    // One code becomes two bytes: room for 960 bytes asks for 480 codes, room for 4096 is held to
    // 1024 codes and returns 2048 bytes.
    const qint64 wanted = qMin<qint64>(kReadBytes, maxLength / 2);
    const qint64 got = m_storage.read(codes, wanted);
    if (got < 0) {
        m_endOfFile = true;
        // Queued, because the sink is still inside this read and finish() destroys it.
        QMetaObject::invokeMethod(
            this, [this] { finish(AudioErrors::FileRead); }, Qt::QueuedConnection);
        return 0;
    }
    if (got == 0) {
        m_endOfFile = true;
        return 0;
    }
    std::int16_t samples[kReadBytes];
    G711ALaw::decode(codes, std::size_t(got), samples);
    std::memcpy(data, samples, std::size_t(got) * sizeof(std::int16_t));
    return got * 2;
}

qint64 AudioPlayback::writeData(const char * /*data*/, qint64 /*length*/)
{
    return -1;
}

void AudioPlayback::stateChanged(QAudio::State state)
{
    if (m_restarting || m_finished || !m_sink)
        return;
    // Idle before the end of the file is only a gap in the supply. At the end, a sink buffer of
    // 8000 bytes gives 500 ms plus 100 ms of margin.
    if (state == QAudio::IdleState && m_endOfFile) {
        // What the device still holds plays out before the end is told.
        m_drain.start(int(m_sink->bufferSize() / kBytesPerMs) + 100);
    } else if (state == QAudio::StoppedState && m_sink->error() != QAudio::NoError) {
        finish(AudioErrors::OutputBuffer);
    }
}

void AudioPlayback::finish(int result)
{
    if (m_finished)
        return;
    stop();
    if (m_ended)
        m_ended(result);
}
