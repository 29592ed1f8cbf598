/*
 * Adds and deletes contact groups; an insert draws its id in one transaction and uses it in a
 * second, so a failed insert leaves that number unused.
 */
#include "ServiceContactGroupsDB.h"

int ServiceContactGroupsDB::InsertData()
{
    traceOperation("ServiceContactGroupsDB", "InsertData");
    if (const int status = insertGeneratedId(QStringLiteral("ID_") + table, groupId))
        return status;
    return ExecSQL(QStringLiteral("INSERT INTO %1 (idGroup, nUserId, sGroupName) VALUES (?,?,?)").arg(table),
                   {groupId, ownerId, groupName});
}

int ServiceContactGroupsDB::DeleteData(qint32 group)
{
    traceOperation("ServiceContactGroupsDB", "DeleteData");
    return ExecSQL(QStringLiteral("DELETE FROM %1  WHERE  idGroup=?; ").arg(table), {group});
}
