#pragma once

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QString>

#include <cstdint>

// The files of recording and playback under one lock: the recording being
// written (header first, then A-law bytes, the final header written once) and the
// recording being read. After every appended block the header's lengths are
// brought up to date, so a file cut short by a crash is a playable recording up
// to its last block.
class AudioStorage
{
public:
    AudioStorage() = default;
    AudioStorage(const AudioStorage &) = delete;
    AudioStorage &operator=(const AudioStorage &) = delete;
    ~AudioStorage();

    // A new file (never an existing one) with the header of an empty recording.
    int create(const QString &path);
    int append(const std::uint8_t *data, std::size_t length);
    // The final header, once, and the file closed.
    int finish();
    bool isWriting() const;
    std::uint32_t byteCount() const;

    // A recording opened for playback after its header was checked.
    int openForReading(const QString &path);
    // Up to `length` A-law bytes from the current position; -1 on a read error.
    qint64 read(std::uint8_t *out, qint64 length);
    // The data position (bytes after the header) and moving it.
    qint64 dataPosition() const;
    bool seekData(qint64 position);
    bool isReading() const;
    void closeReading();

private:
    int writeHeader(std::uint32_t dataLength);

    mutable QMutex m_lock;
    QFile m_write;
    QFile m_read;
    bool m_finalHeaderWritten = false;
    std::uint32_t m_byteCount = 0;
};
