#pragma once

#include <cstddef>
#include <cstdint>

// G.711 A-law: one byte per 16-bit sample. Encoding goes through a table of the
// 4096 magnitudes of a 13-bit sample, decoding through one of the 256 codes, so
// that a capture buffer is a loop of lookups.
class G711ALaw
{
public:
    static std::uint8_t encode(std::int16_t sample);
    static std::int16_t decode(std::uint8_t code);

    // Every `stride`-th sample of `samples` (starting at the first), `count` of
    // them, encoded into `out`: a stride of 2 keeps one channel of a stereo frame.
    static void encode(const std::int16_t *samples, std::size_t count, std::size_t stride, std::uint8_t *out);
    static void decode(const std::uint8_t *codes, std::size_t count, std::int16_t *out);
};
