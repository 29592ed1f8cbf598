/*
 * Splits a login reply by overwriting each "&" in the buffer with a NUL, so a field counts only
 * when a separator follows it. One cursor moves through six text fields, the port and three flags
 * in that fixed order. The first bad field ends the parse, with the fields before it already
 * filled in.
 */
#include "LoginReply.h"

#include "foundation/Cp1250.h"

#include "foundation/LogInfo.h"

#include <cstring>

namespace {

// Cuts the next field at its "&" inside [pos, end); nullptr when there is none.
char *nextField(char *&pos, char *end)
{
    // The cursor moves only on success, so after a failure further calls fail too.
    if (!pos || pos >= end)
        return nullptr;
    char *separator = static_cast<char *>(std::memchr(pos, '&', size_t(end - pos)));
    if (!separator)
        return nullptr;
    *separator = '\0';
    char *field = pos;
    pos = separator + 1;
    return field;
}

QString fieldText(const char *field)
{
    return Cp1250::decode(QByteArrayView(field, qsizetype(qstrlen(field))));
}

} // namespace

int LoginReply::parse(char *fields, const char *blockEnd)
{
    // The reply ends at its line end; fields never run into the next command.
    char *end = const_cast<char *>(blockEnd);
    if (char *cr = static_cast<char *>(std::memchr(fields, '\r', size_t(blockEnd - fields))))
        end = cr;

    static const char *const missing[6] = {"brak znacznika loginu",   "brak znacznika hasla",
                                           "brak znacznika nazwy DB", "brak znacznika IP serwera DB",
                                           "brak znacznika ID ",      "brak znacznika adresu UDP"};
    QString *const targets[6] = {&cipheredUser, &cipheredPassword, &databaseName, &databaseHost, &userId, &udpAddress};
    char *pos = fields;
    for (int i = 0; i < 6; ++i) {
        const char *field = nextField(pos, end);
        if (!field) {
            logInfo("%s", missing[i]);
            // The number is the field's place counted from 1: no "&" after the third field gives
            // 3.
            return i + 1;
        }
        *targets[i] = fieldText(field);
    }
    if (udpAddress.size() < kUdpAddressMin || udpAddress.size() > kUdpAddressMax)
        return 7;
    const char *portField = nextField(pos, end);
    if (!portField) {
        logInfo("brak znacznika portu UDP");
        return 8;
    }
    bool portOk = false;
    const int port = fieldText(portField).trimmed().toInt(&portOk);
    if (!portOk || port < 1 || port > 65535)
        return 9;
    udpPort = quint16(port);
    for (bool *flag : {&recording, &sms, &voiceMail}) {
        // A missing flag is no error and reads as off, like a field that does not start with "1".
        const char *field = nextField(pos, end);
        *flag = field && field[0] == '1';
    }
    return 0;
}
