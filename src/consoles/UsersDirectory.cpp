/*
 * Holds the users and their telephones in memory and answers lookups by user id and by number.
 * LoadUsers and loadInBackground both fill a Read and end in applyRead, which merges the users
 * into the records, takes the telephones once, remakes the hash indexes and emits loaded. The
 * records vector is held by reference and presence events write into it through userForEvent, so
 * pointers and positions into it hold only until the next merge, reset or added record.
 */
#include "UsersDirectory.h"

#include "db/UsersDB.h"
#include "foundation/TBackgroundWorker.h"
#include "link/CtiLink.h"

#include <QTcpSocket>

#include <memory>

namespace {

// When either part is empty the other stands alone, without a blank: "A" and "" give "A", "A" and
// "B" give "A B".
QString fullName(const S_USER &user)
{
    if (user.userName.isEmpty() || user.userLastName.isEmpty())
        return user.userName + user.userLastName;
    return user.userName + QLatin1Char(' ') + user.userLastName;
}

} // namespace

// What one read brings back.
struct UsersDirectory::Read
{
    DatabaseAddress database;
    quint64 generation = 0;
    bool withPhones = false;
    std::vector<S_USER> users;
    std::vector<UserPhone> phones;
    int status = 0;

    // Runs on the worker's thread in loadInBackground, so it touches its own fields and nothing of
    // the directory.
    void run()
    {
        UsersDB db(database);
        status = db.ReadUsers(users);
        if (withPhones)
            db.ReadAllPhones(phones);
    }
};

UsersDirectory::UsersDirectory(std::vector<S_USER> &records, CtiLink &link, QObject *parent)
    : QObject(parent)
    , m_records(records)
    , m_link(link)
    , m_loader(std::make_unique<TBackgroundWorker>())
{
}

UsersDirectory::~UsersDirectory()
{
    // A read still running is forgotten; it ends on its own thread.
    m_loader->Terminate();
}

void UsersDirectory::LoadUsers()
{
    if (m_link.socket().state() != QAbstractSocket::ConnectedState)
        return;
    Read read;
    read.database = m_link.database();
    read.generation = m_generation;
    read.withPhones = !m_phonesLoaded;
    read.run();
    applyRead(read);
}

void UsersDirectory::loadInBackground()
{
    if (m_link.socket().state() != QAbstractSocket::ConnectedState)
        return;
    // One read at a time: a new login forgets the old one first (reset).
    if (m_loader->isBusy())
        return;
    // Both callbacks share the read, so it outlives this call: the worker fills it and the
    // completion takes its contents afterwards.
    auto read = std::make_shared<Read>();
    read->database = m_link.database();
    read->generation = m_generation;
    read->withPhones = !m_phonesLoaded;
    m_loader->DoWork = [read](TBackgroundWorker *, std::uint8_t &) { read->run(); };
    m_loader->RunWorkerCompleted = [this, read](TBackgroundWorker *, std::uint8_t &) {
        if (read->generation == m_generation)
            applyRead(*read);
    };
    m_loader->RunWorkerAsync();
}

bool UsersDirectory::isLoading() const
{
    return m_loader->isBusy();
}

void UsersDirectory::applyRead(Read &read)
{
    m_usersLoaded = true;
    mergeUsers(read.users);
    // LoadUsers may have brought the telephones while a background read ran; those already held
    // then stay, with the index made for them.
    if (read.withPhones && !m_phonesLoaded) {
        m_phones = std::move(read.phones);
        m_phonesLoaded = true;
        indexPhones();
    }
    emit loaded();
}

// Records [A, B, X], where an event made X, and a read of [B, C] give [B, C, A]; X is dropped.
void UsersDirectory::mergeUsers(std::vector<S_USER> &read)
{
    // The read's order, each user keeping the texts the presence events gave him;
    // users held but no longer read stay at the end, except those only a presence
    // event made, whom the installation does not know.
    QSet<QString> readIds;
    readIds.reserve(qsizetype(read.size()));
    for (S_USER &user : read) {
        readIds.insert(user.userId);
        if (const S_USER *held = this->user(user.userId)) {
            user.onlineText = held->onlineText;
            user.presenceText = held->presenceText;
        }
    }
    for (S_USER &held : m_records)
        if (!readIds.contains(held.userId) && !m_heldForRead.contains(held.userId))
            read.push_back(std::move(held));
    m_heldForRead.clear();
    m_records = std::move(read);
    indexUsers();
}

S_USER *UsersDirectory::userForEvent(const QString &userId)
{
    if (S_USER *found = record(userId))
        return found;
    if (!m_loader->isBusy())
        return nullptr;
    // Adding a record may move the whole vector, so record pointers obtained earlier are no longer
    // valid.
    S_USER &made = m_records.emplace_back();
    made.userId = userId;
    m_userIndex.insert(userId, m_records.size() - 1);
    m_heldForRead.insert(userId);
    return &made;
}

S_USER *UsersDirectory::record(const QString &userId)
{
    return const_cast<S_USER *>(user(userId));
}

// Inserting replaces an earlier entry: for the numbers 7, 8, 7 the walk stores 7 at 2, 8 at 1,
// then 7 at 0.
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
    emit loaded();
}

void UsersDirectory::ensureLoaded()
{
    // With the connection closed LoadUsers leaves the flag false, so the next call tries again.
    if (!m_usersLoaded && !m_loader->isBusy())
        LoadUsers();
}

void UsersDirectory::reset()
{
    // Raised before anything else, so that a completion of the old read that still arrives fails
    // the comparison in loadInBackground.
    ++m_generation;
    m_loader->Terminate();
    m_heldForRead.clear();
    m_records.clear();
    m_phones.clear();
    m_firstPhoneOfNumber.clear();
    m_userIndex.clear();
    m_usersLoaded = false;
    m_phonesLoaded = false;
    // Sent last, so that listeners find both lists and their indexes already empty.
    emit cleared();
}

const S_USER *UsersDirectory::user(const QString &userId) const
{
    // The records may have changed behind the index (a test or a reset): checked before use.
    const auto found = m_userIndex.constFind(userId);
    if (found != m_userIndex.cend() && *found < m_records.size() && m_records[*found].userId == userId)
        return &m_records[*found];
    // A missing or outdated index entry costs a walk over the records, but still finds the first
    // match.
    for (const S_USER &record : m_records)
        if (record.userId == userId)
            return &record;
    return nullptr;
}

int UsersDirectory::indexOf(const QString &userId) const
{
    const S_USER *found = user(userId);
    return found ? int(found - m_records.data()) : -1;
}

std::vector<UsersDirectory::Phone> UsersDirectory::phonesOf(const QString &userId) const
{
    std::vector<Phone> owned;
    for (const Phone &phone : m_phones)
        if (phone.userId == userId)
            owned.push_back(phone);
    return owned;
}

QString UsersDirectory::userNameOfNumber(const QString &number) const
{
    const auto phone = m_firstPhoneOfNumber.constFind(number);
    if (phone == m_firstPhoneOfNumber.cend())
        return QString();
    const S_USER *owner = user(m_phones[*phone].userId);
    return owner ? fullName(*owner) : QString();
}

// A number whose owner has no record gives nullptr, the same as an unknown number.
const S_USER *UsersDirectory::findByPhone(const QString &number) const
{
    const auto phone = m_firstPhoneOfNumber.constFind(number);
    return phone == m_firstPhoneOfNumber.cend() ? nullptr : user(m_phones[*phone].userId);
}

void UsersDirectory::userLeft(const QString &userId, const QString &date, const QString &time)
{
    // An unknown user is ignored: record, unlike userForEvent, makes none.
    if (S_USER *left = record(userId)) {
        left->lastSeenDate = date;
        left->lastSeenTime = time;
    }
}
