#include "MessagesDB.h"

#include <limits>

namespace {

// Read from the table rather than the message view: the view's recipient is
// computed (no recipient for a message to all), so a condition on it could use
// no index. The recipient shown is computed the same way here.
const QString kColumns = QStringLiteral("datesent, timesent, idMessage, body, idUserA, "
                                        "NULLIF(NULLIF(idUserB, 0), 987654321), Deleted, \"GLOBAL\"");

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
    SetSql(QStringLiteral("SELECT FIRST %1 SKIP %2 %3 FROM Msg WHERE ((idUserA = ? AND \"GLOBAL\" <> 1) "
                          "OR idUserB = ? OR (idUserA = ? AND \"GLOBAL\" = 1 AND idUserB IN (0, 987654321))) "
                          "AND ((Deleted IS NULL) OR (Deleted <> ?)) ORDER BY idMessage DESC")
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
    SetSql(QStringLiteral("SELECT FIRST %1 %2 FROM Msg WHERE idUserB = ? "
                          "AND ((datesent > ?) OR (datesent = ? AND timesent > ?)) "
                          "AND ((Deleted IS NULL) OR (Deleted <> ?)) ORDER BY idMessage DESC")
               .arg(limit)
               .arg(kColumns),
           {userId, date, date, time, userId});
    StartTransaction(true);
    const int status = FillMessages(messages);
    Commit();
    return status;
}
