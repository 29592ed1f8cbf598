#pragma once

#include "SessionDB.h"
#include "SMSMSG.h"

#include <vector>

// Reads the user's SMS (table Sms) for the SMS list and for the unread ones
// opened after a login.
class SmsDB : public SessionDB
{
public:
    using SessionDB::SessionDB;

    static constexpr int kPageSize = 15;

    // The page (0 = the newest fifteen) of the user's SMS, newest first.
    int ReadPage(const QString &userId, quint32 page, std::vector<SMSMSG> &sms);
    // The user's unread SMS, newest first, at most `limit`.
    int ReadUnread(const QString &userId, int limit, std::vector<SMSMSG> &sms);
};
