#pragma once

#include "MessageListModel.h"

#include "db/DatabaseAddress.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class CallHistory;
class CtiLink;
class LoginSession;
class MessagesDB;
class UsersDirectory;

// The "Wiadomości CTI" sub-page of the history without its widgets: a page of
// the user's stored messages (the history's counter and paging buttons move
// it), deleting messages from the list, and the messages that arrived while
// the user was away, found after the login.
class StoredMessages : public QObject
{
    Q_OBJECT
public:
    // Privilege bit 1: the user deletes history entries and messages.
    static constexpr int kDeletePrivilege = 2;
    // At most this many of the messages that arrived while away are opened.
    static constexpr int kNewAtLoginLimit = 15;

    StoredMessages(CtiLink &link, LoginSession &session, UsersDirectory &users, CallHistory &history,
                   QObject *parent = nullptr);
    ~StoredMessages() override;

    MessageListModel &list() { return m_list; }
    // The page (0 = the newest) read into the list; nothing while the
    // connection to the CTI server is down.
    void loadPage(quint32 page);
    bool mayDelete() const;
    // Deletes the messages at these rows: a message the other party removed
    // already, or one with nobody else to see it, is deleted; any other is
    // marked removed by the user, so the other party still sees it. Then the
    // page is read again. The texts of the failures.
    QStringList deleteRows(std::vector<int> rows);
    // After a login: the messages sent to the user since he was last seen.
    void loadNewAtLogin();
    // The page shown read again, when one has been read since the login.
    void reloadShown();
    // The names shown looked up again (the users arrived).
    void refreshNames();

signals:
    // Messages sent to the user while he was away, newest first, to be opened.
    void newMessagesFound(const std::vector<MessageListModel::Row> &messages);

private:
    MessagesDB &reader();
    void dropReader();
    QString nameOf(const QString &userId) const;
    int deleteRow(const StoredMessage &message);
    void announceNew();

    CtiLink &m_link;
    LoginSession &m_session;
    UsersDirectory &m_users;
    CallHistory &m_history;
    MessageListModel m_list;
    // Found at the login, announced once the users' names are known.
    std::vector<StoredMessage> m_newAtLogin;
    bool m_pageShown = false;
    std::unique_ptr<MessagesDB> m_reader;
    DatabaseAddress m_readerDatabase;
};
