/*
 * Keeps one page of the user's stored messages in a list model, deletes from it, and collects the
 * messages that came while the user was away. The history's pageWanted signal drives loadPage, and
 * page reads and the login read share one MessagesDB attachment, dropped on a failed read or a
 * lost connection. loadNewAtLogin clears m_pageShown, so reloadShown does nothing until a page has
 * been read after that login. What it finds waits in m_newAtLogin until the users directory is
 * loaded; announceNew then empties that buffer and emits it, so a later load does not open the
 * same messages again.
 */
#include "StoredMessages.h"

#include "consoles/UsersDirectory.h"
#include "contacts/CallHistory.h"
#include "db/DbErrorText.h"
#include "db/MessagesDB.h"
#include "db/ServiceMsgDB.h"
#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

QString okno(const char *text)
{
    return QCoreApplication::translate("TOkno", text);
}

// An empty text and "0" both mean that no user is named.
bool isSet(const QString &id)
{
    return !id.isEmpty() && id != QLatin1String("0");
}

} // namespace

StoredMessages::StoredMessages(CtiLink &link, LoginSession &session, UsersDirectory &users, CallHistory &history,
                               QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_session(session)
    , m_users(users)
    , m_history(history)
{
    connect(&link, &CtiLink::disconnected, this, &StoredMessages::dropReader);
    connect(&history, &CallHistory::pageWanted, this, [this](CallHistory::SubPage page, quint32 number) {
        if (page == CallHistory::Messages)
            loadPage(number);
    });
    // The directory may be loaded more than once; after the first time m_newAtLogin is empty and
    // only the names are refreshed.
    connect(&users, &UsersDirectory::loaded, this, [this] {
        refreshNames();
        announceNew();
    });
}

// Defined here, where MessagesDB is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
StoredMessages::~StoredMessages() = default;

// Pages are read through one attachment kept for the login's database, as the
// call pages are; a failed read drops it.
MessagesDB &StoredMessages::reader()
{
    // A login to another database changes the address, so the old attachment goes before a new one
    // is made for the new address.
    if (!m_reader || !(m_readerDatabase == m_link.database())) {
        m_reader.reset();
        m_readerDatabase = m_link.database();
        m_reader = std::make_unique<MessagesDB>(m_readerDatabase);
    }
    return *m_reader;
}

void StoredMessages::dropReader()
{
    m_reader.reset();
}

QString StoredMessages::nameOf(const QString &userId) const
{
    // An id the directory does not know gives an empty name; refreshNames looks it up again once
    // the users arrive.
    const S_USER *user = m_users.user(userId);
    return user ? user->userName + u' ' + user->userLastName : QString();
}

void StoredMessages::refreshNames()
{
    m_list.renameAll([this](const QString &id) { return nameOf(id); });
}

void StoredMessages::loadPage(quint32 page)
{
    if (!m_link.isLinkUp())
        return;
    m_pageShown = true;
    m_list.setEnabled(false);
    m_list.clear();
    std::vector<StoredMessage> messages;
    const int status = reader().ReadPage(m_link.ownUserId(), page, messages);
    if (status != 0) {
        logInfo("Nieudany odczyt wiadomości: %d", status);
        dropReader();
    }
    // Does not wait for the users: names still missing in setMessages are filled in by the loaded
    // signal.
    m_users.ensureLoaded();
    m_list.setMessages(std::move(messages), [this](const QString &id) { return nameOf(id); });
    m_list.setEnabled(true);
}

bool StoredMessages::mayDelete() const
{
    return (m_session.privileges() & kDeletePrivilege) != 0;
}

int StoredMessages::deleteRow(const StoredMessage &message)
{
    ServiceMsgDB db(m_link.database());
    if (!db.isAttached())
        return db.lastError();
    db.id = message.id;
    // With recipientId "0" the row is deleted. With recipientId "7" and deletedBy empty it only
    // gets the own id in "Deleted"; with deletedBy "9" it is deleted for good.
    if (!isSet(message.recipientId) || isSet(message.deletedBy))
        return db.DeleteData();
    return db.UpdateData(QStringLiteral("Deleted"), m_link.ownUserId());
}

QStringList StoredMessages::deleteRows(std::vector<int> rows)
{
    QStringList failures;
    if (!mayDelete())
        return failures;
    // From the bottom up, so the rows not handled yet keep their places.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    // A repeated row would delete a second message, because after the first removal the same index
    // names another one. Rows 2, 5, 2 become 5, 2.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        if (row < 0 || row >= m_list.rowCount())
            continue;
        const int status = deleteRow(m_list.row(row).message);
        if (status != 0)
            failures.append(DbErrorMessage(status));
        m_list.removeRow(row);
    }
    m_history.reload(CallHistory::Messages);
    return failures;
}

void StoredMessages::reloadShown()
{
    if (m_pageShown)
        loadPage(m_history.page(CallHistory::Messages));
}

void StoredMessages::loadNewAtLogin()
{
    m_pageShown = false;
    // Without a last-seen date there is nothing to compare with, so no message counts as new.
    const QString date = m_session.lastSeenDate();
    if (date.isEmpty())
        return;
    std::vector<StoredMessage> messages;
    const int status =
        reader().ReadNewSince(m_link.ownUserId(), date, m_session.lastSeenTime(), kNewAtLoginLimit, messages);
    if (status != 0) {
        dropReader();
        MessageBoxService::ask(
            okno(QT_TRANSLATE_NOOP("TOkno", "Ostrel")),
            okno(QT_TRANSLATE_NOOP("TOkno", "Nieudane pobranie informacji o nowych wiadomościach tekstowych.\n")) +
                DbErrorMessage(status),
            MessageBoxService::Icon::Error);
        return;
    }
    if (messages.empty())
        return;
    logInfo("Nowych wiadomości: %d", int(messages.size()));
    m_newAtLogin = std::move(messages);
    // The users read after the login may still be on their way: the windows
    // then open when they arrive, with the names.
    m_users.ensureLoaded();
    // When the users are already there, no loaded signal needs to be waited for.
    if (!m_users.isLoading())
        announceNew();
}

void StoredMessages::announceNew()
{
    if (m_newAtLogin.empty())
        return;
    std::vector<MessageListModel::Row> rows;
    // The buffer is emptied before the signal goes out, so a slot that leads back here finds
    // nothing to announce.
    for (StoredMessage &message : std::exchange(m_newAtLogin, {}))
        rows.push_back(MessageListModel::makeRow(std::move(message), [this](const QString &id) { return nameOf(id); }));
    emit newMessagesFound(rows);
}
