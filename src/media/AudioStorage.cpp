/*
 * Keeps the file being written and the file being read, each public operation taking the same lock
 * because the audio thread and the main thread both come here. A recording goes through create(),
 * append() for each block and finish(); a playback through openForReading(), read() or seekData(),
 * and closeReading(). Positions given and taken count from the end of the header.
 */
#include "AudioStorage.h"

#include "AudioErrors.h"
#include "WavHeader.h"

#include <QMutexLocker>

AudioStorage::~AudioStorage()
{
    finish();
    closeReading();
}

int AudioStorage::create(const QString &path)
{
    QMutexLocker lock(&m_lock);
    if (m_write.isOpen())
        m_write.close();
    m_write.setFileName(path);
    // NewOnly makes the open fail when the file exists; Unbuffered passes each write straight to
    // the system instead of holding it in the program.
    if (!m_write.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return AudioErrors::FileCreate;
    m_byteCount = 0;
    m_finalHeaderWritten = false;
    if (const int error = writeHeader(0); error != AudioErrors::None) {
        m_write.close();
        return error;
    }
    return AudioErrors::None;
}

int AudioStorage::append(const std::uint8_t *data, std::size_t length)
{
    QMutexLocker lock(&m_lock);
    if (!m_write.isOpen())
        return AudioErrors::FileWrite;
    const auto wanted = qint64(length);
    if (m_write.write(reinterpret_cast<const char *>(data), wanted) != wanted)
        return AudioErrors::FileWrite;
    // Counted only after the whole length was written, so the header does not claim bytes of a
    // failed write. After two blocks of 4000 bytes it says 8000.
    m_byteCount += std::uint32_t(length);
    return writeHeader(m_byteCount);
}

int AudioStorage::finish()
{
    QMutexLocker lock(&m_lock);
    // A second call, such as the destructor's after a normal stop, finds the file closed and
    // reports no error.
    if (!m_write.isOpen())
        return AudioErrors::None;
    int result = AudioErrors::None;
    if (!m_finalHeaderWritten) {
        result = writeHeader(m_byteCount);
        m_finalHeaderWritten = true;
    }
    m_write.close();
    return result;
}

bool AudioStorage::isWriting() const
{
    QMutexLocker lock(&m_lock);
    return m_write.isOpen();
}

std::uint32_t AudioStorage::byteCount() const
{
    QMutexLocker lock(&m_lock);
    return m_byteCount;
}

// Written at the start, the lengths rewritten in place, then back to the end.
int AudioStorage::writeHeader(std::uint32_t dataLength)
{
    // The caller holds m_lock; the mutex is not recursive, so locking here again would deadlock.
    const QByteArray header = WavHeader::build(dataLength);
    // Added in 64 bits, so a length near the 32-bit limit does not wrap.
    const qint64 end = qint64(WavHeader::kSize) + dataLength;
    if (!m_write.seek(0) || m_write.write(header) != header.size() || !m_write.seek(end))
        return AudioErrors::FileWrite;
    return AudioErrors::None;
}

int AudioStorage::openForReading(const QString &path)
{
    QMutexLocker lock(&m_lock);
    if (m_read.isOpen())
        m_read.close();
    m_read.setFileName(path);
    if (!m_read.open(QIODevice::ReadOnly))
        return AudioErrors::FileOpen;
    QByteArray header(WavHeader::kSize, '\0');
    const qint64 got = m_read.read(header.data(), header.size());
    if (got < 0) {
        m_read.close();
        return AudioErrors::FileRead;
    }
    // A file shorter than a header is cut to what was really read, so the check does not see the
    // zero padding as content.
    header.truncate(int(got));
    if (!WavHeader::isPlayable(header)) {
        m_read.close();
        return AudioErrors::UnknownFormat;
    }
    // The header read has left the position on the first data byte, so playback starts at data
    // position 0.
    return AudioErrors::None;
}

qint64 AudioStorage::read(std::uint8_t *out, qint64 length)
{
    QMutexLocker lock(&m_lock);
    // The playback takes -1 as a read error, whereas 0 means the end of the file.
    if (!m_read.isOpen())
        return -1;
    return m_read.read(reinterpret_cast<char *>(out), length);
}

qint64 AudioStorage::dataPosition() const
{
    QMutexLocker lock(&m_lock);
    return m_read.isOpen() ? m_read.pos() - WavHeader::kSize : 0;
}

bool AudioStorage::seekData(qint64 position)
{
    QMutexLocker lock(&m_lock);
    // Negative positions are refused, as they would land inside the header.
    return m_read.isOpen() && position >= 0 && m_read.seek(position + WavHeader::kSize);
}

bool AudioStorage::isReading() const
{
    QMutexLocker lock(&m_lock);
    return m_read.isOpen();
}

void AudioStorage::closeReading()
{
    QMutexLocker lock(&m_lock);
    if (m_read.isOpen())
        m_read.close();
}
