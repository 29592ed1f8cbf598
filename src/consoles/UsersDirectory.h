#pragma once

#include "db/S_USER.h"
#include "db/UserPhone.h"

#include <QHash>
#include <QString>

#include <vector>

class CtiLink;

// The installation's users and all their telephones, read from the database
// after the login and then held in memory: the users records (shared with the
// call events, which keep the online and presence texts current) and every
// user's telephones, indexed by number. Caller identification, the names of
// numbers and the phone book look users up here without touching the database.
class UsersDirectory
{
public:
    using Phone = UserPhone;

    UsersDirectory(std::vector<S_USER> &records, CtiLink &link);

    // LoadUsers: refreshes the records (known users keep their online and presence
    // texts) and reads the telephones once. Only while the CTI connection is open.
    void LoadUsers();
    // Loads the users when they have not been loaded since the last reset.
    void ensureLoaded();
    // A new login: both lists are emptied and read again when next loaded.
    void reset();
    // Takes users and telephones read elsewhere (off the main thread, or made up by a test).
    void take(std::vector<S_USER> users, std::vector<Phone> phones);

    bool usersLoaded() const { return m_usersLoaded; }
    bool phonesLoaded() const { return m_phonesLoaded; }
    const std::vector<Phone> &phones() const { return m_phones; }
    const S_USER *user(const QString &userId) const;

    // "sUserName sUserLastName" of the first user owning the telephone, or empty.
    QString userNameOfNumber(const QString &number) const;
    // The first user owning the telephone (with the last sighting), or none.
    const S_USER *findByPhone(const QString &number) const;
    // A user left (the server says so): seen last now.
    void userLeft(const QString &userId, const QString &date, const QString &time);

private:
    void indexPhones();
    void indexUsers();

    std::vector<S_USER> &m_records;
    CtiLink &m_link;
    std::vector<Phone> m_phones;
    QHash<QString, size_t> m_firstPhoneOfNumber;
    QHash<QString, size_t> m_userIndex;
    bool m_usersLoaded = false;
    bool m_phonesLoaded = false;
};
