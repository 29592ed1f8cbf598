#pragma once

// LoginReply::parse with its promises checked, shared by the targets that run it.

#include "FuzzSupport.h"

#include "link/LoginReply.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstring>

namespace fuzz {

// Parses [fields, end) and checks: a result of 0 to 9; the six text fields cut at
// their "&" before the line end; an accepted reply's UDP address of 7 to 19
// characters and a port from 1; and no byte written from the line end up to
// `blockEnd` (the reply never reaches into what follows it).
inline int parseLoginReplyChecked(LoginReply &reply, char *fields, const char *end, const char *blockEnd)
{
    const char *cr = static_cast<const char *>(std::memchr(fields, '\r', size_t(end - fields)));
    const char *lineEnd = cr ? cr : end;
    const QByteArray following(lineEnd, blockEnd - lineEnd);

    const int result = reply.parse(fields, end);

    FUZZ_CHECK(result >= 0 && result <= 9);
    FUZZ_CHECK(QByteArrayView(lineEnd, blockEnd - lineEnd) == following);
    for (const QString *text : {&reply.cipheredUser, &reply.cipheredPassword, &reply.databaseName, &reply.databaseHost,
                                &reply.userId, &reply.udpAddress})
        FUZZ_CHECK(!text->contains(u'&') && !text->contains(u'\r'));
    if (result == 0) {
        FUZZ_CHECK(reply.udpAddress.size() >= LoginReply::kUdpAddressMin &&
                   reply.udpAddress.size() <= LoginReply::kUdpAddressMax);
        FUZZ_CHECK(reply.udpPort >= 1);
    }
    if (result == 7)
        FUZZ_CHECK(reply.udpAddress.size() < LoginReply::kUdpAddressMin ||
                   reply.udpAddress.size() > LoginReply::kUdpAddressMax);
    if (result != 0)
        FUZZ_CHECK(reply.udpPort == 0 && !reply.recording && !reply.sms && !reply.voiceMail);
    return result;
}

} // namespace fuzz
