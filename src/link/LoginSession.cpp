/*
 * Carries the session from the link's request for a login to a loaded user. The request goes out
 * with a password digest, and the LP reply brings the database account with which the telephones
 * and the user's row are read. Only when both reads succeed do the loading signals go out and a
 * waiting number get its turn. RL repeats just the two reads. Handlers return 0 for success and an
 * error number otherwise.
 */
#include "LoginSession.h"

#include "foundation/DebugLog.h"

#include "LoginReply.h"

#include "CtiLink.h"
#include "OwnPhonesModel.h"
#include "PasswordCipher.h"
#include "UdpChannel.h"
#include "foundation/Cp1250.h"

#include "db/DbErrorText.h"
#include "db/DbReconnectGate.h"
#include "db/ServiceUseresDB.h"
#include "db/UsersDB.h"
#include "foundation/ClientKeys.h"
#include "foundation/InfoTree.h"
#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"
#include "foundation/PendingCall.h"
#include "foundation/Settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <cstring>

namespace {

QString okno(const char *text)
{
    return QCoreApplication::translate("TOkno", text);
}

bool isConnectionError(int status)
{
    return status == 335544721 || status == 335544375 || status == 335544324;
}

} // namespace

LoginSession::LoginSession(CtiLink &link, Settings &settings, InfoTree &infoTree, UdpChannel &udp,
                           OwnPhonesModel &phones, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_settings(settings)
    , m_infoTree(infoTree)
    , m_udp(udp)
    , m_phones(phones)
{
    // The handlers below capture this and the members hold references, so the session must live as
    // long as the protocol may call it, and the link, settings and models must outlive the
    // session.
    connect(&link, &CtiLink::loginRequested, this, &LoginSession::sendLoginRequest);
    link.protocol().setHandler(CommandCode::LP, [this](CtiCommand &c) { return handleLoginReply(c); });
    link.protocol().setHandler(CommandCode::RL, [this](CtiCommand &) { return handleReload(); });
    connect(&phones, &OwnPhonesModel::currentPhoneChosen, this,
            [this](const QString &number) { m_settings.set(Keys::DefaultPhoneNumber, number); });
}

QByteArray LoginSession::cipherKey() const
{
    return m_settings.get(Keys::CipherKey).toLatin1();
}

void LoginSession::sendLoginRequest()
{
    // The password is hashed as CP1250 bytes, so a letter such as "ą" gives another digest than
    // its UTF-8 form would. toHex() writes it as 32 lowercase digits.
    const QByteArray digest =
        QCryptographicHash::hash(Cp1250::encode(m_link.password()), QCryptographicHash::Md5).toHex();
    // The three-argument arg() fills the places in one pass, so a "%1" typed in the login is not
    // taken for a placeholder.
    m_link.sendCmd(
        QStringLiteral("!KL&%1&%2&%3\r\n").arg(CtiLink::versionText(), m_link.login(), QString::fromLatin1(digest)));
}

int LoginSession::handleLoginReply(CtiCommand &command)
{
    m_link.showLoggingIn();
    const int result = PobierzLogin(command.fields, command.frameEnd);
    // A database failure counts as a refused reply too, since PobierzLogin() returns
    // kDatabaseError for it.
    if (result != 0) {
        m_link.showLoginReplyRefused();
        return result;
    }
    m_link.showLoggedIn();
    afterAcceptedLogin();
    return 0;
}

void LoginSession::afterAcceptedLogin()
{
    if (!PendingCall::isPending())
        return;
    // The number is taken even when there is no telephone to dial from; the user then gets a
    // message instead of a call.
    const QString number = PendingCall::take();
    if (m_phones.count() > 0) {
        emit dialRequested(number);
        return;
    }
    MessageBoxService::ask(okno(QT_TRANSLATE_NOOP("TOkno", "Ostrel")),
                           okno(QT_TRANSLATE_NOOP("TOkno", "Nie posiadasz przypisanego numeru telefonu.\nSkontaktuj "
                                                           "się z administratorem serwera CTI")),
                           MessageBoxService::Icon::Information);
}

int LoginSession::PobierzLogin(char *fields, const char *blockEnd)
{
    qCDebug(ostrelDebug, "PobierzLogin (Firebird)\n");
    LoginReply reply;
    // The reply is parsed into a local, so a malformed one leaves the session and the link as they
    // were.
    if (const int refused = reply.parse(fields, blockEnd))
        return refused;
    const QByteArray key = cipherKey();
    DatabaseAddress access;
    access.user = PasswordCipher::decipher(reply.cipheredUser, key);
    access.password = PasswordCipher::decipher(reply.cipheredPassword, key);
    access.path = reply.databaseName;
    access.host = reply.databaseHost;
    m_recording = reply.recording;
    m_sms = reply.sms;
    m_voiceMail = reply.voiceMail;

    m_udp.setup(reply.udpAddress, reply.udpPort);
    // Address and user id must reach the link before the two loads below, which read them back
    // from it.
    m_link.setDatabase(access);
    m_link.setOwnUserId(reply.userId, reply.userId.toInt());

    emit usersReset();
    DbReconnectGate::instance().reset();

    if (const int failed = loadOwnPhones())
        return failed;
    if (const int failed = loadUserRow())
        return failed;

    // Reached only after both loads; an earlier return emits none of these signals, though the new
    // address, user id and service flags stay set.
    emit contactsLoadDue();
    emit historyLoadDue();
    emit messagesLoadDue();
    if (m_sms)
        emit smsLoadDue();
    // Unlike the SMS signal, this one is emitted with the service off as well and carries the
    // flag.
    emit voiceBoxesDue(m_voiceMail);
    return 0;
}

int LoginSession::loadOwnPhones()
{
    UsersDB users(m_link.database());
    std::vector<UserPhone> own;
    const int status = users.ReadOwnPhones(m_link.ownUserId(), own);
    // Only connection errors end the login here; after another status the list is filled from what
    // was read.
    if (isConnectionError(status)) {
        m_infoTree.addTop(CtiLink::missingDatabaseText());
        m_infoTree.requestShow();
        m_link.dropConnection();
        return kDatabaseError;
    }
    std::vector<OwnPhonesModel::Phone> phones;
    phones.reserve(own.size());
    for (const UserPhone &phone : own)
        phones.push_back({phone.number, phone.description});
    // setPhones() does not emit currentPhoneChosen, so falling back to the first telephone leaves
    // the saved default number untouched.
    m_phones.setPhones(std::move(phones), m_settings.get(Keys::DefaultPhoneNumber));
    emit ownPhonesLoaded();
    return 0;
}

void LoginSession::setPrivileges(int privileges)
{
    m_privileges = privileges;
    emit privilegesChanged(m_privileges);
}

int LoginSession::loadUserRow()
{
    UsersDB users(m_link.database());
    UsersDB::UserRow row;
    const int status = users.ReadUserRow(m_link.ownUserId(), row);
    // Any nonzero status fails here, and the previous privileges, name and description stay in
    // force.
    if (status != 0) {
        qCDebug(ostrelDebug, "Błąd przy pobieraniu danych użytkownika: %d", status);
        return kDatabaseError;
    }
    setPrivileges(row.privileges);
    m_fullName = row.userName + QLatin1Char(' ') + row.userLastName;
    m_lastSeenDate = row.lastSeenDate;
    m_lastSeenTime = row.lastSeenTime;
    m_description = row.status;
    m_descriptionOn = !m_description.isEmpty();
    m_settings.set(Keys::OpisKlienta, m_description);
    m_settings.set(Keys::JestOpis, m_descriptionOn);
    emit descriptionChanged(m_description, m_descriptionOn, cutDescription(m_description, 30, 29));
    return 0;
}

int LoginSession::handleReload()
{
    // The row is read only when the telephones loaded. Contacts, history and messages are not
    // asked for again.
    if (const int failed = loadOwnPhones())
        return failed;
    return loadUserRow();
}

bool LoginSession::updateDescription(const QString &text, bool on)
{
    const DatabaseAddress &db = m_link.database();
    ServiceUseresDB users(db);
    users.userId = m_link.ownUserIdNumber();
    // Switching off sends an empty text to the database and in OP, while m_description and the
    // settings keep the typed text until the user's row is next read.
    const QString stored = on ? text : QString();
    const int status = users.UpdateStatus(stored);
    if (status != 0) {
        MessageBoxService::ask(okno(QT_TRANSLATE_NOOP("TOkno", "Ostrel")),
                               okno(QT_TRANSLATE_NOOP("TOkno", "Nieudana aktualizacja opisu użytkownika\n")) +
                                   DbErrorMessage(status),
                               MessageBoxService::Icon::Error);
        // Returning here keeps the members, the settings and the server's view unchanged, because
        // OP is sent only after the database took the text.
        return false;
    }
    m_link.sendCmd(QStringLiteral("!OP&%1&%2\r\n").arg(m_link.ownUserId(), stored));
    m_description = text;
    m_descriptionOn = on;
    m_settings.set(Keys::OpisKlienta, text);
    m_settings.set(Keys::JestOpis, on);
    // Cut from the stored text, so the label is empty while the description is off.
    emit descriptionChanged(text, on, cutDescription(stored, 24, 23));
    return true;
}

QString LoginSession::cutDescription(const QString &text, int longerThan, int keep)
{
    // With 30 and 29, a text of 30 characters is shown whole, while one of 31 becomes 29
    // characters and " ...", 33 in all.
    return text.size() > longerThan ? text.left(keep) + QStringLiteral(" ...") : text;
}
