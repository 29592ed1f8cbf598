/*
 * Builds two parameterised SELECTs over the history views and runs each in a transaction of its
 * own, with the inherited session binding the values and filling the caller's vector. Both methods
 * clear that vector first, so a detached session or an empty answer leaves no rows of an earlier
 * call behind.
 */
#include "CallHistoryDB.h"

#include <limits>

int CallHistoryDB::ReadPage(Direction direction, const QString &userId, quint32 page, std::vector<CallRecord> &calls)
{
    calls.clear();
    traceOperation("CallHistoryDB", "ReadPage");
    if (!isAttached())
        return kBadDbHandle;
    // Pages beyond what SKIP can count hold no calls anyway.
    const quint64 skip = quint64(page) * kPageSize;
    // Page 2 skips 30 rows. Page 143165577 would skip 2147483655, just past the limit, and returns
    // empty without a query; the 64-bit product can't wrap before this test.
    if (skip > quint64(std::numeric_limits<qint32>::max()))
        return 0;
    const QString view = direction == Direction::Incoming ? QStringLiteral("historyIn") : QStringLiteral("historyOut");
    SetSql(QStringLiteral("SELECT FIRST %1 SKIP %2 SDATE,STIME, NID, nLength,SNUMBER FROM %3 WHERE NUSERID = ? "
                          "ORDER BY nID DESC")
               .arg(kPageSize)
               .arg(skip)
               .arg(view),
           {userId});
    StartTransaction(true);
    const int status = FillCalls(calls);
    Commit();
    return status;
}

int CallHistoryDB::ReadMissedSince(const QString &date, const QString &time, const QStringList &phones,
                                   std::vector<quint32> &ids)
{
    ids.clear();
    traceOperation("CallHistoryDB", "ReadMissedSince");
    if (!isAttached())
        return kBadDbHandle;
    const QStringList asked = phones.mid(0, kMissedPhonesLimit);
    if (asked.isEmpty())
        return 0;
    // Two phones give "suserphone=? OR suserphone=?" and the parameters date, date, time, phone,
    // phone, in the order of the markers.
    QStringList phoneTests;
    QVariantList parameters{date, date, time};
    for (const QString &phone : asked) {
        phoneTests.append(QStringLiteral("suserphone=?"));
        parameters.append(phone);
    }
    SetSql(QStringLiteral("SELECT DISTINCT nID FROM HistoryIn WHERE ((sDate>?) OR (sDate=? AND sTime>?)) AND (%1) "
                          "AND nLength=0 ORDER BY nID DESC")
               .arg(phoneTests.join(QStringLiteral(" OR "))),
           parameters);
    StartTransaction(true);
    const int status = FillIds(ids);
    Commit();
    return status;
}
