#pragma once

#include "SessionDB.h"

// Writes the users of the installation (table CTIusers).
class ServiceUseresDB : public SessionDB
{
public:
    using SessionDB::SessionDB;

    qint32 userId = 0;
    QString login;
    QString table = QStringLiteral("CTIusers");

    // The user's password digest, only where the old password still matches.
    int UpdateData(const QString &oldPassword, const QString &newPasswordDigest);
    // The user's status description ("" when switched off).
    int UpdateStatus(const QString &status);
    // Stamps the user as seen now (the last-seen date and time).
    int TouchLastSeen();

    // Lower-case hexadecimal MD5 of the password, as the table keeps it.
    static QString passwordDigest(const QString &password);
};
