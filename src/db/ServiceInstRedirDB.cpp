/*
 * Inserts one redirection record, with the date and time from the server's clock through 'NOW' and
 * the five markers filled in field order.
 */
#include "ServiceInstRedirDB.h"

int ServiceInstRedirDB::InsertData()
{
    traceOperation("ServiceInstRedirDB", "InsertData");
    return ExecSQL(QStringLiteral("INSERT INTO %1 (NID, EVENTDATE, EVENTTIME, NUSERID, NPABXTYPE, SNUMER, NINSTID, "
                                  "SCOMMENT) VALUES (  NULL ,   'NOW',   'NOW',   ?,   ?,   ?,   ?,   ?)")
                       .arg(table),
                   {userId, exchangeType, number, installerId, comment});
}
