/*
 * Builds the objects that make up the running client and joins them with signals, callback members
 * and plain pointers; apart from turning missed calls into console entries, the work itself is
 * left to those objects. The constructor creates the parts and then runs the wire functions, one
 * per subject. Settings flow into the link and the caller identification, at once or whenever a
 * value changes. The login session's "due" signals then start the loading of users, contacts,
 * history, messages and SMS, and a disconnect takes the database address away again. The
 * connection console is a shared instance that the client borrows and does not own.
 */
#include "Klient.h"

#include "calendar/CalendarController.h"
#include "calendar/ReminderFile.h"
#include "calendar/Reminders.h"
#include "consoles/ConsoleController.h"
#include "consoles/KonsolaPolaczenController.h"
#include "consoles/UsersDirectory.h"
#include "consoles/UsersModel.h"
#include "contacts/CallHistory.h"
#include "contacts/ContactActions.h"
#include "contacts/ContactBases.h"
#include "contacts/Dbsynchronizer.h"
#include "contacts/NumberNames.h"
#include "db/DbReconnectGate.h"
#include "foundation/CallMode.h"
#include "foundation/ClientKeys.h"
#include "foundation/InfoTree.h"
#include "foundation/LogInfo.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/Settings.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"
#include "link/OwnPhonesModel.h"
#include "link/PasswordCipher.h"
#include "link/UdpChannel.h"
#include "media/VoipModule.h"
#include "notify/CallerIdentifier.h"
#include "notify/Forum.h"
#include "notify/GsmLines.h"
#include "notify/SmsSender.h"
#include "notify/SmsStore.h"
#include "notify/StoredMessages.h"
#include "notify/StoredSms.h"
#include "notify/UserMessages.h"
#include "notify/VoiceBoxes.h"
#include "notify/VoiceMail.h"
#include "telephony/CallControl.h"
#include "telephony/CallEvents.h"
#include "telephony/FastDialTable.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>

// Many parts take references to other parts, so each must exist before the ones that use it. C++
// initialises members in the order the class declares them, whatever order this list has, and
// destroys them in reverse. A new part therefore needs its place in the class declaration chosen
// with care: after what it refers to, and before what refers to it.
Klient::Klient(QObject *parent)
    : QObject(parent)
    , m_registry(std::make_unique<RegistryToolbox>())
    , m_settings(std::make_unique<Settings>(*m_registry))
    , m_infoTree(std::make_unique<InfoTree>())
    , m_callMode(std::make_unique<CallMode>())
    , m_link(std::make_unique<CtiLink>(*m_infoTree))
    , m_ownPhones(std::make_unique<OwnPhonesModel>())
    , m_udp(std::make_unique<UdpChannel>(*m_link, *m_infoTree))
    , m_session(std::make_unique<LoginSession>(*m_link, *m_settings, *m_infoTree, *m_udp, *m_ownPhones))
    , m_usersDirectory(std::make_unique<UsersDirectory>(m_users, *m_link))
    , m_contacts(std::make_unique<ContactBases>())
    , m_contactActions(std::make_unique<ContactActions>(DatabaseAddress()))
    , m_numberNames(std::make_unique<NumberNames>(*m_contacts, *m_usersDirectory))
    , m_calls(std::make_unique<CallEvents>(*m_link, *m_udp, *m_infoTree, *m_ownPhones, *m_usersDirectory, *m_settings,
                                           *m_callMode))
    , m_callControl(std::make_unique<CallControl>(*m_link, *m_calls, *m_ownPhones, *m_callMode))
    , m_identifier(std::make_unique<CallerIdentifier>(*m_contacts, *m_usersDirectory, *m_numberNames, m_calls->table()))
    , m_history(std::make_unique<CallHistory>(*m_link, *m_session, *m_numberNames, *m_ownPhones))
    , m_userMessages(std::make_unique<UserMessages>(*m_link, *m_usersDirectory, *m_calls, *m_messageWindows))
    , m_storedMessages(std::make_unique<StoredMessages>(*m_link, *m_session, *m_usersDirectory, *m_history))
    , m_forum(std::make_unique<Forum>(*m_udp, *m_session))
    , m_usersModel(std::make_unique<UsersModel>(*m_usersDirectory, *m_calls))
    , m_voip(std::make_unique<VoipModule>(*m_settings, *m_callMode, *m_callControl, *m_calls))
    , m_voiceMail(std::make_unique<VoiceMail>(*m_link))
    , m_voiceBoxes(std::make_unique<VoiceBoxes>(*m_link))
    , m_sms(std::make_unique<SmsStore>())
    , m_gsmLines(std::make_unique<GsmLines>(*m_settings))
    , m_smsSender(std::make_unique<SmsSender>(*m_link, *m_gsmLines, *m_session, m_contacts->central()))
    , m_storedSms(std::make_unique<StoredSms>(*m_link, *m_session, *m_history, *m_sms))
    , m_reminders(std::make_unique<Reminders>(ReminderFile::userPath(), ReminderFile::besideProgramPath()))
    , m_calendar(std::make_unique<CalendarController>())
    , m_fastDial(std::make_unique<FastDialTable>(*m_registry))
    , m_operatorConsole(std::make_unique<ConsoleController>(ConsoleController::Parts{
          *m_registry, *m_usersDirectory, *m_usersModel, *m_ownPhones, *m_callControl, *m_calls}))
{
    wireLogin();
    wireCalls();
    wireIdentification();
    wireForum();
    wireMessages();
    wireConsole();
    wireVoip();
    wireVoiceMail();
    wireSms();
    // The hooks ask at call time because the answer changes: the user id belongs to the login, and
    // no login has happened while the constructor runs. A value taken here would stay as it was.
    m_operatorConsole->ownUserId = [this] { return m_link->ownUserId(); };
    wireFastDial();
    wireSynchronizer();
    m_operatorConsole->softphoneInCall = [this] { return m_voip->inCall(); };
}

// The body runs before any member is destroyed, so the lookup is withdrawn while m_numberNames
// still exists. existing() is asked rather than instance() since it may give null, and then there
// is nothing to withdraw.
Klient::~Klient()
{
    // The console outlives this client: it must not ask the names of a client that has gone.
    if (KonsolaPolaczenController *console = KonsolaPolaczenController::existing())
        console->setContactLookup(nullptr);
}

// Gives access to the shared console without wiring it; wireConsole() does that once, from the
// constructor.
KonsolaPolaczenController &Klient::connectionConsole()
{
    return KonsolaPolaczenController::instance();
}

// Hands the link the stored address, port, login, password and vendor domain together, so it must
// run again when one of them changes. A port text that is not a number reaches the link as 0.
void Klient::applyConnectionSettings()
{
    m_link->setServerAddress(m_settings->get(Keys::Serwer));
    m_link->setServerPort(m_settings->get(Keys::PortTcp).toInt());
    m_link->setCredentials(m_settings->get(Keys::LoginDB), storedPassword());
    m_link->setVendorDomain(m_settings->get(Keys::VendorDomain));
}

// The setting holds the enciphered password. It is deciphered anew on each call with the session's
// current key, so the result follows a change of either the setting or the key.
QString Klient::storedPassword()
{
    return PasswordCipher::decipher(m_settings->get(Keys::PassDB), m_session->cipherKey());
}

void Klient::wireLogin()
{
    // A connection value stored anew comes into force at once.
    connect(m_settings.get(), &Settings::changed, this, [this](const QString &name) {
        // The cipher key is in the list although applyConnectionSettings() does not read it by
        // name: the password is deciphered with the session's key, so a new key can change the
        // credentials.
        for (const char *key : {Keys::Serwer.name, Keys::PortTcp.name, Keys::LoginDB.name, Keys::PassDB.name,
                                Keys::VendorDomain.name, Keys::CipherKey.name})
            if (name == QLatin1String(key)) {
                applyConnectionSettings();
                // Names are distinct keys, so the first match ends the search and one announced
                // change applies the values once.
                return;
            }
    });
    connect(m_session.get(), &LoginSession::usersReset, this, [this] { m_usersDirectory->reset(); });
    // After the login the users and both contact bases are read, so that a
    // ringing call is identified from memory.
    connect(m_session.get(), &LoginSession::contactsLoadDue, this, [this] {
        // The address and the owner are set before the contacts start loading. Until then the
        // actions hold the empty address they were built with, or the one left by the last
        // disconnect, and a load started first would not have this login's values.
        m_usersDirectory->loadInBackground();
        m_contacts->setDatabase(m_link->database());
        m_contactActions->setDatabase(m_link->database());
        m_contacts->setOwner(m_link->ownUserId());
        m_contacts->loadInBackground();
    });
    connect(m_session.get(), &LoginSession::historyLoadDue, m_history.get(), &CallHistory::loadAfterLogin);
    // The names on the history's page follow the bases and the users as they arrive.
    connect(m_contacts.get(), &ContactBases::baseLoaded, m_history.get(), &CallHistory::refreshNames);
    // Users and contact bases load independently and may arrive in either order, so each arrival
    // refreshes the names again.
    connect(m_usersDirectory.get(), &UsersDirectory::loaded, m_history.get(), &CallHistory::refreshNames);
    connect(m_session.get(), &LoginSession::dialRequested, m_callControl.get(),
            [this](const QString &number) { m_callControl->dial(number); });
    connect(m_link.get(), &CtiLink::soundRequested, this, &Klient::soundRequested);
    // After a disconnect the database of the old login is not reached any more.
    connect(m_link.get(), &CtiLink::disconnected, this, [this] {
        // The counterpart of the contactsLoadDue handler above. An object that is given the
        // database address at login needs it replaced here as well; the console has its own pair
        // of connections in wireConsole().
        m_contacts->setDatabase(DatabaseAddress());
        m_contactActions->setDatabase(DatabaseAddress());
    });
    // A transaction that found no database: the notice goes to the top of the tree.
    connect(&DbReconnectGate::instance(), &DbReconnectGate::databaseMissing, this, [this] {
        // The notice is added before the tree is asked to show, so that it is already in place
        // when the tree appears.
        m_infoTree->addTop(CtiLink::missingDatabaseText());
        m_infoTree->requestShow();
    });
}

void Klient::wireCalls()
{
    // CallerIdentifier and CallControl are themselves constructed from CallEvents, so they cannot
    // be arguments of its constructor. The circle is closed here, with pointers that CallEvents is
    // handed after all three exist.
    m_calls->setIdentification(m_identifier.get());
    m_calls->setDialogState(m_callControl.get());
    m_calls->setUserNames(m_numberNames.get());
    connect(m_calls.get(), &CallEvents::soundRequested, this, &Klient::soundRequested);
    connect(m_calls.get(), &CallEvents::userLeft, this, [this](const QString &userId) {
        // The clock is read once for both texts. Two readings around midnight could pair the old
        // date with 00:00:00, almost a day too early. On 9 March 2024 at 08:05:07 the directory
        // gets "2024-03-09" and "08:05:07".
        const QDateTime now = QDateTime::currentDateTime();
        m_usersDirectory->userLeft(userId, now.toString(QStringLiteral("yyyy-MM-dd")),
                                   now.toString(QStringLiteral("HH:mm:ss")));
    });
}

void Klient::wireIdentification()
{
    // The signal below reports later changes, so the values already stored have to be applied once
    // here.
    applyIdentificationSettings();
    connect(m_settings.get(), &Settings::changed, this, [this] { applyIdentificationSettings(); });
    // The note of an own contact is read off the ringing path and opens when it has text.
    connect(m_identifier.get(), &CallerIdentifier::noteOnCallWanted, m_contacts.get(),
            [this](const QString &contactId) { m_contacts->requestNote(contactId); });
    connect(m_contacts.get(), &ContactBases::noteArrived, this, [this](const QString &contactId, const QString &note) {
        // The text is not trimmed, so a note made of spaces alone still counts as text and opens.
        if (note.isEmpty())
            return;
        logInfo("call OtworzNotatke 1");
        emit noteRequested(contactId);
    });
}

void Klient::wireForum()
{
    connect(m_forum.get(), &Forum::soundRequested, this, &Klient::soundRequested);
}

// The identifier is not given the Settings object; it works from these two members, which keep
// their old values until this runs again. It runs on a change of any setting, as the name of the
// changed one is not looked at.
void Klient::applyIdentificationSettings()
{
    m_identifier->copyEveryClip = m_settings->get(Keys::CopyEveryClipToClipboard);
    m_identifier->openNoteOnCall = m_settings->get(Keys::WlNot);
}

void Klient::wireMessages()
{
    connect(m_userMessages.get(), &UserMessages::soundRequested, this, &Klient::soundRequested);
    connect(m_session.get(), &LoginSession::messagesLoadDue, m_storedMessages.get(), &StoredMessages::loadNewAtLogin);
    // The list shows what was just sent or received, once the window is up.
    StoredMessages *stored = m_storedMessages.get();
    // A zero timer puts the reload off until control is back in the event loop, after the code
    // that sent the signal has finished. The pointer is captured by value because the local
    // variable is gone by then. Requests are not merged: three messages in a row cause three
    // reloads.
    auto reloadSoon = [stored] { QTimer::singleShot(0, stored, &StoredMessages::reloadShown); };
    connect(m_userMessages.get(), &UserMessages::messagesStored, stored, reloadSoon);
    connect(m_userMessages.get(), &UserMessages::messageArrived, stored, reloadSoon);
}

void Klient::wireConsole()
{
    // The reference is local but names the shared console, so the lambdas below may keep it after
    // this function returns. They also use this client, and their senders are its own members, so
    // those connections end with it although the console lives on.
    KonsolaPolaczenController &console = connectionConsole();
    console.attach(*m_calls);
    console.followSettings(*m_settings);
    console.followLogin(*m_session, *m_ownPhones);
    console.setContactLookup(m_numberNames.get());
    // An incoming call leaves the main window alone while the console pops up instead.
    m_calls->setConnectionConsoleShown(console.isActive());
    // activeChanged tells of later switches only, which is why the present state was passed by
    // hand just before.
    connect(&console, &KonsolaPolaczenController::activeChanged, m_calls.get(), &CallEvents::setConnectionConsoleShown);
    connect(m_session.get(), &LoginSession::contactsLoadDue, &console,
            [this, &console] { console.setDatabase(m_link->database()); });
    connect(m_link.get(), &CtiLink::disconnected, &console, [&console] { console.setDatabase(DatabaseAddress()); });
    connect(m_contacts.get(), &ContactBases::baseLoaded, &console, &KonsolaPolaczenController::refreshContacts);
    connect(m_contacts.get(), &ContactBases::baseChanged, &console, &KonsolaPolaczenController::refreshContacts);
    // The ids of the missed calls come with the signal; seedConsole() looks up their details on
    // the history page.
    connect(m_history.get(), &CallHistory::missedSinceLastSeen, this, &Klient::seedConsole);
}

// The missed calls since the user was last seen, from the newest page of the
// incoming history (read just before), go into the console oldest first.
void Klient::seedConsole(const std::vector<quint32> &missedIds)
{
    // An id that is not on this page is left out without notice, since the details are taken from
    // the page's rows.
    const CallListModel &page = m_history->calls(CallHistory::Incoming);
    std::vector<KonsolaPolaczenController::MissedRecord> missed;
    for (int row = 0; row < page.rowCount(); ++row) {
        const CallRecord &call = page.call(row);
        // The length is compared as text: " 0 " passes after trimming, while an empty text or "00"
        // does not. The cheap test comes first, so the list of ids is searched just for calls of
        // zero length.
        if (call.length.trimmed() != QLatin1String("0") ||
            std::find(missedIds.begin(), missedIds.end(), call.id) == missedIds.end())
            continue;
        // Padding is trimmed from both parts because the format expects exactly one space between
        // them. The single H takes an hour without a leading zero, as in "2024-03-09 9:05:00".
        const QDateTime when = QDateTime::fromString(call.date.trimmed() + u' ' + call.time.trimmed(),
                                                     QStringLiteral("yyyy-MM-dd H:mm:ss"));
        // A row whose time cannot be read, such as "0000-00-00", is logged and skipped, and the
        // remaining rows are still taken. An invalid time would have no proper place in the order
        // built below.
        if (!when.isValid()) {
            logInfo("(0) (#1899?) - TryStrToDateTime %s ERROR", call.date + u' ' + call.time);
            continue;
        }
        missed.push_back({call.id, when, call.number.trimmed()});
    }
    // The id decides between calls of the same second, because std::sort does not keep the order
    // of equal elements. Calls 41 and 40 at 08:15:00 and 39 at 09:00:00 come out as 40, 41, 39.
    std::sort(missed.begin(), missed.end(),
              [](const auto &a, const auto &b) { return a.when != b.when ? a.when < b.when : a.id < b.id; });
    // Called with an empty list too, when no row qualified.
    connectionConsole().seedAtLogin(m_link->ownUserId(), missed);
}

void Klient::wireVoip()
{
    // The SIP password is kept enciphered like the CTI password, with the same key.
    m_voip->password = [this] {
        // Setting and key are read when the module asks, so a password stored later is used
        // without wiring anything again.
        return PasswordCipher::decipher(m_settings->get(Keys::VoipPassword), m_session->cipherKey());
    };
    m_voip->vendorNetwork = [this] { return m_link->vendorNetworkMode(); };
    connect(m_voip.get(), &VoipModule::soundRequested, this, &Klient::soundRequested);
}

void Klient::wireVoiceMail()
{
    // VM() reports through clearRequested whether the command's action is to be replaced. The flag
    // starts as false, so without a request c.action stays as it was; the result is returned
    // unchanged in both cases.
    m_link->protocol().setHandler(CommandCode::VM, [this](CtiCommand &c) {
        bool clearRequested = false;
        const int result = m_voiceMail->VM(c.fields, c.frameEnd, clearRequested);
        if (clearRequested)
            c.action = CtiCommand::kVmClearAction;
        return result;
    });
    m_link->protocol().setHandler(CommandCode::VB,
                                  [this](CtiCommand &c) { return m_voiceBoxes->VB(c.fields, c.frameEnd); });
    // The list is put together afresh on each request, so it follows the phones of the present
    // login. Each pair holds the number first and the name second, for example ("101",
    // "Reception").
    m_voiceBoxes->ownPhones = [this] {
        QList<QPair<QString, QString>> phones;
        for (const OwnPhonesModel::Phone &phone : m_ownPhones->phones())
            phones.append({phone.number, phone.name});
        return phones;
    };
    // Queued: the states are asked for after the login reply has been answered.
    connect(m_session.get(), &LoginSession::voiceBoxesDue, m_voiceBoxes.get(), &VoiceBoxes::loginDone,
            Qt::QueuedConnection);
    connect(m_link.get(), &CtiLink::disconnected, m_voiceMail.get(), &VoiceMail::clear);
}

void Klient::wireSms()
{
    m_link->protocol().setHandler(CommandCode::SMS,
                                  [this](CtiCommand &c) { return m_sms->SMS(c.fields, c.frameEnd, c.action); });
    m_link->protocol().setHandler(CommandCode::GSM,
                                  [this](CtiCommand &c) { return m_gsmLines->GSM(c.fields, c.frameEnd); });
    m_sms->nameOf = [this](const QString &number) { return m_numberNames->NameOfNumber(number); };
    // The SMS sender was built on this same GsmLines object, so clearing it takes the old
    // connection's lines from the sender too.
    connect(m_link.get(), &CtiLink::disconnected, m_gsmLines.get(), &GsmLines::clear);
    // This copies the lookup set two statements above and must stay after it; copied earlier, it
    // would be an empty function.
    m_storedSms->nameOf = m_sms->nameOf;
    // Queued: the unread SMS are read once the login reply has been answered.
    connect(m_session.get(), &LoginSession::smsLoadDue, m_storedSms.get(), &StoredSms::loadNewAtLogin,
            Qt::QueuedConnection);
}

// The speed-dial entries: read now, named to identification and to the names of
// numbers, bold with their users' presence.
void Klient::wireFastDial()
{
    m_fastDial->load();
    // A number that belongs to no user gives a null pointer and so an empty id. The id is returned
    // as a string of its own, so the caller holds no pointer into the directory, whose users can
    // be reset.
    m_fastDial->userIdOfPhone = [this](const QString &number) {
        const S_USER *owner = m_usersDirectory->findByPhone(number);
        return owner ? owner->userId : QString();
    };
    // Both receive a pointer to the table that m_fastDial owns, so replacing the table object
    // would mean calling both setters again.
    m_numberNames->setFastDialNames(m_fastDial.get());
    m_identifier->setFastDialNames(m_fastDial.get());
    connect(m_calls.get(), &CallEvents::presenceChanged, m_fastDial.get(), &FastDialTable::setPresence);
}

// A change of the central base is announced once the database took it: as a
// datagram and on the CTI connection, which the server passes on to the others.
void Klient::wireSynchronizer()
{
    // The same bytes go out on both channels, the datagram first. The callback uses the UDP
    // channel and the link of this client, so the synchronizer must not send once they are gone.
    m_synchronizer = std::make_unique<Dbsynchronizer>(m_contacts->central(), [this](const QByteArray &notice) {
        m_udp->sendDatagram(notice);
        m_link->protocol().sendCmd(notice);
    });
    Dbsynchronizer &sync = *m_synchronizer;
    sync.attach(*m_udp);
    ContactActions &actions = *m_contactActions;
    // The actions report additions, updates and removals of contacts and groups through separate
    // signals, so a new kind of change needs its own connection here to be announced.
    connect(&actions, &ContactActions::centralContactAdded, &sync, &Dbsynchronizer::contactAdded);
    connect(&actions, &ContactActions::centralContactUpdated, &sync, &Dbsynchronizer::contactUpdated);
    connect(&actions, &ContactActions::centralContactDeleted, &sync, &Dbsynchronizer::contactDeleted);
    connect(&actions, &ContactActions::centralGroupAdded, &sync, &Dbsynchronizer::groupAdded);
    connect(&actions, &ContactActions::groupRemoved, &sync, &Dbsynchronizer::groupDeleted);
    // The opposite direction: when the synchronizer reports a changed central base, the contact
    // bases are told, with the address of the central one to say which base is meant.
    connect(&sync, &Dbsynchronizer::centralChanged, this,
            [this] { m_contacts->notifyChanged(&m_contacts->central()); });
}
