/*
 * Loads users, their telephones and single user rows from the database into the caller's
 * structures. ReadUsers uses the typed FillUsers inside its own transaction, while the other
 * readers collect text rows through ExecSQL, which brings its own. Those point the session at a
 * local target first and reset it afterwards, since the session keeps only the pointer and the
 * local dies on return.
 */
#include "UsersDB.h"

#include "QueryResult.h"

#include <QHash>

// Merges two queries: names and status first, then the last-seen stamps matched by user id. If the
// second fails, its status is returned although the users from the first are already in the list.
int UsersDB::ReadUsers(std::vector<S_USER> &users)
{
    if (!isAttached())
        return kBadDbHandle;
    SetSql(QStringLiteral("SELECT nUserID, sGroupName, sUserName, sUserLastName, sStatus FROM UserAndGroup"));
    StartTransaction(true);
    int status = FillUsers(users);
    Commit();
    if (status != 0)
        return status;

    QueryResult seen;
    seen.keepColumns = true;
    SetListView(&seen);
    status = ExecSQL(QStringLiteral("SELECT nUserID, lastSeenDate, lastSeenTime FROM CtiUsers"));
    SetListView(nullptr);
    // Maps each id to its index in the list, so a stamp row finds its user without a scan.
    QHash<QString, size_t> byId;
    for (size_t i = 0; i < users.size(); ++i)
        byId.insert(users[i].userId, i);
    for (const QStringList &row : std::as_const(seen.rows)) {
        const auto found = byId.constFind(row.value(0));
        // A stamp for an id missing from the list is dropped; a user without a stamp row keeps the
        // values already held.
        if (found == byId.cend())
            continue;
        users[*found].lastSeenDate = row.value(1);
        users[*found].lastSeenTime = row.value(2);
    }
    return status;
}

int UsersDB::ReadAllPhones(std::vector<UserPhone> &phones)
{
    QueryResult rows;
    rows.keepColumns = true;
    SetListView(&rows);
    const int status = ExecSQL(QStringLiteral("SELECT nUserID, sUserPhone, sUserPhoneName FROM UserPhones"));
    SetListView(nullptr);
    // Phones are appended, so entries the caller already had stay in front.
    phones.reserve(phones.size() + size_t(rows.rows.size()));
    for (const QStringList &row : std::as_const(rows.rows))
        phones.push_back({row.value(0), row.value(1), row.value(2)});
    return status;
}

int UsersDB::ReadOwnPhones(const QString &userId, std::vector<UserPhone> &phones)
{
    QueryResult rows;
    SetListView(&rows);
    const int status =
        ExecSQL(QStringLiteral("SELECT SUSERPHONE,SUSERPHONENAME FROM UserPhones WHERE NUSERID=?"), {userId});
    SetListView(nullptr);
    for (const QStringList &row : std::as_const(rows.rows))
        phones.push_back({userId, row.value(0), row.value(1)});
    return status;
}

int UsersDB::ReadUserRow(const QString &userId, UserRow &row)
{
    QStringList values;
    SetStringList(&values);
    const int status = ExecSQL(QStringLiteral("SELECT nPrivileges,sUserName,sUserLastName,sStatus,lastSeenDate,"
                                              "lastSeenTime FROM CtiUsers WHERE NUSERID=?"),
                               {userId});
    SetStringList(nullptr);
    // value() gives an empty string past the end, so an unknown user yields privileges 0 and empty
    // texts, with the query's status unchanged.
    row = {values.value(0).toInt(), values.value(1), values.value(2),
           values.value(3),         values.value(4), values.value(5)};
    return status;
}

int UsersDB::ReadUserOfPhone(const QString &extension, QString &userId)
{
    QStringList users;
    SetStringList(&users);
    const int status =
        ExecSQL(QStringLiteral("SELECT nuserid FROM userphonesandname WHERE suserphone = ?"), {extension});
    SetStringList(nullptr);
    // Takes the first match if several users share the extension; with no match the id becomes
    // empty while the status can still be 0.
    userId = users.value(0);
    return status;
}
