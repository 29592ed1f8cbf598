/*
 * Encrypts and decrypts single 32-byte blocks. The constructor expands the key into round keys
 * once; after that both directions only read them, so one object can serve many blocks. Each call
 * loads the block into a State, runs it through the rounds and unloads it again. The substitution
 * tables are computed on first use and shared by all objects. Nothing is chained here: equal
 * blocks under one key give equal results.
 */
#include "Rijndael256.h"

#include <cstring>

namespace {

using Byte = std::uint8_t;

// Rows 1, 2 and 3 of a 256-bit block shift by 1, 3 and 4 columns.
constexpr int kShift[4] = {0, 1, 3, 4};

// Doubles b in GF(2^8). When the top bit is shifted out, XOR with 0x1b brings the result back into
// the field: 0x57 gives 0xae, and 0xae gives 0x5c ^ 0x1b = 0x47.
Byte xtime(Byte b)
{
    return Byte((b << 1) ^ ((b & 0x80) ? 0x1b : 0x00));
}

// Shift-and-add product in GF(2^8): a doubles each turn and is XORed in where b has a bit set. For
// 0x57 and 0x13 that is 0x57 ^ 0xae ^ 0x07 = 0xfe.
Byte multiply(Byte a, Byte b)
{
    Byte product = 0;
    while (b) {
        if (b & 1)
            product ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return product;
}

struct Tables
{
    Byte sbox[256]{};
    Byte inverse[256]{};

    Tables()
    {
        // The S-box: the multiplicative inverse in GF(2^8) followed by the affine map.
        for (int x = 0; x < 256; ++x) {
            // Zero has no inverse and stays 0, so sbox[0] is the bare constant 0x63.
            Byte inv = 0;
            for (int y = 1; y < 256 && x != 0; ++y) {
                if (multiply(Byte(x), Byte(y)) == 1) {
                    inv = Byte(y);
                    break;
                }
            }
            Byte s = inv;
            Byte result = 0x63;
            // XORs the inverse and its left rotations by 1 to 4 bits. For x = 1 they add up to
            // 0x1f, and 0x63 ^ 0x1f gives 0x7c.
            for (int i = 0; i < 5; ++i) {
                result ^= s;
                s = Byte((s << 1) | (s >> 7));
            }
            sbox[x] = result;
        }
        for (int x = 0; x < 256; ++x)
            inverse[sbox[x]] = Byte(x);
    }
};

const Tables &tables()
{
    // A local static is built on the first call, and the language makes that initialisation
    // thread-safe.
    static const Tables t;
    return t;
}

std::uint32_t subWord(std::uint32_t w)
{
    const Byte *s = tables().sbox;
    return (std::uint32_t(s[(w >> 24) & 0xff]) << 24) | (std::uint32_t(s[(w >> 16) & 0xff]) << 16) |
           (std::uint32_t(s[(w >> 8) & 0xff]) << 8) | std::uint32_t(s[w & 0xff]);
}

// Rotates left by one byte: 0x01020304 becomes 0x02030401.
std::uint32_t rotWord(std::uint32_t w)
{
    return (w << 8) | (w >> 24);
}

// The state: 4 rows by 8 columns; byte n of a block is row n % 4, column n / 4.
struct State
{
    Byte cell[4][8]{};

    explicit State(const Rijndael256::Block &block)
    {
        for (int n = 0; n < Rijndael256::kBlockBytes; ++n)
            cell[n % 4][n / 4] = block[size_t(n)];
    }
    Rijndael256::Block toBlock() const
    {
        Rijndael256::Block block{};
        for (int n = 0; n < Rijndael256::kBlockBytes; ++n)
            block[size_t(n)] = cell[n % 4][n / 4];
        return block;
    }
    // Row 0 takes the top byte of each word, matching how the constructor packs the key. XOR
    // undoes itself, so both directions use this method.
    void addRoundKey(const std::uint32_t *words)
    {
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 4; ++r)
                cell[r][c] ^= Byte(words[c] >> (24 - 8 * r));
    }
    void substitute(const Byte *box)
    {
        for (auto &row : cell)
            for (Byte &b : row)
                b = box[b];
    }
    void shiftRows(bool inverse)
    {
        for (int r = 1; r < 4; ++r) {
            Byte row[8];
            for (int c = 0; c < 8; ++c) {
                // The + 8 keeps the left operand of % from going negative: undoing row 1, column 0
                // reads column 7.
                const int from = inverse ? (c - kShift[r] + 8) % 8 : (c + kShift[r]) % 8;
                row[c] = cell[r][from];
            }
            std::memcpy(cell[r], row, sizeof row);
        }
    }
    void mixColumns(bool inverse)
    {
        static const Byte forward[4] = {2, 3, 1, 1};
        static const Byte backward[4] = {14, 11, 13, 9};
        // The backward coefficients form the inverse matrix of the forward ones. The column is
        // copied first because each new cell depends on all four old ones.
        const Byte *m = inverse ? backward : forward;
        for (int c = 0; c < 8; ++c) {
            Byte column[4];
            for (int r = 0; r < 4; ++r)
                column[r] = cell[r][c];
            for (int r = 0; r < 4; ++r) {
                cell[r][c] = Byte(multiply(m[0], column[r]) ^ multiply(m[1], column[(r + 1) % 4]) ^
                                  multiply(m[2], column[(r + 2) % 4]) ^ multiply(m[3], column[(r + 3) % 4]));
            }
        }
    }
};

} // namespace

// The key must point to 32 readable bytes; the array size in the parameter is not enforced by the
// language.
Rijndael256::Rijndael256(const std::uint8_t key[kKeyBytes])
{
    constexpr int keyWords = kKeyBytes / 4; // Nk = 8
    for (size_t i = 0; i < size_t(keyWords); ++i)
        m_roundKeys[i] = (std::uint32_t(key[4 * i]) << 24) | (std::uint32_t(key[4 * i + 1]) << 16) |
                         (std::uint32_t(key[4 * i + 2]) << 8) | std::uint32_t(key[4 * i + 3]);
    Byte rcon = 1;
    for (int i = keyWords; i < kRoundKeyWords; ++i) {
        std::uint32_t temp = m_roundKeys[size_t(i - 1)];
        if (i % keyWords == 0) {
            // This step runs 14 times, at words 8 to 112, so rcon passes 0x80 and continues with
            // 0x1b through the reduction in xtime.
            temp = subWord(rotWord(temp)) ^ (std::uint32_t(rcon) << 24);
            rcon = xtime(rcon);
        } else if (i % keyWords == 4) {
            temp = subWord(temp);
        }
        m_roundKeys[size_t(i)] = m_roundKeys[size_t(i - keyWords)] ^ temp;
    }
}

Rijndael256::Block Rijndael256::encrypt(const Block &plain) const
{
    State state(plain);
    state.addRoundKey(&m_roundKeys[0]);
    for (int round = 1; round <= kRounds; ++round) {
        state.substitute(tables().sbox);
        state.shiftRows(false);
        // The last round has no column mixing, and decrypt relies on that by starting without it.
        if (round != kRounds)
            state.mixColumns(false);
        state.addRoundKey(&m_roundKeys[size_t(round) * kColumns]);
    }
    return state.toBlock();
}

// Undoes encrypt from the last round key backwards. The mixing of a round is undone after its key
// is removed; round 0 only added a key, so it has no mixing to undo.
Rijndael256::Block Rijndael256::decrypt(const Block &cipher) const
{
    State state(cipher);
    state.addRoundKey(&m_roundKeys[size_t(kRounds) * kColumns]);
    for (int round = kRounds - 1; round >= 0; --round) {
        state.shiftRows(true);
        state.substitute(tables().inverse);
        state.addRoundKey(&m_roundKeys[size_t(round) * kColumns]);
        if (round != 0)
            state.mixColumns(true);
    }
    return state.toBlock();
}
