#pragma once

#include "SessionDB.h"
#include "StoredMessage.h"

#include <vector>

// Reads the messages between users (table Msg) for the message list and
// for the messages that arrived while the user was away.
class MessagesDB : public SessionDB
{
public:
    using SessionDB::SessionDB;

    static constexpr int kPageSize = 15;

    // The page (0 = the newest fifteen) of the user's list: what he sent to one
    // user, what was sent to him, and his own messages to all; never what he
    // removed from his list.
    int ReadPage(const QString &userId, quint32 page, std::vector<StoredMessage> &messages);
    // The messages sent to the user after the date and time given that he did not
    // remove, newest first, at most `limit` of them.
    int ReadNewSince(const QString &userId, const QString &date, const QString &time, int limit,
                     std::vector<StoredMessage> &messages);
};
