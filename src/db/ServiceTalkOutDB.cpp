/*
 * Deletes one outgoing call record by id and commits at once.
 */
#include "ServiceTalkOutDB.h"

int ServiceTalkOutDB::DeleteData(quint32 callId)
{
    traceOperation("ServiceTalkOutDB", "DeleteData");
    return ExecSQL(QStringLiteral("DELETE FROM %1  WHERE  nid=?; ").arg(table), {callId});
}
