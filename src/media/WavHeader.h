#pragma once

#include <QByteArray>

#include <cstdint>

// The 58-byte header of a recording: RIFF/WAVE with an 18-byte A-law "fmt " chunk
// (one channel, 8000 samples and bytes a second), a "fact" chunk with the number
// of samples, and the "data" chunk's length. All fields little-endian.
class WavHeader
{
public:
    static constexpr int kSize = 58;
    static constexpr int kRiffLengthOffset = 4;
    static constexpr int kFactSamplesOffset = 46;
    static constexpr int kDataLengthOffset = 54;

    // The header of a file holding `dataLength` A-law bytes.
    static QByteArray build(std::uint32_t dataLength);

    // Whether `header` (the file's first bytes) is a recording that can be
    // played: at least 58 bytes, and the fmt fields exactly 18, 6, 1, 8000, 8000, 1, 8.
    static bool isPlayable(const QByteArray &header);
    // The data length the header states (0 when it is too short to say).
    static std::uint32_t dataLength(const QByteArray &header);
};
