#pragma once

#include <array>
#include <cstdint>

// The Rijndael block cipher with a 256-bit key and a 256-bit block (14 rounds),
// as published by its authors. AES is the 128-bit-block member of the family
// only, so no maintained library offers this size.
class Rijndael256
{
public:
    static constexpr int kBlockBytes = 32;
    static constexpr int kKeyBytes = 32;
    using Block = std::array<std::uint8_t, kBlockBytes>;

    explicit Rijndael256(const std::uint8_t key[kKeyBytes]);

    Block encrypt(const Block &plain) const;
    Block decrypt(const Block &cipher) const;

private:
    static constexpr int kColumns = 8; // Nb
    static constexpr int kRounds = 14; // Nr
    static constexpr int kRoundKeyWords = kColumns * (kRounds + 1);

    std::array<std::uint32_t, kRoundKeyWords> m_roundKeys{};
};
