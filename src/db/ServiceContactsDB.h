#pragma once

#include "SessionDB.h"

// Writes the contacts of the central base (owner "0") and the users' own bases
// (table ContactPriv).
class ServiceContactsDB : public SessionDB
{
public:
    using SessionDB::SessionDB;

    QString id;
    QString ownerId;
    QString groupId;
    QString name;
    QString jobPosition;
    QString firstName;
    QString mobile;
    QString phone;
    QString home;
    QString mail;
    QString www;
    QString company;
    QString address;
    QString city;
    QString postcode;
    QString note;
    QString table = QStringLiteral("contactpriv");

    // The id comes from the table's trigger.
    int InsertData();
    // The same insert inside the transaction the caller started and commits: an
    // import of many contacts runs on one attachment and one transaction.
    int InsertDataInTransaction();
    // Takes a new id from ID_CONTACTPRIV first; the id field then holds it.
    int InsertDataWithId();
    // Every field but the owner, which never changes.
    int UpdateData();
    int UpdateData(const QString &column, const QString &value);
    // The note of the contact `id`; isc_no_cur_rec when no contact has that id
    // (deleted since it was read), which a plain UPDATE would pass over in silence.
    int UpdateNote(const QString &text);
    // -1 without running anything when the id or the table is empty.
    int DeleteData();
    // Empties an own base; -1 for an empty owner or "0", so the central base is never emptied.
    int DeleteAllData(const QString &owner);

    // The columns a base is read with, in the order of S_CONTACT's fill.
    static inline const QString kBaseColumns = QStringLiteral(
        "idContactPriv, Company, JobPosition, Name, FirstName, Phone, Home, Mobile, Mail, www, Address, City, "
        "PostCode, nGroupId");

    // The note kept with a contact (empty when it has none).
    int ReadNote(const QString &contactId, QString &note);
    // A base (owner "0": the central one): its groups by id, then its contacts.
    int ReadBase(const QString &owner, std::map<int, QString> &groups, const std::function<void(S_CONTACT &&)> &take);

private:
    QVariantList values() const;
    QString insertStatement() const;
};
