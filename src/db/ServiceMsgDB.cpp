/*
 * Stores, changes and deletes single messages between users, each call in a transaction of its
 * own.
 */
#include "ServiceMsgDB.h"

int ServiceMsgDB::InsertData()
{
    traceOperation("ServiceMsgDB", "InsertData");
    // In dialect 3 double quotes mark a name, not a text, which lets the column be called GLOBAL
    // although that is an SQL keyword.
    return ExecSQL(QStringLiteral("INSERT INTO %1 (idUserA, idUserB, datesent, timesent, body, \"GLOBAL\") VALUES "
                                  "(  ?,   ?,   ?,   ?,   ?,   ?  )")
                       .arg(table),
                   {senderId, recipientId, date, time, body, global});
}

int ServiceMsgDB::DeleteData()
{
    traceOperation("ServiceMsgDB", "DeleteData");
    return ExecSQL(QStringLiteral("DELETE FROM %1 WHERE  idMessage=?; ").arg(table), {id});
}

int ServiceMsgDB::UpdateData(const QString &column, const QString &value)
{
    traceOperation("ServiceMsgDB", "UpdateData");
    if (id.isEmpty())
        return -1;
    return ExecSQL(QStringLiteral("UPDATE %1 SET %2=? WHERE  IDMESSAGE=?; ").arg(table, column), {value, id});
}
