/*
 * Deletes one incoming call record by id and commits at once.
 */
#include "ServiceTalkInDB.h"

int ServiceTalkInDB::DeleteData(quint32 callId)
{
    traceOperation("ServiceTalkInDB", "DeleteData");
    return ExecSQL(QStringLiteral("DELETE FROM %1  WHERE  nid=?; ").arg(table), {callId});
}
