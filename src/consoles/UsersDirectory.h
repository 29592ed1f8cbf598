#pragma once

#include "db/DatabaseAddress.h"
#include "db/S_USER.h"
#include "db/UserPhone.h"
#include "telephony/UserRecords.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class CtiLink;
class TBackgroundWorker;

// The installation's users and all their telephones, read from the database
// after the login and then held in memory: the users records (the presence
// events keep their online, presence and description texts current) and every
// user's telephones, indexed by number. Caller identification, the names of
// numbers and the phone book look users up here without touching the database.
class UsersDirectory : public QObject, public UserRecords
{
    Q_OBJECT
public:
    using Phone = UserPhone;

    UsersDirectory(std::vector<S_USER> &records, CtiLink &link, QObject *parent = nullptr);
    ~UsersDirectory() override;

    // LoadUsers: refreshes the records now (known users keep their online and
    // presence texts) and reads the telephones once. Only while the CTI connection is open.
    void LoadUsers();
    // The same read off this thread; the records take it on this thread when it is
    // over, and loaded follows. Presence events for users not held yet are
    // kept meanwhile and applied to the users the read brings.
    void loadInBackground();
    bool isLoading() const;
    // Loads the users now when they have not been loaded since the last reset
    // and no read is under way.
    void ensureLoaded();
    // A new login: both lists are emptied and read again when next loaded; a read
    // under way is forgotten.
    void reset();
    // Takes users and telephones read elsewhere (made up by a test or a benchmark).
    void take(std::vector<S_USER> users, std::vector<Phone> phones);

    bool usersLoaded() const { return m_usersLoaded; }
    bool phonesLoaded() const { return m_phonesLoaded; }
    const std::vector<S_USER> &users() const { return m_records; }
    const std::vector<Phone> &phones() const { return m_phones; }
    const S_USER *user(const QString &userId) const;
    // The position of the user's record in users(), or -1.
    int indexOf(const QString &userId) const;
    // The user's telephones, in the order of all users' telephones.
    std::vector<Phone> phonesOf(const QString &userId) const;

    // "sUserName sUserLastName" of the first user owning the telephone, or empty.
    QString userNameOfNumber(const QString &number) const;
    // The first user owning the telephone (with the last sighting), or none.
    const S_USER *findByPhone(const QString &number) const;
    // A user left (the server says so): seen last now.
    void userLeft(const QString &userId, const QString &date, const QString &time);

    // The record a presence event changes. While a read is under way a user not
    // held yet gets a record of his own, which the read then completes, or drops
    // when the installation does not know him.
    S_USER *userForEvent(const QString &userId) override;

signals:
    // The records were read (or taken): positions in users() may have changed.
    void loaded();
    // A new login emptied both lists.
    void cleared();

private:
    struct Read;
    void applyRead(Read &read);
    void mergeUsers(std::vector<S_USER> &read);
    void indexPhones();
    void indexUsers();
    S_USER *record(const QString &userId);

    std::vector<S_USER> &m_records;
    CtiLink &m_link;
    std::unique_ptr<TBackgroundWorker> m_loader;
    std::vector<Phone> m_phones;
    QHash<QString, size_t> m_firstPhoneOfNumber;
    QHash<QString, size_t> m_userIndex;
    // Users first seen in a presence event while a read was under way.
    QSet<QString> m_heldForRead;
    // Counts resets, so that a read begun for an earlier login is not taken.
    quint64 m_generation = 0;
    bool m_usersLoaded = false;
    bool m_phonesLoaded = false;
};
