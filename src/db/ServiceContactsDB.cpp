/*
 * Writes and reads contacts with statements whose markers are filled from the object's fields. A
 * caller sets the fields first and then calls a method; UpdateData, UpdateNote and DeleteData find
 * their row by the id field. The plain insert and the one inside a caller's transaction share
 * insertStatement and values, and InsertDataWithId puts a drawn id in front of the same values.
 */
#include "ServiceContactsDB.h"

// The order must match the column lists of insertStatement and InsertDataWithId place by place.
// Markers carry no names, so two swapped text fields could land in each other's column without an
// error.
QVariantList ServiceContactsDB::values() const
{
    return {name,    jobPosition, firstName, mobile,   phone, home,    mail,   www,
            company, address,     city,      postcode, note,  ownerId, groupId};
}

QString ServiceContactsDB::insertStatement() const
{
    return QStringLiteral("INSERT INTO %1 (NAME, JOBPOSITION, FIRSTNAME, MOBILE, PHONE, HOME, MAIL, "
                          "WWW,COMPANY, ADDRESS, CITY, POSTCODE, NOTE, ctiusers_nuserid, nGroupId) VALUES "
                          "(?,   ?,   ?,   ?,   ?,   ?,   ?,   ?,   ?,   ?,   ?,   ?,   ?,   ?,   ?)")
        .arg(table);
}

int ServiceContactsDB::InsertData()
{
    traceOperation("ServiceContactsDB", "InsertData");
    return ExecSQL(insertStatement(), values());
}

// Returns kBadDbHandle when no transaction is open. Nothing is committed here, so the contacts of
// a whole import are kept or dropped together.
int ServiceContactsDB::InsertDataInTransaction()
{
    return ExecInTransaction(insertStatement(), values());
}

int ServiceContactsDB::InsertDataWithId()
{
    traceOperation("ServiceContactsDB", "InsertData");
    if (const int status = insertGeneratedId(QStringLiteral("ID_CONTACTPRIV"), id))
        return status;
    return ExecSQL(
        QStringLiteral("INSERT INTO %1 (IDCONTACTPRIV, NAME, JOBPOSITION, FIRSTNAME, MOBILE, PHONE,HOME, "
                       "MAIL, WWW, COMPANY, ADDRESS, CITY, POSTCODE, NOTE,ctiusers_nuserid, nGroupId) "
                       "VALUES (?,   ?,   ?,   ?,   ?,   ?,   ?,   ?,   ?,   ?,   ?,   ?,   ?,   ?,   ?,   ?)")
            .arg(table),
        QVariantList{id} + values());
}

int ServiceContactsDB::UpdateData()
{
    traceOperation("ServiceContactsDB", "UpdateData");
    return ExecSQL(QStringLiteral("UPDATE %1 SET  NAME=?,  JOBPOSITION=?,  FIRSTNAME=?,  MOBILE=?,  PHONE=?,  "
                                  "HOME=?,  MAIL=?,  WWW=?,  COMPANY=?, ADDRESS=?,  CITY=?,  POSTCODE=?,  NOTE=?,  "
                                  "NGROUPID=?  WHERE  IDCONTACTPRIV=?; ")
                       .arg(table),
                   {name, jobPosition, firstName, mobile, phone, home, mail, www, company, address, city, postcode,
                    note, groupId, id});
}

// The column goes into the text as a name, while the value is bound. An id that matches no contact
// still gives 0.
int ServiceContactsDB::UpdateData(const QString &column, const QString &value)
{
    traceOperation("ServiceContactsDB", "UpdateData");
    return ExecSQL(QStringLiteral("UPDATE %1 SET  %2=? WHERE  IDCONTACTPRIV=?; ").arg(table, column), {value, id});
}

int ServiceContactsDB::UpdateNote(const QString &text)
{
    const int status = UpdateData(QStringLiteral("Note"), text);
    // rowsChanged holds the count of the UPDATE just run, so it must be read before the next
    // statement resets it.
    if (status == 0 && rowsChanged() == 0)
        return int(isc_no_cur_rec);
    return status;
}

int ServiceContactsDB::DeleteData()
{
    traceOperation("ServiceContactsDB", "DeleteData");
    if (id.isEmpty() || table.isEmpty())
        return -1;
    return ExecSQL(QStringLiteral("DELETE FROM %1 WHERE IDCONTACTPRIV=?; ").arg(table), {id});
}

int ServiceContactsDB::DeleteAllData(const QString &owner)
{
    traceOperation("ServiceContactsDB", "DeleteAllData");
    if (owner.isEmpty() || owner == QLatin1String("0"))
        return -1;
    return ExecSQL(QStringLiteral("DELETE FROM %1 WHERE ctiusers_nuserid=?; ").arg(table), {owner});
}

int ServiceContactsDB::ReadNote(const QString &contactId, QString &note)
{
    QStringList lines;
    SetStringList(&lines);
    const int status = ExecSQL(QStringLiteral("SELECT NOTE FROM CONTACTPRIV WHERE idCONTACTPRIV = ?"), {contactId});
    // The target is taken back before the local list ends, or a later query would write through a
    // dangling pointer.
    SetStringList(nullptr);
    // Without a row value(0) is an empty text, so a missing contact reads like one without a note.
    note = lines.value(0);
    return status;
}

// The groups are complete before the first contact reaches take, so the callback can look up group
// names. If the groups fail, no contact is read; if the contacts fail midway, those already handed
// over stay with the caller.
int ServiceContactsDB::ReadBase(const QString &owner, std::map<int, QString> &groups,
                                const std::function<void(S_CONTACT &&)> &take)
{
    if (!isAttached())
        return kBadDbHandle;
    SetSql(QStringLiteral("SELECT idGroup, sGroupName FROM ContactGroups WHERE nUserId = ?"), {owner});
    StartTransaction(true);
    int status = FillIdNameMap(groups);
    Commit();
    if (status != 0)
        return status;
    SetSql(QStringLiteral("SELECT %1 FROM ContactPriv WHERE CTIusers_nUserID = ?").arg(kBaseColumns), {owner});
    StartTransaction(true);
    status = FillContacts(take);
    Commit();
    return status;
}
