#pragma once

#include "db/SMSMSG.h"
#include "foundation/SoundEvent.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class ContactBase;
class GsmLines;
class LoginSession;
class MessageWindowCount;
class Settings;
class SmsSender;
class StoredSms;
class TFormWiadomosc;
class UsersDirectory;

// The SMS kind of the message window: an SMS read (marked read as it opens),
// answered on its own line, forwarded to another user ("PRZEKAŻ"), and a new SMS
// to a number, a contact's telephone or a shared contact group.
class SmsWindows : public QObject
{
    Q_OBJECT
public:
    SmsWindows(SmsSender &sender, StoredSms &stored, GsmLines &lines, LoginSession &session, UsersDirectory &users,
               const ContactBase &central, Settings &settings, MessageWindowCount &count, QObject *parent = nullptr);

    // The main window's caption, for the boxes.
    void setCaption(const QString &caption) { m_caption = caption; }
    // The user's id, to refuse a forwarding to himself.
    std::function<QString()> ownUserId;

    QList<TFormWiadomosc *> windows() const;
    void closeAll();

    // An SMS received, forwarded or picked from the list.
    TFormWiadomosc *openSms(const SMSMSG &sms);
    // A new SMS to a known number (a reply, a contact's telephone).
    TFormWiadomosc *openTo(const QString &number, const QString &name, const QString &line = QString());
    // "Nowa wiad.": asks for a number or a shared contact group first.
    TFormWiadomosc *openNew();
    // Whether SMS can be written now; shows why not otherwise.
    bool mayWrite();
    void openUnread(const std::vector<SMSMSG> &sms);

    // The window's action: sending while composing, replying while reading.
    void act(TFormWiadomosc *window);
    void forwardTo(TFormWiadomosc *window, const QString &userId);

signals:
    void soundRequested(SoundEvent event);

private:
    TFormWiadomosc *create();
    void compose(TFormWiadomosc *window, const QString &number, const QString &name, const QString &line);
    void showForwardMenu(TFormWiadomosc *window);
    void showLineMenu(TFormWiadomosc *window);
    void setLine(TFormWiadomosc *window, const QString &line);

    SmsSender &m_sender;
    StoredSms &m_stored;
    GsmLines &m_lines;
    LoginSession &m_session;
    UsersDirectory &m_users;
    const ContactBase &m_central;
    Settings &m_settings;
    MessageWindowCount &m_count;
    QList<QPointer<TFormWiadomosc>> m_windows;
    QString m_caption;
};
