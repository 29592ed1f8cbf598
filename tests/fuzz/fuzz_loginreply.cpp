// The login reply's parser, LoginReply::parse, on the fields of an LP command
// (the input is what follows "!LP&"), then the deciphering of the database
// account as LoginSession does it. The parser cuts fields in place, so it gets a
// NUL-terminated copy of exactly the input's size: reading past the reply shows.

#include "FuzzSupport.h"
#include "LoginReplyCheck.h"

#include "link/LoginReply.h"
#include "link/PasswordCipher.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

std::unique_ptr<char[]> copyOf(const uint8_t *data, size_t size)
{
    auto copy = std::make_unique<char[]>(size + 1);
    if (size > 0)
        std::memcpy(copy.get(), data, size);
    copy[size] = '\0';
    return copy;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::unique_ptr<char[]> fields = copyOf(data, size);
    const char *end = fields.get() + size;
    LoginReply reply;
    const int result = fuzz::parseLoginReplyChecked(reply, fields.get(), end, end);

    // Whatever follows the line end does not change the reply.
    if (const void *cr = std::memchr(data, '\r', size)) {
        const size_t line = size_t(static_cast<const uint8_t *>(cr) - data) + 1;
        static const char kNextCommand[] = "\n!KO&a&b&c&d&e&f&g&h&\r\n";
        const size_t otherSize = line + sizeof kNextCommand - 1;
        auto other = std::make_unique<char[]>(otherSize + 1);
        std::memcpy(other.get(), data, line);
        std::memcpy(other.get() + line, kNextCommand, sizeof kNextCommand);
        LoginReply again;
        const int resultAgain =
            fuzz::parseLoginReplyChecked(again, other.get(), other.get() + otherSize, other.get() + otherSize);
        FUZZ_CHECK(resultAgain == result);
        FUZZ_CHECK(again.cipheredUser == reply.cipheredUser && again.cipheredPassword == reply.cipheredPassword &&
                   again.databaseName == reply.databaseName && again.databaseHost == reply.databaseHost &&
                   again.userId == reply.userId && again.udpAddress == reply.udpAddress &&
                   again.udpPort == reply.udpPort && again.recording == reply.recording && again.sms == reply.sms &&
                   again.voiceMail == reply.voiceMail);
    }

    if (result != 0)
        return 0;
    // The database account: anything but 64 upper-case hexadecimal digits reads as none.
    for (const QString *ciphered : {&reply.cipheredUser, &reply.cipheredPassword}) {
        const QString plain = PasswordCipher::decipher(*ciphered, PasswordCipher::kDefaultKey);
        if (!fuzz::isCipherText(*ciphered))
            FUZZ_CHECK(plain.isEmpty());
        FUZZ_CHECK(plain.size() <= 32);
    }
    return 0;
}
