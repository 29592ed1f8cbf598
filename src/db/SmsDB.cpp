/*
 * Reads a user's SMS rows newest first, either page by page or only those with nState 0. Both
 * readers empty the caller's list first, then set the statement, open a reading transaction, fill
 * and commit, because FillSms runs whatever SetSql stored.
 */
#include "SmsDB.h"

#include <limits>

namespace {
const QString kColumns = QStringLiteral("nId, nDir, sDate, sTime, sNumber, sLine, sBody, nState, nForward");
} // namespace

int SmsDB::ReadPage(const QString &userId, quint32 page, std::vector<SMSMSG> &sms)
{
    sms.clear();
    traceOperation("SmsDB", "ReadPage");
    if (!isAttached())
        return kBadDbHandle;
    // Widened to 64 bits before multiplying, so a huge page cannot wrap round to a small offset.
    // Page 2 skips 30 rows; page 143165577 would skip 2147483655, above the 32-bit limit, and
    // yields an empty list with status 0.
    const quint64 skip = quint64(page) * kPageSize;
    if (skip > quint64(std::numeric_limits<qint32>::max()))
        return 0;
    SetSql(QStringLiteral("SELECT FIRST %1 SKIP %2 %3 FROM Sms WHERE nUserId = ? ORDER BY nId DESC")
               .arg(kPageSize)
               .arg(skip)
               .arg(kColumns),
           {userId});
    StartTransaction(true);
    const int status = FillSms(sms);
    Commit();
    return status;
}

int SmsDB::ReadUnread(const QString &userId, int limit, std::vector<SMSMSG> &sms)
{
    sms.clear();
    traceOperation("SmsDB", "ReadUnread");
    if (!isAttached())
        return kBadDbHandle;
    if (limit <= 0)
        return 0;
    SetSql(QStringLiteral("SELECT FIRST %1 %2 FROM Sms WHERE nUserId = ? AND nState = 0 ORDER BY nId DESC")
               .arg(limit)
               .arg(kColumns),
           {userId});
    StartTransaction(true);
    const int status = FillSms(sms);
    Commit();
    return status;
}
