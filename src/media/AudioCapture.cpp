/*
 * Records one channel of a stereo input as A-law. The audio source writes into this object as a
 * QIODevice; writeData() passes the bytes to feed(), which gathers full blocks, and writeBlock()
 * encodes them and appends them to the storage. stop() must be called to save the last partial
 * block, because the destructor only halts the source.
 */
#include "AudioCapture.h"

#include "AudioErrors.h"
#include "AudioStorage.h"
#include "G711ALaw.h"

#include <QAudioFormat>
#include <QAudioSource>

#include <cstring>

namespace {

// Two 16-bit samples make a 4-byte frame, or 32000 bytes a second. writeBlock() relies on this
// interleaved layout with its stride of 2.
QAudioFormat captureFormat()
{
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Gives an empty text for QAudio::NoError and other unlisted values.
QString describe(QAudio::Error error)
{
    switch (error) {
    case QAudio::OpenError: return QStringLiteral("QAudio::OpenError");
    case QAudio::IOError: return QStringLiteral("QAudio::IOError");
    case QAudio::UnderrunError: return QStringLiteral("QAudio::UnderrunError");
    case QAudio::FatalError: return QStringLiteral("QAudio::FatalError");
    default: return {};
    }
}

} // namespace

// Every channel other than 1 becomes 0, so the sample offset stays inside the stereo pair. The
// encoded buffer needs one byte per frame, as A-law uses 8 bits a sample.
AudioCapture::AudioCapture(AudioStorage &storage, int channel, std::function<void()> blockWritten,
                           std::function<void(int)> failed, QObject *parent)
    : QIODevice(parent)
    , m_storage(storage)
    , m_channel(channel == 1 ? 1 : 0)
    , m_blockWritten(std::move(blockWritten))
    , m_failed(std::move(failed))
{
    m_pending.reserve(kBlockBytes);
    m_encoded.resize(kFramesPerBlock);
}

AudioCapture::~AudioCapture()
{
    if (m_source)
        m_source->stop();
}

int AudioCapture::start(const QAudioDevice &device, QString &detail)
{
    if (device.isNull()) {
        detail = QStringLiteral("QAudio::OpenError");
        return AudioErrors::InputOpen;
    }
    m_source = std::make_unique<QAudioSource>(device, captureFormat());
    // A tenth of a second per delivery: ten wake-ups a second, and little
    // sound left in the device when the recording stops.
    m_source->setBufferSize(kBlockBytes / 5);
    // The device must be open for writing before the source starts pushing into it.
    if (!open(QIODevice::WriteOnly))
        return AudioErrors::InputBuffer;
    m_source->start(this);
    const QAudio::Error error = m_source->error();
    // A source may stop without reporting an error; that counts as a failed start too, with an
    // empty detail.
    if (error != QAudio::NoError || m_source->state() == QAudio::StoppedState) {
        detail = describe(error);
        m_source.reset();
        close();
        return error == QAudio::OpenError ? AudioErrors::InputOpen : AudioErrors::InputStart;
    }
    return AudioErrors::None;
}

void AudioCapture::stop()
{
    // The source goes first, so no data arrives while the remainder is written.
    if (m_source) {
        m_source->stop();
        m_source.reset();
    }
    // The division drops an incomplete frame: 10 pending bytes give 2 frames and lose 2 bytes.
    const int frames = int(m_pending.size() / kBytesPerFrame);
    if (frames > 0)
        writeBlock(m_pending.constData(), frames);
    m_pending.clear();
    close();
}

qint64 AudioCapture::readData(char * /*data*/, qint64 /*maxLength*/)
{
    return -1;
}

// Reports all bytes as taken even if the storage failed, so the source keeps running; failures go
// through the callback instead.
qint64 AudioCapture::writeData(const char *data, qint64 length)
{
    feed(data, length);
    return length;
}

// Deliveries need not match the block size. If the pending block lacks 200 bytes, a delivery of
// 3200 completes and writes it, and the other 3000 start the next one. A full block is cleared at
// once, so there is room on each turn.
void AudioCapture::feed(const char *data, qint64 length)
{
    qint64 offset = 0;
    while (offset < length) {
        const qint64 room = kBlockBytes - m_pending.size();
        const qint64 take = qMin(room, length - offset);
        if (m_pending.isEmpty() && take == kBlockBytes) {
            // A whole block at hand is encoded from where it lies.
            writeBlock(data + offset, kFramesPerBlock);
        } else {
            m_pending.append(data + offset, take);
            if (m_pending.size() == kBlockBytes) {
                writeBlock(m_pending.constData(), kFramesPerBlock);
                m_pending.clear();
            }
        }
        offset += take;
    }
}

// frameCount must not exceed kFramesPerBlock, the size of the encoded buffer.
void AudioCapture::writeBlock(const char *frames, int frameCount)
{
    // The frames are copied into aligned samples only when they are not aligned already.
    thread_local std::vector<std::int16_t> aligned;
    const auto *samples = reinterpret_cast<const std::int16_t *>(frames);
    if (reinterpret_cast<quintptr>(frames) % alignof(std::int16_t) != 0) {
        aligned.resize(std::size_t(frameCount) * 2);
        std::memcpy(aligned.data(), frames, aligned.size() * sizeof(std::int16_t));
        samples = aligned.data();
    }
    auto *out = reinterpret_cast<std::uint8_t *>(m_encoded.data());
    // Starting at the channel offset with a stride of 2 picks one side: channel 1 reads samples 1,
    // 3, 5 and so on.
    G711ALaw::encode(samples + m_channel, std::size_t(frameCount), 2, out);
    const int error = m_storage.append(out, std::size_t(frameCount));
    if (error != AudioErrors::None) {
        // Only the first failure is reported, though later blocks still try to append.
        if (!m_failedOnce && m_failed)
            m_failed(error);
        m_failedOnce = true;
        return;
    }
    // The short remainder written by stop() does not trigger this callback.
    if (frameCount == kFramesPerBlock && m_blockWritten)
        m_blockWritten();
}
