/*
 * Builds a SELECT from a table, a column list and an optional filter, and runs it in a SessionDB
 * made for that one call, so no attachment outlives the call. The list-view form gives the session
 * the targets set beforehand and drops its status; the typed forms go through runTyped, where a
 * callback fills the container. The target pointers are borrowed and must stay valid for as long
 * as queries are run.
 */
#include "InterfaceDB.h"

#include "foundation/DebugLog.h"

#include "SessionDB.h"

int InterfaceDB::SetConnectionParams(const DatabaseAddress &address)
{
    m_address = address;
    return 0;
}

int InterfaceDB::SetListView(QueryResult *target)
{
    m_listView = target;
    return 0;
}

int InterfaceDB::SetStringList(QStringList *target)
{
    m_stringList = target;
    return 0;
}

// The text "0" means "not given": as columns it selects *, as filter column it leaves out the
// WHERE. Names go into the text because a marker can stand for a value but not for a name. With
// "Msg", "0", "idUserA" and "7" the text is "Select * from Msg WHERE  idUserA = ?" and the one
// parameter is "7".
InterfaceDB::Query InterfaceDB::queryText(const QString &table, const QString &columns, const QString &filterColumn,
                                          const QString &filterValue, bool listViewForm)
{
    const QString tableName = listViewForm && table == QLatin1String("0") ? QStringLiteral("CTIusers") : table;
    const QString blank = listViewForm ? QStringLiteral(" ") : QString();
    Query query;
    if (columns == QLatin1String("0"))
        query.text = QStringLiteral("Select * from %1").arg(tableName) + blank;
    else
        query.text = QStringLiteral("Select %1 from %2").arg(columns, tableName) + blank;
    // An empty filter value drops the condition as well, so the query then reads the whole table.
    if (filterColumn != QLatin1String("0") && !filterValue.isEmpty()) {
        query.text = QStringLiteral("%1 WHERE  %2 = ?   ").arg(query.text, filterColumn);
        query.parameters.append(filterValue);
    }
    return query;
}

// When both targets are set, the list view gets the rows and the string list gets none. Without an
// attachment ExecSQL returns before it touches the targets, so they keep what they held.
int InterfaceDB::WyswietlBazeDB(const QString &table, const QString &columns, const QString &filterColumn,
                                const QString &filterValue)
{
    const Query query = queryText(table, columns, filterColumn, filterValue, true);
    SessionDB session(m_address);
    session.SetListView(m_listView);
    session.SetStringList(m_stringList);
    session.ExecSQL(query.text, query.parameters);
    return 0;
}

// Fill is called with the session once the query is set and the transaction started, and returns 0
// or an error code, which becomes the result.
template <typename Fill>
int InterfaceDB::runTyped(const QString &table, const QString &columns, const QString &filterColumn,
                          const QString &filterValue, const char *failure, Fill fill)
{
    if (table.isEmpty()) {
        qCDebug(ostrelDebug, "ERROR: table name is empty\n");
        return 1;
    }
    SessionDB session(m_address);
    if (session.lastError() != 0)
        return session.lastError();
    const Query query = queryText(table, columns, filterColumn, filterValue, false);
    session.SetSql(query.text, query.parameters);
    session.StartTransaction(true);
    const int status = fill(session);
    // Runs after a failed fill too, so the transaction is closed either way.
    session.Commit();
    if (status != 0)
        qCDebug(ostrelDebug, "%s", failure);
    return status;
}

int InterfaceDB::WyswietlBazeDB(const QString &table, const QString &columns, std::vector<S_CONTACT> &contacts,
                                const QString &filterColumn, const QString &filterValue)
{
    return runTyped(table, columns, filterColumn, filterValue, "ERROR: WyswietlBazeDB failed",
                    [&](SessionDB &session) { return session.FillContacts(contacts); });
}

int InterfaceDB::WyswietlBazeDB(const QString &table, const QString &columns, std::vector<S_USER> &users,
                                const QString &filterColumn, const QString &filterValue)
{
    return runTyped(table, columns, filterColumn, filterValue, "ERROR: WyswietlBazeDB failed",
                    [&](SessionDB &session) { return session.FillUsers(users); });
}

int InterfaceDB::WyswietlBazeDB(const QString &table, const QString &columns, const QString &filterColumn,
                                const QString &filterValue, std::map<int, QString> &idNameMap)
{
    return runTyped(table, columns, filterColumn, filterValue, "ERROR: WyswietlBazeDB failed",
                    [&](SessionDB &session) { return session.FillIdNameMap(idNameMap); });
}

// The parameters must follow the order of the markers in the statement, and the columns the order
// FillSms reads them in; rows of fewer than nine columns are skipped.
int InterfaceDB::FillSmsVector(const QString &statement, std::vector<SMSMSG> &sms, const QVariantList &parameters)
{
    SessionDB session(m_address);
    if (session.lastError() != 0)
        return session.lastError();
    session.SetSql(statement, parameters);
    session.StartTransaction(true);
    const int status = session.FillSms(sms);
    session.Commit();
    if (status != 0)
        qCDebug(ostrelDebug, "ERROR: FillSmsVector failed");
    return status;
}
