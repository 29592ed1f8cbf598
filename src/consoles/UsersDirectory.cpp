#include "UsersDirectory.h"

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
    InterfaceDB db = m_link.databaseFacade();
    db.WyswietlBazeDB(QStringLiteral("UserAndGroup"), QStringLiteral("nUserID,sGroupName,sUserName, sUserLastName, sStatus"),
                      m_records, QStringLiteral("0"), QString());
    if (m_phonesLoaded)
        return;
    m_phones.clear();
    m_phonesLoaded = true;
    QueryResult rows;
    rows.keepColumns = true;
    db.SetListView(&rows);
    db.WyswietlBazeDB(QStringLiteral("UserPhones"), QStringLiteral("nUserID, sUserPhone, sUserPhoneName"),
                      QStringLiteral("0"), QString());
    m_phones.reserve(size_t(rows.rows.size()));
    for (const QStringList &row : std::as_const(rows.rows))
        m_phones.push_back({row.value(0), row.value(1), row.value(2)});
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
    m_usersLoaded = false;
    m_phonesLoaded = false;
}

const S_USER *UsersDirectory::user(const QString &userId) const
{
    for (const S_USER &record : m_records)
        if (record.userId == userId)
            return &record;
    return nullptr;
}

QString UsersDirectory::userNameOfNumber(const QString &number)
{
    ensureLoaded();
    for (const Phone &phone : m_phones) {
        if (phone.number != number)
            continue;
        const S_USER *owner = user(phone.userId);
        return owner ? fullName(*owner) : QString();
    }
    return QString();
}

std::optional<UsersDirectory::Sighting> UsersDirectory::findByPhone(const QString &number)
{
    ensureLoaded();
    const auto listed = std::find_if(m_phones.cbegin(), m_phones.cend(),
                                     [&number](const Phone &phone) { return phone.number == number; });
    if (listed == m_phones.cend())
        return std::nullopt;
    QueryResult rows;
    rows.keepColumns = true;
    InterfaceDB db = m_link.databaseFacade(&rows);
    db.WyswietlBazeDB(QStringLiteral("USERPHONESANDNAME"), QStringLiteral(" NUSERID, lastSeenDate, lastSeenTime "),
                      QStringLiteral("SUSERPHONE "), number);
    if (rows.rows.isEmpty())
        return std::nullopt;
    const QStringList &row = rows.rows.first();
    const S_USER *owner = user(row.value(0));
    if (!owner)
        return std::nullopt;
    return Sighting{*owner, row.value(1), row.value(2)};
}
