#pragma once

#include "foundation/SoundEvent.h"
#include "notify/MessageWindowCount.h"

#include "db/S_USER.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class CalendarController;
class CallControl;
class FastDialTable;
class ConsoleController;
class ContactActions;
class Dbsynchronizer;
class CallEvents;
class CallHistory;
class CallMode;
class CallerIdentifier;
class ContactBases;
class KonsolaPolaczenController;
class Forum;
class CtiLink;
class InfoTree;
class LoginSession;
class NumberNames;
class OwnPhonesModel;
class RegistryToolbox;
class Reminders;
class Settings;
class StoredMessages;
class UdpChannel;
class UserMessages;
class UsersDirectory;
class UsersModel;
class VoipModule;
class VoiceBoxes;
class GsmLines;
class SmsSender;
class SmsStore;
class StoredSms;
class VoiceMail;

// The client without its windows: every part that talks to the CTI server and
// the database, built once in the order of its dependencies and wired together.
// The main window shows it and drives it; tests and benchmarks build it as it is.
// A feature module takes what it needs from here, registers its own command
// handlers on the protocol and the UDP channel, and subscribes to the typed events.
class Klient : public QObject
{
    Q_OBJECT
public:
    explicit Klient(QObject *parent = nullptr);
    ~Klient() override;

    RegistryToolbox &registry() { return *m_registry; }
    Settings &settings() { return *m_settings; }
    InfoTree &infoTree() { return *m_infoTree; }
    CallMode &callMode() { return *m_callMode; }
    CtiLink &link() { return *m_link; }
    UdpChannel &udp() { return *m_udp; }
    OwnPhonesModel &ownPhones() { return *m_ownPhones; }
    LoginSession &session() { return *m_session; }
    std::vector<S_USER> &users() { return m_users; }
    UsersDirectory &usersDirectory() { return *m_usersDirectory; }
    // The users panel's list, also searched by the operator console.
    UsersModel &usersModel() { return *m_usersModel; }
    CallEvents &calls() { return *m_calls; }
    CallControl &callControl() { return *m_callControl; }
    ContactBases &contacts() { return *m_contacts; }
    // What the contact tabs and forms do to a base, on the database of the current login.
    ContactActions &contactActions() { return *m_contactActions; }
    // The notices that keep the other clients' central base in step, and apply theirs.
    Dbsynchronizer &synchronizer() { return *m_synchronizer; }
    NumberNames &numberNames() { return *m_numberNames; }
    CallerIdentifier &identifier() { return *m_identifier; }
    // The message windows open (notes, messages, reminders, SMS), which share one limit.
    MessageWindowCount &messageWindows() { return *m_messageWindows; }
    // The call history's pages and counters.
    CallHistory &history() { return *m_history; }
    // The users' chat over the UDP side channel.
    Forum &forum() { return *m_forum; }
    // Messages between users: receiving, sending, and the stored messages' list.
    UserMessages &messages() { return *m_userMessages; }
    StoredMessages &storedMessages() { return *m_storedMessages; }
    // The exchange's voice mail: the messages and the user's voice boxes.
    VoiceMail &voiceMail() { return *m_voiceMail; }
    VoiceBoxes &voiceBoxes() { return *m_voiceBoxes; }
    // SMS through the exchange's GSM gateways: the user's SMS, the lines, sending.
    SmsStore &sms() { return *m_sms; }
    GsmLines &gsmLines() { return *m_gsmLines; }
    SmsSender &smsSender() { return *m_smsSender; }
    StoredSms &storedSms() { return *m_storedSms; }
    // The softphone: the VoIP engine, its calls and the CTI/VoIP switch.
    VoipModule &voip() { return *m_voip; }
    // The speed-dial buttons' entries (CTI and VoIP).
    FastDialTable &fastDial() { return *m_fastDial; }
    // The operator console's board of telephone tiles.
    ConsoleController &operatorConsole() { return *m_operatorConsole; }
    // The "Terminarz" reminders and the maker's calendar application.
    Reminders &reminders() { return *m_reminders; }
    CalendarController &calendar() { return *m_calendar; }
    // The connection console: one per process, which this client feeds while it lives.
    KonsolaPolaczenController &connectionConsole();

    // The connection's settings put into force: server, port, login, password,
    // the vendor's domain.
    void applyConnectionSettings();
    // The stored password, deciphered with the cipher key.
    QString storedPassword();

signals:
    // A sound event of the link or the calls.
    void soundRequested(SoundEvent event);
    // An own contact's note is to be opened.
    void noteRequested(const QString &contactId);

private:
    void wireLogin();
    void wireCalls();
    void wireIdentification();
    void wireForum();
    void wireMessages();
    void wireConsole();
    void wireVoip();
    void wireVoiceMail();
    void wireSms();
    void wireFastDial();
    void wireSynchronizer();
    void seedConsole(const std::vector<quint32> &missedIds);
    void applyIdentificationSettings();

    std::unique_ptr<RegistryToolbox> m_registry;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<InfoTree> m_infoTree;
    std::unique_ptr<CallMode> m_callMode;
    std::unique_ptr<CtiLink> m_link;
    std::unique_ptr<OwnPhonesModel> m_ownPhones;
    std::unique_ptr<UdpChannel> m_udp;
    std::unique_ptr<LoginSession> m_session;
    std::vector<S_USER> m_users;
    std::unique_ptr<UsersDirectory> m_usersDirectory;
    std::unique_ptr<ContactBases> m_contacts;
    std::unique_ptr<ContactActions> m_contactActions;
    std::unique_ptr<NumberNames> m_numberNames;
    std::unique_ptr<CallEvents> m_calls;
    std::unique_ptr<CallControl> m_callControl;
    std::unique_ptr<CallerIdentifier> m_identifier;
    std::unique_ptr<MessageWindowCount> m_messageWindows = std::make_unique<MessageWindowCount>();
    std::unique_ptr<CallHistory> m_history;
    std::unique_ptr<UserMessages> m_userMessages;
    std::unique_ptr<StoredMessages> m_storedMessages;
    std::unique_ptr<Forum> m_forum;
    std::unique_ptr<UsersModel> m_usersModel;
    std::unique_ptr<VoipModule> m_voip;
    std::unique_ptr<VoiceMail> m_voiceMail;
    std::unique_ptr<VoiceBoxes> m_voiceBoxes;
    std::unique_ptr<SmsStore> m_sms;
    std::unique_ptr<GsmLines> m_gsmLines;
    std::unique_ptr<SmsSender> m_smsSender;
    std::unique_ptr<StoredSms> m_storedSms;
    std::unique_ptr<Reminders> m_reminders;
    std::unique_ptr<CalendarController> m_calendar;
    std::unique_ptr<FastDialTable> m_fastDial;
    std::unique_ptr<ConsoleController> m_operatorConsole;
    std::unique_ptr<Dbsynchronizer> m_synchronizer;
};
