#pragma once

#include "CallRecord.h"
#include "SessionDB.h"

#include <QStringList>

#include <vector>

// Reads the user's call history that the CTI server writes (views HistoryIn and
// HistoryOut): a page of calls newest first, and the unanswered incoming calls
// since the user was last seen.
class CallHistoryDB : public SessionDB
{
public:
    using SessionDB::SessionDB;

    enum class Direction { Incoming, Outgoing };
    static constexpr int kPageSize = 15;

    // The page (0 = the newest fifteen) of the user's calls in one direction; a
    // page past the oldest call is empty.
    int ReadPage(Direction direction, const QString &userId, quint32 page, std::vector<CallRecord> &calls);
    // The ids, newest first, of the unanswered incoming calls to any of the
    // telephones (at most four are asked about) after the date and time given.
    int ReadMissedSince(const QString &date, const QString &time, const QStringList &phones, std::vector<quint32> &ids);

    static constexpr int kMissedPhonesLimit = 4;
};
