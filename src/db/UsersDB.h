#pragma once

#include "SessionDB.h"
#include "UserPhone.h"

#include <QStringList>

#include <vector>

// Reads the installation's users: the directory of users with their groups and
// last sightings, every user's telephones, one user's own telephones and row, and
// who owns an extension. Each call runs one statement on this session.
class UsersDB : public SessionDB
{
public:
    using SessionDB::SessionDB;

    // The logged-in user's row: privileges, name, description, last seen.
    struct UserRow
    {
        int privileges = 0;
        QString userName;
        QString userLastName;
        QString status;
        QString lastSeenDate;
        QString lastSeenTime;
    };

    // Users and groups ("UserAndGroup"): the users held (by id) are updated, the
    // others appended; then each user's last sighting.
    int ReadUsers(std::vector<S_USER> &users);
    // Every telephone of every user.
    int ReadAllPhones(std::vector<UserPhone> &phones);
    // The telephones of one user (number and name).
    int ReadOwnPhones(const QString &userId, std::vector<UserPhone> &phones);
    int ReadUserRow(const QString &userId, UserRow &row);
    // The id of the user owning the extension; empty when nobody does.
    int ReadUserOfPhone(const QString &extension, QString &userId);
};
