#include "LoginSession.h"

#include "LoginReply.h"

#include "foundation/Cp1250.h"
#include "CtiLink.h"
#include "OwnPhonesModel.h"
#include "PasswordCipher.h"
#include "UdpChannel.h"

#include "foundation/InfoTree.h"
#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"
#include "foundation/PendingCall.h"
#include "foundation/RegistryToolbox.h"
#include "db/DbErrorText.h"
#include "db/DbReconnectGate.h"
#include "db/QueryResult.h"
#include "db/ServiceUseresDB.h"
#include "db/SessionDB.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QtDebug>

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

LoginSession::LoginSession(CtiLink &link, RegistryToolbox &settings, InfoTree &infoTree, UdpChannel &udp,
                           OwnPhonesModel &phones, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_settings(settings)
    , m_infoTree(infoTree)
    , m_udp(udp)
    , m_phones(phones)
{
    connect(&link, &CtiLink::loginRequested, this, &LoginSession::sendLoginRequest);
    link.protocol().setHandler(CommandCode::LP, [this](CtiCommand &c) { return handleLoginReply(c); });
    link.protocol().setHandler(CommandCode::RL, [this](CtiCommand &) { return handleReload(); });
    connect(&phones, &OwnPhonesModel::currentPhoneChosen, this,
            [this](const QString &number) { m_settings.writeString(QStringLiteral("DefaultPhoneNumber"), number); });
}

QByteArray LoginSession::cipherKey() const
{
    return m_settings.readString(QStringLiteral("CipherKey"), QString::fromLatin1(PasswordCipher::kDefaultKey))
        .toLatin1();
}

void LoginSession::sendLoginRequest()
{
    const QByteArray digest =
        QCryptographicHash::hash(Cp1250::encode(m_link.password()), QCryptographicHash::Md5).toHex();
    m_link.sendCmd(QStringLiteral("!KL&%1&%2&%3\r\n")
                       .arg(CtiLink::versionText(), m_link.login(), QString::fromLatin1(digest)));
}

int LoginSession::handleLoginReply(CtiCommand &command)
{
    m_link.showLoggingIn();
    const int result = PobierzLogin(command.fields, command.frameEnd);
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
    qDebug("PobierzLogin (Firebird)\n");
    LoginReply reply;
    if (const int refused = reply.parse(fields, blockEnd))
        return refused;
    const QByteArray key = cipherKey();
    CtiLink::DatabaseAccess access;
    access.user = PasswordCipher::decipher(reply.cipheredUser, key);
    access.password = PasswordCipher::decipher(reply.cipheredPassword, key);
    access.name = reply.databaseName;
    access.host = reply.databaseHost;
    m_recording = reply.recording;
    m_sms = reply.sms;
    m_voiceMail = reply.voiceMail;

    m_udp.setup(reply.udpAddress, reply.udpPort);
    m_link.setDatabase(access);
    m_link.setOwnUserId(reply.userId, reply.userId.toInt());

    emit usersReset();
    DbReconnectGate::instance().reset();

    if (const int failed = loadOwnPhones())
        return failed;
    if (const int failed = loadUserRow())
        return failed;

    emit contactsLoadDue();
    emit historyLoadDue();
    emit messagesLoadDue();
    if (m_sms)
        emit smsLoadDue();
    emit voiceBoxesDue(m_voiceMail);
    return 0;
}

int LoginSession::loadOwnPhones()
{
    const CtiLink::DatabaseAccess &db = m_link.database();
    SessionDB session(db.host, db.name, db.user, db.password);
    QueryResult rows;
    session.SetListView(&rows);
    const int status = session.ExecSQL(QStringLiteral("SELECT SUSERPHONE,SUSERPHONENAME FROM UserPhones WHERE NUSERID=?"),
                                       {m_link.ownUserId()});
    if (isConnectionError(status)) {
        m_infoTree.addTop(CtiLink::missingDatabaseText());
        m_infoTree.requestShow();
        m_link.dropConnection();
        return kDatabaseError;
    }
    std::vector<OwnPhonesModel::Phone> phones;
    for (const QStringList &row : std::as_const(rows.rows))
        phones.push_back({row.value(0), row.value(1)});
    m_phones.setPhones(std::move(phones), m_settings.readString(QStringLiteral("DefaultPhoneNumber"), QString()));
    emit ownPhonesLoaded();
    return 0;
}

int LoginSession::loadUserRow()
{
    const CtiLink::DatabaseAccess &db = m_link.database();
    SessionDB session(db.host, db.name, db.user, db.password);
    QStringList row;
    session.SetStringList(&row);
    const int status = session.ExecSQL(QStringLiteral("SELECT nPrivileges,sUserName,sUserLastName,sStatus,lastSeenDate,"
                                                      "lastSeenTime FROM CtiUsers WHERE NUSERID=?"),
                                       {m_link.ownUserId()});
    if (status != 0) {
        qDebug("Błąd przy pobieraniu danych użytkownika: %d", status);
        return kDatabaseError;
    }
    m_privileges = row.value(0).toInt();
    m_fullName = row.value(1) + QLatin1Char(' ') + row.value(2);
    m_lastSeenDate = row.value(4);
    m_lastSeenTime = row.value(5);
    m_description = row.value(3);
    m_descriptionOn = !m_description.isEmpty();
    emit privilegesChanged(m_privileges);
    m_settings.writeString(QStringLiteral("OpisKlienta"), m_description);
    m_settings.writeInteger(QStringLiteral("JestOpis"), m_descriptionOn ? 1 : 0);
    emit descriptionChanged(m_description, m_descriptionOn, cutDescription(m_description, 30, 29));
    return 0;
}

int LoginSession::handleReload()
{
    if (const int failed = loadOwnPhones())
        return failed;
    return loadUserRow();
}

bool LoginSession::updateDescription(const QString &text, bool on)
{
    const CtiLink::DatabaseAccess &db = m_link.database();
    ServiceUseresDB users(db.host, db.name, db.user, db.password);
    users.userId = m_link.ownUserIdNumber();
    const QString stored = on ? text : QString();
    const int status = users.UpdateStatus(stored);
    if (status != 0) {
        MessageBoxService::ask(okno(QT_TRANSLATE_NOOP("TOkno", "Ostrel")),
                               okno(QT_TRANSLATE_NOOP("TOkno", "Nieudana aktualizacja opisu użytkownika\n")) +
                                   DbErrorMessage(status),
                               MessageBoxService::Icon::Error);
        return false;
    }
    m_link.sendCmd(QStringLiteral("!OP&%1&%2\r\n").arg(m_link.ownUserId(), stored));
    m_description = text;
    m_descriptionOn = on;
    m_settings.writeString(QStringLiteral("OpisKlienta"), text);
    m_settings.writeInteger(QStringLiteral("JestOpis"), on ? 1 : 0);
    emit descriptionChanged(text, on, cutDescription(stored, 24, 23));
    return true;
}

QString LoginSession::cutDescription(const QString &text, int longerThan, int keep)
{
    return text.size() > longerThan ? text.left(keep) + QStringLiteral(" ...") : text;
}
