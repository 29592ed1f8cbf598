#pragma once

#include "foundation/SoundEvent.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class CallEvents;
class CtiLink;
class MessageWindowCount;
class ServiceMsgDB;
class UsersDirectory;
struct CtiCommand;

// Messages between the users of one CTI server: a message arrives as WI (the
// server passes on what another client sent, or speaks itself as sender "0"),
// and one is sent by storing it in the database for the recipients' lists and
// then handing it to the server with WI for each recipient. The windows that
// show and write messages observe this module.
class UserMessages : public QObject
{
    Q_OBJECT
public:
    // The recipient id that means every user.
    static inline const QString kAllUsers = QStringLiteral("987654321");
    // The sender id of the CTI server itself.
    static inline const QString kServer = QStringLiteral("0");
    static constexpr int kIdLimit = 20;
    static constexpr int kTextLimit = 1000;
    // The longest text a user writes.
    static constexpr int kWrittenLimit = 999;

    struct Incoming
    {
        QString senderId;
        QString recipientId;
        QString date;
        QString text;
        // "Od: ..." is built from it; empty when the sender is not known.
        QString senderName;
    };

    // Called after each recipient (done of total), so a progress bar can follow.
    using Progress = std::function<void(int done, int total)>;

    UserMessages(CtiLink &link, UsersDirectory &users, CallEvents &calls, MessageWindowCount &windows,
                 QObject *parent = nullptr);

    // WI: 0 when the message is to be shown, else the refusal (a negative one
    // when too many message windows are open).
    int WI(const char *begin, const char *end);

    // "sUserName sUserLastName" of a user held in memory, empty for one not held.
    QString userName(const QString &userId);
    // The name shown for a sender: the server's, a user's, or empty.
    QString senderName(const QString &senderId);
    QString lastSenderId() const { return m_lastSender; }
    QString ownUserId() const;

    // Stores and sends a message written to the recipients (empty slots skipped;
    // kAllUsers first means every user). False when there was nobody to send to.
    bool send(const QStringList &recipients, const QString &text, const Progress &progress = {});
    // The text as it is stored and sent: trimmed and within the written limit.
    static QString preparedText(const QString &text);
    // The WI command for one recipient, as the server takes it.
    static QByteArray command(const QString &senderId, const QString &recipientId, const QString &dateTime,
                              const QString &text);
    // "date time" in the user's formats.
    static QString nowText();

signals:
    // A message to be shown.
    void messageArrived(const UserMessages::Incoming &message);
    // A message was refused because too many message windows are open.
    void windowLimitReached(int open);
    void soundRequested(SoundEvent event);
    // Sent messages were stored (the message list may show them).
    void messagesStored();

private:
    int refuse(const char *logLine, int result);
    // Stores one row; false (after the failure box) when it was not stored.
    bool storeRow(ServiceMsgDB &db, const QString &recipientId, const QString &text, int global);
    bool sendToAll(const QString &text, const QString &dateTime, const Progress &progress);

    CtiLink &m_link;
    UsersDirectory &m_users;
    CallEvents &m_calls;
    MessageWindowCount &m_windows;
    QString m_lastSender;
};
