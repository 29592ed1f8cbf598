/*
 * Converts a short text to and from one cipher block written as 64 uppercase hex digits. Both
 * directions bring the key to the same length and use CP1250, so a text comes back only under the
 * same key.
 */
#include "PasswordCipher.h"

#include "Rijndael256.h"
#include "foundation/Cp1250.h"

#include <QRegularExpression>

namespace PasswordCipher {

QByteArray normalisedKey(const QByteArray &key)
{
    // A longer key is cut and a shorter one padded with zeros, because the cipher receives a bare
    // pointer without a length.
    QByteArray k = key.left(kKeyLength);
    k.append(QByteArray(kKeyLength - k.size(), '\0'));
    return k;
}

QString encipher(const QString &text, const QByteArray &key)
{
    const QByteArray bytes = Cp1250::encode(text).left(Rijndael256::kBlockBytes);
    Rijndael256::Block block{}; // the NUL and the rest of the block are zeros
    std::copy(bytes.begin(), bytes.end(), block.begin());
    const QByteArray k = normalisedKey(key);
    const Rijndael256 cipher(reinterpret_cast<const std::uint8_t *>(k.constData()));
    const Rijndael256::Block out = cipher.encrypt(block);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(out.data()), int(out.size())).toHex().toUpper());
}

QString decipher(const QString &hex, const QByteArray &key)
{
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-F]{64}")));
    // Lowercase digits or another length give an empty string. Exactly 64 digits make 32 bytes,
    // which bounds the copy into the block.
    if (!digits.match(hex).hasMatch())
        return {};
    const QByteArray raw = QByteArray::fromHex(hex.toLatin1());
    Rijndael256::Block block{};
    std::copy(raw.begin(), raw.end(), block.begin());
    const QByteArray k = normalisedKey(key);
    const Rijndael256 cipher(reinterpret_cast<const std::uint8_t *>(k.constData()));
    const Rijndael256::Block plain = cipher.decrypt(block);
    const auto *bytes = reinterpret_cast<const char *>(plain.data());
    // A text that fills the block has no NUL, so the search stops at the block's end.
    return Cp1250::decode(QByteArrayView(bytes, qsizetype(qstrnlen(bytes, plain.size()))));
}

} // namespace PasswordCipher
