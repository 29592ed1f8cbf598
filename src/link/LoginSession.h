#pragma once

#include "CtiCommand.h"

#include <QObject>
#include <QString>

class CtiLink;
class InfoTree;
class OwnPhonesModel;
class Settings;
class UdpChannel;

// The user's session: the login request, the login reply (LP) with the database
// account, the UDP channel's address and the service flags, the own telephones
// and the user's row (privileges, name, description), the reload (RL), and the
// own description.
class LoginSession : public QObject
{
    Q_OBJECT
public:
    // Privilege bits.
    enum Privilege { EditCentralContacts = 1, DeleteHistory = 2, SendSms = 4, DeleteSms = 8 };
    // The error number of a login reply that failed for want of its database.
    static constexpr int kDatabaseError = 10;

    LoginSession(CtiLink &link, Settings &settings, InfoTree &infoTree, UdpChannel &udp, OwnPhonesModel &phones,
                 QObject *parent = nullptr);

    // The 32-character key of the password cipher ("CipherKey").
    QByteArray cipherKey() const;

    // "!KL&version&login&md5(password)\r\n", sent when the link asks for the login.
    void sendLoginRequest();
    // The LP command, with the steps of the window around it; 0 or an error number.
    int handleLoginReply(CtiCommand &command);
    // The LP handler itself (`fields` after "!LP&", up to the line end).
    int PobierzLogin(char *fields, const char *blockEnd);
    // RL: the telephones and the user's row again.
    int handleReload();

    // The own description: written to the database, then announced with OP.
    // False when the database refused it (the editor keeps the previous values).
    bool updateDescription(const QString &text, bool on);

    int privileges() const { return m_privileges; }
    bool hasPrivilege(Privilege bit) const { return (m_privileges & bit) != 0; }
    // The user's privileges as his row gives them (read at every login).
    void setPrivileges(int privileges);
    QString fullName() const { return m_fullName; }
    QString description() const { return m_description; }
    bool descriptionOn() const { return m_descriptionOn; }
    QString lastSeenDate() const { return m_lastSeenDate; }
    QString lastSeenTime() const { return m_lastSeenTime; }
    bool recordingService() const { return m_recording; }
    bool smsService() const { return m_sms; }
    bool voiceMailService() const { return m_voiceMail; }

    // The description label: longer than `longerThan` characters, the first `keep`
    // and " ..." (the full text goes to the hint).
    static QString cutDescription(const QString &text, int longerThan, int keep);

signals:
    // The users and all users' telephones are to be loaded afresh.
    void usersReset();
    // The own telephones were loaded (the console and the recorder take them).
    void ownPhonesLoaded();
    void privilegesChanged(int privileges);
    // The label text follows the cut rule given.
    void descriptionChanged(const QString &text, bool on, const QString &label);
    // The hand-over after an accepted login, in this order.
    void contactsLoadDue();
    void historyLoadDue();
    void messagesLoadDue();
    void smsLoadDue();
    void voiceBoxesDue(bool serviceOn);
    // A number from the command line waits to be dialled.
    void dialRequested(const QString &number);

private:
    int loadOwnPhones();
    int loadUserRow();
    void afterAcceptedLogin();

    CtiLink &m_link;
    Settings &m_settings;
    InfoTree &m_infoTree;
    UdpChannel &m_udp;
    OwnPhonesModel &m_phones;

    int m_privileges = 0;
    QString m_fullName;
    QString m_description;
    bool m_descriptionOn = false;
    QString m_lastSeenDate;
    QString m_lastSeenTime;
    bool m_recording = false;
    bool m_sms = false;
    bool m_voiceMail = false;
};
