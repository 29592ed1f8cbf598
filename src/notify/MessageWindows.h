#pragma once

#include "MessageListModel.h"
#include "UserMessages.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class LoginSession;
class MessageWindowCount;
class Settings;
class StoredMessages;
class TFormMaxMsgWindows;
class TFormWiadomosc;
class UsersDirectory;

// The message windows of messages between users: a window for each message
// that arrives, for each stored message opened from the list or found at the
// login, and for each message the user writes to one user, to several or to all.
// A window being read turns into one being written on "Odpowiedz"; a window
// being written stores and sends its text on "Wyślij" and closes. Every window
// counts against the client's limit of open message windows.
class MessageWindows : public QObject
{
    Q_OBJECT
public:
    MessageWindows(UserMessages &messages, StoredMessages &stored, UsersDirectory &users, LoginSession &session,
                   Settings &settings, MessageWindowCount &count, QObject *parent = nullptr);
    ~MessageWindows() override;

    // The windows that write; null when none opened (a box or the limit dialog said why).
    TFormWiadomosc *openToUser(const QString &userId);
    // The users chosen, in list order: none, one, or at most 64 of them.
    TFormWiadomosc *openToUsers(const QStringList &userIds);
    TFormWiadomosc *openToAll();
    // A window showing a stored message, to be answered to its other party.
    TFormWiadomosc *openStored(const MessageListModel::Row &row);
    TFormWiadomosc *openReceived(const UserMessages::Incoming &message);
    // Messages that arrived while the user was away: each sent to him opens,
    // until the limit of open windows stops it.
    void openNewAtLogin(const std::vector<MessageListModel::Row> &rows);

    // The action button: a window being read is answered, one being written is sent.
    void act(TFormWiadomosc *window);
    // The program ends: the windows close (and leave the count).
    void closeAll();

    QList<TFormWiadomosc *> windows() const;
    TFormMaxMsgWindows &limitDialog();

private:
    // A new message window, or the limit dialog and null.
    TFormWiadomosc *create();
    // One window is kept built and hidden, so that a message that arrives shows
    // without waiting for the widgets to be made.
    TFormWiadomosc *takeSpare();
    void prepareSpare();
    void reply(TFormWiadomosc *window);
    void send(TFormWiadomosc *window);
    void compose(TFormWiadomosc *window);
    void showGroupMenu(TFormWiadomosc *window);
    QString nameOrId(const QString &userId);
    QString groupOf(const QString &userId) const;
    bool isOwn(const QString &userId) const;

    UserMessages &m_messages;
    UsersDirectory &m_users;
    LoginSession &m_session;
    Settings &m_settings;
    MessageWindowCount &m_count;
    QList<QPointer<TFormWiadomosc>> m_windows;
    QPointer<TFormWiadomosc> m_spare;
    std::unique_ptr<TFormMaxMsgWindows> m_limitDialog;
};
