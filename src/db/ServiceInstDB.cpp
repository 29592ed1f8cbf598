/*
 * Adds installers under an id drawn from a generator and reads the table through a list-view
 * target that is set for that one query.
 */
#include "ServiceInstDB.h"

int ServiceInstDB::InsertData()
{
    traceOperation("ServiceInstDB", "InsertData");
    if (const int status = insertGeneratedId(QStringLiteral("ID_INST"), id))
        return status;
    return ExecSQL(QStringLiteral("INSERT INTO %1 VALUES (  ? ,   ?)").arg(table), {id, name});
}

int ServiceInstDB::ReadAll(QueryResult &rows)
{
    SetListView(&rows);
    const int status = ExecSQL(QStringLiteral("SELECT * FROM Inst"));
    SetListView(nullptr);
    return status;
}
