#pragma once

#include "db/S_USER.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CtiLink;

// The installation's users and all their telephones, read from the database on
// demand: the users records (shared with the call events, which keep the online
// and presence texts current) and the list of every user's telephones. Caller
// identification, the names of numbers and the phone book look users up here.
class UsersDirectory
{
public:
    struct Phone
    {
        QString userId;
        QString number;
        QString description;
    };
    // A user found by a telephone, with the date (yyyy-mm-dd) and time last seen.
    struct Sighting
    {
        S_USER user;
        QString lastSeenDate;
        QString lastSeenTime;
    };

    UsersDirectory(std::vector<S_USER> &records, CtiLink &link);

    // LoadUsers: refreshes the records (known users keep their online and presence
    // texts) and reads the telephones once. Only while the CTI connection is open.
    void LoadUsers();
    // Loads the users when they have not been loaded since the last reset.
    void ensureLoaded();
    // A new login: both lists are emptied and read again when next needed.
    void reset();

    bool usersLoaded() const { return m_usersLoaded; }
    bool phonesLoaded() const { return m_phonesLoaded; }
    const std::vector<Phone> &phones() const { return m_phones; }
    const S_USER *user(const QString &userId) const;

    // "sUserName sUserLastName" of the first user owning the telephone, or empty.
    QString userNameOfNumber(const QString &number);
    // The user of a telephone as the database knows it now, with the last sighting.
    std::optional<Sighting> findByPhone(const QString &number);

private:
    std::vector<S_USER> &m_records;
    CtiLink &m_link;
    std::vector<Phone> m_phones;
    bool m_usersLoaded = false;
    bool m_phonesLoaded = false;
};
