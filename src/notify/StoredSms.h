#pragma once

#include "db/DatabaseAddress.h"
#include "db/SMSMSG.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class CallHistory;
class CtiLink;
class LoginSession;
class SmsDB;
class SmsStore;

// The SMS kept for the user in the database: the "Wiadomości SMS" page (the
// history's paging moves it, the server's CHG reads it again), the unread SMS
// opened after a login, marking an SMS read, deleting, and the copy stored
// for a forwarding.
class StoredSms : public QObject
{
    Q_OBJECT
public:
    static constexpr int kNewAtLoginLimit = 15;

    StoredSms(CtiLink &link, LoginSession &session, CallHistory &history, SmsStore &store, QObject *parent = nullptr);
    ~StoredSms() override;

    // The page (0 = the newest) read into the store; nothing while the connection is down.
    void loadPage(quint32 page);
    void reloadShown();
    void loadNewAtLogin();
    bool mayDelete() const;
    // Marks the SMS read in the database and the store; the failure's text, or empty.
    QString markRead(const SMSMSG &sms);
    // Deletes the SMS at these rows of the store, then reads the page again; the
    // texts of the refusals and failures.
    QStringList deleteRows(std::vector<int> rows);
    // Stores the copy of `sms` forwarded to `targetUserId` and sends SMS FWD with
    // its id; the failure's text, or empty.
    QString forward(const SMSMSG &sms, const QString &targetUserId);

    // The names of numbers, for the rows read.
    std::function<QString(const QString &)> nameOf;

signals:
    // Unread SMS found after the login, newest first, to be opened.
    void unreadFound(const std::vector<SMSMSG> &sms);

private:
    SmsDB &reader();
    void dropReader();

    CtiLink &m_link;
    LoginSession &m_session;
    CallHistory &m_history;
    SmsStore &m_store;
    bool m_pageShown = false;
    std::unique_ptr<SmsDB> m_reader;
    DatabaseAddress m_readerDatabase;
};
