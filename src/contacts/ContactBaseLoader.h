#pragma once

#include <QString>

class ContactBase;

// Reads a base from the installation database: its groups, then its contacts,
// both for the base's owner. The base is marked loaded only when both succeed.
namespace ContactBaseLoader {

int load(ContactBase &base, const QString &host, const QString &path, const QString &user, const QString &password);

inline const QString kColumns = QStringLiteral(
    "idContactPriv, Company, JobPosition, Name, FirstName, Phone, Home, Mobile, Mail, www, Address, City, PostCode, "
    "nGroupId");

} // namespace ContactBaseLoader
