#pragma once

#include "foundation/ClientKeys.h"
#include <QByteArray>
#include <QString>

// Passwords kept in the settings and the database account of the login reply:
// one Rijndael-256 block (256-bit key and block, zero chain block) holding the
// text in code page 1250 and its terminating NUL, written as 64 upper-case
// hexadecimal digits. A text of exactly 32 bytes fills the block with no NUL and
// reads back whole; longer texts are cut to 32 bytes.
namespace PasswordCipher {

constexpr int kKeyLength = 32;
// The default of the "CipherKey" setting, shared with the CTI server.
inline const QByteArray kDefaultKey = QByteArray(Keys::CipherKey.fallback);

QString encipher(const QString &text, const QByteArray &key);
// Empty for anything that is not exactly 64 upper-case hexadecimal digits.
QString decipher(const QString &hex, const QByteArray &key);
// The key as 32 bytes: longer keys are cut, shorter ones padded with NUL bytes.
QByteArray normalisedKey(const QByteArray &key);

} // namespace PasswordCipher
