#pragma once

#include <QObject>

class ContactBase;
class GsmLines;
class HistoryTab;
class LoginSession;
class MessageWindowCount;
class Settings;
class SmsPage;
class SmsSender;
class SmsStore;
class SmsWindows;
class StoredSms;
class UsersDirectory;

// The SMS windows and the "Wiadomości SMS" page beside the main window: an SMS
// arriving or found unread at login opens its window, the page sits in the
// history's SMS sub-page.
class SmsWindowHost : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        SmsStore &store;
        StoredSms &stored;
        SmsSender &sender;
        GsmLines &lines;
        LoginSession &session;
        UsersDirectory &users;
        const ContactBase &central;
        Settings &settings;
        MessageWindowCount &count;
    };

    SmsWindowHost(const Parts &parts, HistoryTab &history, QObject *parent = nullptr);

    SmsWindows &windows() { return *m_windows; }
    SmsPage *page() const { return m_page; }

private:
    SmsWindows *m_windows = nullptr;
    SmsPage *m_page = nullptr;
};
