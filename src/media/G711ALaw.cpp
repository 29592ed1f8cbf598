#include "G711ALaw.h"

#include <array>

namespace {

// The segment of a 13-bit magnitude and its four mantissa bits, as G.711 Table 1a
// lays them out; even codes are inverted (XOR 0x55), the sign bit is set for
// positive samples.
constexpr std::uint8_t codeOfMagnitude(unsigned magnitude)
{
    unsigned segment = 0;
    while (segment < 7 && magnitude >= (32u << segment))
        ++segment;
    const unsigned shift = segment == 0 ? 1 : segment;
    return std::uint8_t((segment << 4) | ((magnitude >> shift) & 0x0F));
}

constexpr std::array<std::uint8_t, 4096> makeEncodeTable()
{
    std::array<std::uint8_t, 4096> table{};
    for (unsigned magnitude = 0; magnitude < table.size(); ++magnitude)
        table[magnitude] = codeOfMagnitude(magnitude);
    return table;
}

// The middle of each code's interval, in 16-bit units.
constexpr std::int16_t valueOfCode(std::uint8_t code)
{
    const unsigned plain = code ^ 0x55u;
    const unsigned segment = (plain >> 4) & 0x07;
    const unsigned mantissa = plain & 0x0F;
    unsigned magnitude = segment == 0 ? (mantissa << 4) + 8 : ((mantissa << 4) + 0x108) << (segment - 1);
    return (plain & 0x80) ? std::int16_t(magnitude) : std::int16_t(-int(magnitude));
}

constexpr std::array<std::int16_t, 256> makeDecodeTable()
{
    std::array<std::int16_t, 256> table{};
    for (unsigned code = 0; code < table.size(); ++code)
        table[code] = valueOfCode(std::uint8_t(code));
    return table;
}

constexpr auto kEncode = makeEncodeTable();
constexpr auto kDecode = makeDecodeTable();

} // namespace

std::uint8_t G711ALaw::encode(std::int16_t sample)
{
    // 13 bits of magnitude; a negative sample -x is coded like x - 1, as G.711 does.
    const int value = sample >> 3;
    if (value >= 0)
        return kEncode[std::size_t(value)] ^ 0xD5u;
    return kEncode[std::size_t(-value - 1)] ^ 0x55u;
}

std::int16_t G711ALaw::decode(std::uint8_t code)
{
    return kDecode[code];
}

void G711ALaw::encode(const std::int16_t *samples, std::size_t count, std::size_t stride, std::uint8_t *out)
{
    for (std::size_t i = 0; i < count; ++i)
        out[i] = encode(samples[i * stride]);
}

void G711ALaw::decode(const std::uint8_t *codes, std::size_t count, std::int16_t *out)
{
    for (std::size_t i = 0; i < count; ++i)
        out[i] = kDecode[codes[i]];
}
