#include "MessagesDB.h"

#include <limits>

namespace {

const QString kColumns = QStringLiteral("DATESENT, TIMESENT, IDMESSAGE, BODY, USERIDA, USERIDB, DELETED, \"GLOBAL\"");

} // namespace

int MessagesDB::ReadPage(const QString &userId, quint32 page, std::vector<StoredMessage> &messages)
{
    messages.clear();
    traceOperation("MessagesDB", "ReadPage");
    if (!isAttached())
        return kBadDbHandle;
    const quint64 skip = quint64(page) * kPageSize;
    if (skip > quint64(std::numeric_limits<qint32>::max()))
        return 0;
    SetSql(QStringLiteral("SELECT FIRST %1 SKIP %2 %3 FROM view_msg WHERE ((USERIDA = ? AND \"GLOBAL\" <> 1) "
                          "OR USERIDB = ? OR (USERIDA = ? AND \"GLOBAL\" = 1 AND USERIDB IS NULL)) "
                          "AND ((DELETED IS NULL) OR (DELETED <> ?)) ORDER BY IDMESSAGE DESC")
               .arg(kPageSize)
               .arg(skip)
               .arg(kColumns),
           {userId, userId, userId, userId});
    StartTransaction(true);
    const int status = FillMessages(messages);
    Commit();
    return status;
}

int MessagesDB::ReadNewSince(const QString &userId, const QString &date, const QString &time, int limit,
                             std::vector<StoredMessage> &messages)
{
    messages.clear();
    traceOperation("MessagesDB", "ReadNewSince");
    if (!isAttached())
        return kBadDbHandle;
    if (limit <= 0)
        return 0;
    SetSql(QStringLiteral("SELECT FIRST %1 %2 FROM view_msg WHERE USERIDB = ? "
                          "AND ((DATESENT > ?) OR (DATESENT = ? AND TIMESENT > ?)) "
                          "AND ((DELETED IS NULL) OR (DELETED <> ?)) ORDER BY IDMESSAGE DESC")
               .arg(limit)
               .arg(kColumns),
           {userId, date, date, time, userId});
    StartTransaction(true);
    const int status = FillMessages(messages);
    Commit();
    return status;
}
