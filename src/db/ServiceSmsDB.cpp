/*
 * Keeps the SMS rows; an insert leaves the drawn id in the id field, so the same object can then
 * update the state of that row or delete it.
 */
#include "ServiceSmsDB.h"

int ServiceSmsDB::InsertData()
{
    traceOperation("ServiceSmsDB", "InsertData");
    // The generator follows the table field: "Sms" gives ID_Sms, so another table needs a
    // generator named the same way.
    if (const int status = insertGeneratedId(QStringLiteral("ID_") + table, id))
        return status;
    return ExecSQL(QStringLiteral("INSERT INTO %1 (nId, nDir, sDate, sTime, sNumber, sLine, sBody, nState, nForward, "
                                  "nUserId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(table),
                   {id, direction, date, time, number, line, body, state, forwarded, userId});
}

int ServiceSmsDB::UpdateData()
{
    traceOperation("ServiceSmsDB", "UpdateData");
    return ExecSQL(QStringLiteral("UPDATE %1 SET nState=? WHERE nId=?; ").arg(table), {state, id});
}

int ServiceSmsDB::DeleteData()
{
    traceOperation("ServiceSmsDB", "DeleteData");
    return ExecSQL(QStringLiteral("DELETE FROM %1  WHERE nId=?; ").arg(table), {id});
}
