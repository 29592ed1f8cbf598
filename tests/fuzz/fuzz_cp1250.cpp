// The code page 1250 converter (Cp1250::decode and encode) against the code
// page's own table: the input decoded as bytes, and again read as UTF-16 text
// and encoded. Five bytes have no character in the code page (0x81 0x83 0x88
// 0x90 0x98); what they decode to is the converter's choice, so the exact
// results are checked only for text without them.

#include "FuzzSupport.h"

#include "foundation/Cp1250.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace {

constexpr char16_t kUnmapped = 0xFFFF;

// 0x80..0xFF; below 0x80 the code page is ASCII.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, kUnmapped, 0x201A, kUnmapped, 0x201E, 0x2026, 0x2020, 0x2021, kUnmapped, 0x2030, 0x0160, 0x2039,    0x015A,
    0x0164, 0x017D,    0x0179, kUnmapped, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,    0x2013, 0x2014, kUnmapped, 0x2122,
    0x0161, 0x203A,    0x015B, 0x0165,    0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8,    0x0141, 0x00A4, 0x0104,    0x00A6,
    0x00A7, 0x00A8,    0x00A9, 0x015E,    0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,    0x00B0, 0x00B1, 0x02DB,    0x0142,
    0x00B4, 0x00B5,    0x00B6, 0x00B7,    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D,    0x02DD, 0x013E, 0x017C,    0x0154,
    0x00C1, 0x00C2,    0x0102, 0x00C4,    0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9,    0x0118, 0x00CB, 0x011A,    0x00CD,
    0x00CE, 0x010E,    0x0110, 0x0143,    0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6,    0x00D7, 0x0158, 0x016E,    0x00DA,
    0x0170, 0x00DC,    0x00DD, 0x0162,    0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103,    0x00E4, 0x013A, 0x0107,    0x00E7,
    0x010D, 0x00E9,    0x0119, 0x00EB,    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111,    0x0144, 0x0148, 0x00F3,    0x00F4,
    0x0151, 0x00F6,    0x00F7, 0x0159,    0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD,    0x0163, 0x02D9,
};

char16_t charOf(unsigned char byte)
{
    return byte < 0x80 ? char16_t(byte) : kHighHalf[byte - 0x80];
}

// The byte of a character, or -1 when the code page has none.
int byteOf(char16_t c)
{
    if (c < 0x80)
        return c;
    for (int i = 0; i < 128; ++i)
        if (kHighHalf[size_t(i)] == c && c != kUnmapped)
            return 0x80 + i;
    return -1;
}

bool allMapped(QByteArrayView bytes)
{
    for (char b : bytes)
        if (charOf(static_cast<unsigned char>(b)) == kUnmapped)
            return false;
    return true;
}

void checkBytes(QByteArrayView bytes)
{
    const QString text = Cp1250::decode(bytes);
    // One character per byte, whatever the byte.
    FUZZ_CHECK(text.size() == bytes.size());
    if (!allMapped(bytes))
        return;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        FUZZ_CHECK(text[i].unicode() == charOf(static_cast<unsigned char>(bytes[i])));
    const QByteArray encoded = Cp1250::encode(text);
    FUZZ_CHECK(encoded == bytes);
    FUZZ_CHECK(Cp1250::decode(encoded) == text);
}

void checkText(QStringView text)
{
    const QByteArray encoded = Cp1250::encode(text);
    // At most one byte per UTF-16 unit: a pair is one character, and characters
    // the code page lacks become a substitute or nothing.
    FUZZ_CHECK(encoded.size() <= text.size());

    QByteArray expected;
    bool exact = true;
    for (QChar c : text) {
        const int byte = byteOf(c.unicode());
        if (byte < 0) {
            exact = false;
            break;
        }
        expected.append(char(byte));
    }
    if (exact)
        FUZZ_CHECK(encoded == expected);
    // Encoded text is in the code page: it decodes and encodes to itself.
    if (allMapped(encoded)) {
        const QString decoded = Cp1250::decode(encoded);
        FUZZ_CHECK(Cp1250::encode(decoded) == encoded);
        FUZZ_CHECK(Cp1250::decode(Cp1250::encode(decoded)) == decoded);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkBytes(bytes);

    // The same bytes as UTF-16 text (little-endian units; an odd last byte is left out).
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (size_t i = 0; i + 1 < size; i += 2)
        text[qsizetype(i / 2)] = QChar(char16_t(data[i] | (data[i + 1] << 8)));
    checkText(text);
    // And each byte as a Latin-1 character, most of them outside the code page.
    checkText(QString::fromLatin1(bytes));
    return 0;
}
