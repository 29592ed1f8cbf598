/*
 * Writes and reads the fixed 58-byte header of an A-law recording. Building and checking share the
 * same format constants, so a header built here passes the playability check. Offsets are absolute
 * positions in the header, and the two small helpers do the little-endian conversion without
 * checking bounds.
 */
#include "WavHeader.h"

#include <QtEndian>

namespace {

constexpr std::uint32_t kFmtLength = 18;
constexpr std::uint16_t kALawFormat = 6;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint32_t kSampleRate = 8000;
constexpr std::uint32_t kByteRate = 8000;
constexpr std::uint16_t kBlockAlign = 1;
constexpr std::uint16_t kBitsPerSample = 8;

template <typename T>
void put(QByteArray &bytes, int offset, T value)
{
    qToLittleEndian<T>(value, bytes.data() + offset);
}

template <typename T>
T at(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

QByteArray WavHeader::build(std::uint32_t dataLength)
{
    // The full size is allocated first, and each later replace swaps equal lengths, so the offsets
    // stay valid.
    QByteArray header(kSize, '\0');
    header.replace(0, 4, "RIFF");
    // The RIFF length leaves out the first 8 bytes: 8000 data bytes give 8050.
    put<std::uint32_t>(header, kRiffLengthOffset, dataLength + (kSize - 8));
    header.replace(8, 8, "WAVEfmt ");
    put<std::uint32_t>(header, 16, kFmtLength);
    put<std::uint16_t>(header, 20, kALawFormat);
    put<std::uint16_t>(header, 22, kChannels);
    put<std::uint32_t>(header, 24, kSampleRate);
    put<std::uint32_t>(header, 28, kByteRate);
    put<std::uint16_t>(header, 32, kBlockAlign);
    put<std::uint16_t>(header, 34, kBitsPerSample);
    // The extension size, zero here; these two bytes make the fmt chunk 18 long instead of 16.
    put<std::uint16_t>(header, 36, 0);
    header.replace(38, 4, "fact");
    put<std::uint32_t>(header, 42, 4);
    // One byte per sample on one channel, so the byte count is also the sample count.
    put<std::uint32_t>(header, kFactSamplesOffset, dataLength);
    header.replace(50, 4, "data");
    put<std::uint32_t>(header, kDataLengthOffset, dataLength);
    return header;
}

bool WavHeader::isPlayable(const QByteArray &header)
{
    // Must come before the reads, which would run past a shorter array.
    if (header.size() < kSize)
        return false;
    return at<std::uint32_t>(header, 16) == kFmtLength && at<std::uint16_t>(header, 20) == kALawFormat &&
           at<std::uint16_t>(header, 22) == kChannels && at<std::uint32_t>(header, 24) == kSampleRate &&
           at<std::uint32_t>(header, 28) == kByteRate && at<std::uint16_t>(header, 32) == kBlockAlign &&
           at<std::uint16_t>(header, 34) == kBitsPerSample;
}

std::uint32_t WavHeader::dataLength(const QByteArray &header)
{
    return header.size() < kSize ? 0 : at<std::uint32_t>(header, kDataLengthOffset);
}
