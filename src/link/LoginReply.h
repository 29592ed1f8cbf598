#pragma once

#include <QString>

// The fields of a login reply (LP): the enciphered database account, the
// database's name and host, the own user id, the UDP address and port and the
// three service flags. Parsing reads only up to the reply's line end and changes
// nothing outside the reply.
struct LoginReply
{
    QString cipheredUser;
    QString cipheredPassword;
    QString databaseName;
    QString databaseHost;
    QString userId;
    QString udpAddress;
    quint16 udpPort = 0;
    bool recording = false;
    bool sms = false;
    bool voiceMail = false;

    static constexpr int kUdpAddressMin = 7;
    static constexpr int kUdpAddressMax = 19;

    // Cuts the fields of [fields, blockEnd) in place; 0, or the handler's error
    // number (1-6 a missing field, 7 a bad UDP address, 8 no port, 9 a bad port),
    // after logging the line that goes with it.
    int parse(char *fields, const char *blockEnd);
};
