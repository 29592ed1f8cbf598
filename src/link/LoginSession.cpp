#include "LoginSession.h"

#include "Cp1250.h"
#include "CtiLink.h"
#include "OwnPhonesModel.h"
#include "PasswordCipher.h"
#include "UdpChannel.h"

#include "app/InfoTree.h"
#include "app/LogInfo.h"
#include "app/MessageBoxService.h"
#include "app/PendingCall.h"
#include "app/RegistryToolbox.h"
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

// Cuts the next field at its "&" inside [pos, end); nullptr when there is none.
char *nextField(char *&pos, char *end)
{
    if (!pos || pos >= end)
        return nullptr;
    char *separator = static_cast<char *>(std::memchr(pos, '&', size_t(end - pos)));
    if (!separator)
        return nullptr;
    *separator = '\0';
    char *field = pos;
    pos = separator + 1;
    return field;
}

QString fieldText(const char *field)
{
    return Cp1250::decode(QByteArrayView(field, qstrlen(field)));
}

bool isConnectionError(int status)
{
    return status == 335544721 || status == 335544375 || status == 335544324;
}

constexpr int kUdpAddressMin = 7;
constexpr int kUdpAddressMax = 19;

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
    const int result = PobierzLogin(command.fields, command.blockEnd);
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
    // The reply ends at its line end; fields never run into the next command.
    char *end = const_cast<char *>(blockEnd);
    if (char *cr = static_cast<char *>(std::memchr(fields, '\r', size_t(blockEnd - fields))))
        end = cr;

    static const char *const missing[6] = {"brak znacznika loginu",  "brak znacznika hasla",
                                           "brak znacznika nazwy DB", "brak znacznika IP serwera DB",
                                           "brak znacznika ID ",      "brak znacznika adresu UDP"};
    char *pos = fields;
    QString values[6];
    for (int i = 0; i < 6; ++i) {
        const char *field = nextField(pos, end);
        if (!field) {
            logInfo("%s", missing[i]);
            return i + 1;
        }
        values[i] = fieldText(field);
    }
    const QByteArray key = cipherKey();
    CtiLink::DatabaseAccess access;
    access.user = PasswordCipher::decipher(values[0], key);
    access.password = PasswordCipher::decipher(values[1], key);
    access.name = values[2];
    access.host = values[3];
    const QString userId = values[4];
    const QString udpAddress = values[5];

    if (udpAddress.size() < kUdpAddressMin || udpAddress.size() > kUdpAddressMax)
        return 7;
    const char *portField = nextField(pos, end);
    if (!portField) {
        logInfo("brak znacznika portu UDP");
        return 8;
    }
    bool portOk = false;
    const int port = fieldText(portField).trimmed().toInt(&portOk);
    if (!portOk || port < 1 || port > 65535)
        return 9;
    bool *flags[3] = {&m_recording, &m_sms, &m_voiceMail};
    for (bool *flag : flags) {
        const char *field = nextField(pos, end);
        *flag = field && field[0] == '1';
    }

    m_udp.setup(udpAddress, quint16(port));
    m_link.setDatabase(access);
    m_link.setOwnUserId(userId, userId.toInt());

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
