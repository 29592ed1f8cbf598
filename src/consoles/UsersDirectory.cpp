#include "UsersDirectory.h"

#include "db/UsersDB.h"
#include "link/CtiLink.h"

#include <QTcpSocket>

namespace {

QString fullName(const S_USER &user)
{
    if (user.userName.isEmpty() || user.userLastName.isEmpty())
        return user.userName + user.userLastName;
    return user.userName + QLatin1Char(' ') + user.userLastName;
}

} // namespace

UsersDirectory::UsersDirectory(std::vector<S_USER> &records, CtiLink &link)
    : m_records(records)
    , m_link(link)
{
}

void UsersDirectory::LoadUsers()
{
    if (m_link.socket().state() != QAbstractSocket::ConnectedState)
        return;
    m_usersLoaded = true;
    UsersDB db(m_link.database());
    db.ReadUsers(m_records);
    indexUsers();
    if (m_phonesLoaded)
        return;
    m_phones.clear();
    m_phonesLoaded = true;
    db.ReadAllPhones(m_phones);
    indexPhones();
}

void UsersDirectory::indexPhones()
{
    m_firstPhoneOfNumber.clear();
    m_firstPhoneOfNumber.reserve(qsizetype(m_phones.size()));
    // Backwards, so that of a number listed twice the first one stays.
    for (size_t i = m_phones.size(); i-- > 0;)
        m_firstPhoneOfNumber.insert(m_phones[i].number, i);
}

void UsersDirectory::indexUsers()
{
    m_userIndex.clear();
    m_userIndex.reserve(qsizetype(m_records.size()));
    for (size_t i = m_records.size(); i-- > 0;)
        m_userIndex.insert(m_records[i].userId, i);
}

void UsersDirectory::take(std::vector<S_USER> users, std::vector<Phone> phones)
{
    m_records = std::move(users);
    m_phones = std::move(phones);
    m_usersLoaded = true;
    m_phonesLoaded = true;
    indexUsers();
    indexPhones();
}

void UsersDirectory::ensureLoaded()
{
    if (!m_usersLoaded)
        LoadUsers();
}

void UsersDirectory::reset()
{
    m_records.clear();
    m_phones.clear();
    m_firstPhoneOfNumber.clear();
    m_userIndex.clear();
    m_usersLoaded = false;
    m_phonesLoaded = false;
}

const S_USER *UsersDirectory::user(const QString &userId) const
{
    // The records may have changed behind the index (a test or a reset): checked before use.
    const auto found = m_userIndex.constFind(userId);
    if (found != m_userIndex.cend() && *found < m_records.size() && m_records[*found].userId == userId)
        return &m_records[*found];
    for (const S_USER &record : m_records)
        if (record.userId == userId)
            return &record;
    return nullptr;
}

QString UsersDirectory::userNameOfNumber(const QString &number) const
{
    const auto phone = m_firstPhoneOfNumber.constFind(number);
    if (phone == m_firstPhoneOfNumber.cend())
        return QString();
    const S_USER *owner = user(m_phones[*phone].userId);
    return owner ? fullName(*owner) : QString();
}

const S_USER *UsersDirectory::findByPhone(const QString &number) const
{
    const auto phone = m_firstPhoneOfNumber.constFind(number);
    return phone == m_firstPhoneOfNumber.cend() ? nullptr : user(m_phones[*phone].userId);
}

void UsersDirectory::userLeft(const QString &userId, const QString &date, const QString &time)
{
    for (S_USER &record : m_records) {
        if (record.userId == userId) {
            record.lastSeenDate = date;
            record.lastSeenTime = time;
        }
    }
}
