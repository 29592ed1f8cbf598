/*
 * Plays the CTI server for client programs: it accepts TCP connections, checks logins against the
 * database and sends events over TCP and UDP. Commands from each session arrive in onCommand(),
 * which handles login itself and passes calls, voice mail and SMS to three helper objects built
 * with a reference to this one. execute() drives the same helpers from typed words. The shared
 * state is the session list, the map from telephone to owner and the configuration. A session must
 * log in before its commands take effect, and afterLogin() then brings it up to date.
 */
#include "CtiSimulator.h"

#include "SimExchange.h"
#include "SimGsm.h"
#include "SimSession.h"
#include "SimVoiceMail.h"

#include "db/QueryResult.h"
#include "db/SessionDB.h"
#include "foundation/Cp1250.h"
#include "link/PasswordCipher.h"

#include <QDateTime>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QtDebug>
#include <QTimer>
#include <QUdpSocket>

namespace {

// Text travels as CP1250 bytes, so whatever goes into a message has to be encoded here.
QByteArray wire(const QString &text)
{
    return Cp1250::encode(text);
}

// value() gives an empty array for an index past the end, so a command with too few fields yields
// empty text instead of an invalid access.
QString fieldText(const QList<QByteArray> &fields, int index)
{
    return Cp1250::decode(fields.value(index));
}

// Presence: odd is online; (state / 2) % 4 picks none, absent, present, out on business.
constexpr int kOnlinePresent = 5;

// A message's recipient that means every user; "0" is the server itself as a sender.
const QString kAllUsers = QStringLiteral("987654321");

} // namespace

CtiSimulator::CtiSimulator(const SimulatorConfig &config, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_exchange(std::make_unique<SimExchange>(*this))
    , m_voiceMail(std::make_unique<SimVoiceMail>(*this))
    , m_gsm(std::make_unique<SimGsm>(*this))
{
    connect(&m_server, &QTcpServer::newConnection, this, &CtiSimulator::accept);
}

// Defaulted here, where the three helper types are complete, as deleting them through unique_ptr
// requires.
CtiSimulator::~CtiSimulator() = default;

// Only a failed listen makes this return false. If the telephones cannot be read, that is logged
// and the server starts with no owners.
bool CtiSimulator::start()
{
    loadTelephones();
    if (!m_server.listen(m_config.listenAddress, m_config.port)) {
        log(QStringLiteral("nie można nasłuchiwać na %1:%2: %3")
                .arg(m_config.listenAddress.toString())
                .arg(m_config.port)
                .arg(m_server.errorString()));
        return false;
    }
    // Logs the port actually in use: a configured port of 0 lets the system choose one.
    log(QStringLiteral("serwer CTI na %1:%2, baza %3")
            .arg(m_config.listenAddress.toString())
            .arg(m_server.serverPort())
            .arg(SessionDB::databaseName(m_config.database.host, m_config.database.path)));
    return true;
}

// The console line carries the time, the signal only the text.
void CtiSimulator::log(const QString &line)
{
    qInfo().noquote() << QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz")) << line;
    emit logLine(line);
}

void CtiSimulator::loadTelephones()
{
    SessionDB db(m_config.database);
    QueryResult rows;
    // The result target has to be set before ExecSQL(), which fills it.
    db.SetListView(&rows);
    if (db.ExecSQL(QStringLiteral("SELECT sUserPhone, nUserID FROM UserPhones")) != 0) {
        log(QStringLiteral("nie można odczytać telefonów z bazy"));
        return;
    }
    // Cleared only after the query has succeeded, so a failed reload keeps the owners known so
    // far. If a number occurs twice, the later row wins.
    m_owners.clear();
    for (const QStringList &row : std::as_const(rows.rows))
        m_owners.insert(row.value(0), row.value(1));
}

void CtiSimulator::accept()
{
    // One signal can stand for several waiting connections, so this takes them until none is left.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // The index is not given out again after a session closes. login() derives the session's
        // UDP port from it.
        auto *session = new SimSession(socket, m_nextIndex++, this);
        m_sessions.push_back(session);
        connect(session, &SimSession::commandReceived, this, &CtiSimulator::onCommand);
        connect(session, &SimSession::closed, this, &CtiSimulator::onClosed);
        connect(session, &SimSession::tokenReceived, this, [this](SimSession *s, const QByteArray &token) {
            log(QStringLiteral("sesja %1: <- %2").arg(s->index()).arg(QString::fromLatin1(token)));
        });
        log(QStringLiteral("sesja %1: połączenie z %2").arg(session->index()).arg(socket->peerAddress().toString()));
    }
}

void CtiSimulator::onClosed(SimSession *session)
{
    log(QStringLiteral("sesja %1: rozłączona").arg(session->index()));
    // Removed before the search below, which would otherwise have the departing session in its
    // list.
    std::erase(m_sessions, session);
    if (session->loggedIn()) {
        // A user may be logged in from several clients. The others hear !UR only when the last of
        // them has gone.
        bool stillOnline = false;
        for (SimSession *other : m_sessions)
            stillOnline = stillOnline || other->userId == session->userId;
        if (!stillOnline)
            broadcastUdp("!UR&" + wire(session->userId) + "\r\n", session);
    }
    // The session is still emitting the signal handled here, so it must not be deleted before
    // control returns to the event loop.
    session->deleteLater();
}

void CtiSimulator::onCommand(SimSession *session, const QByteArray &code, const QList<QByteArray> &fields,
                             const QByteArray &raw)
{
    log(QStringLiteral("sesja %1: <- %2").arg(session->index()).arg(Cp1250::decode(raw).trimmed()));
    // Login comes before the general answer because it sends its own OK or error.
    if (code == "KL") {
        login(session, fields);
        return;
    }
    // PING is answered without a login; any other command gets ERROR&1 and goes no further.
    if (!session->loggedIn() && code != "PING") {
        session->send("ERROR&1\r");
        return;
    }
    // Sent before the command is carried out, so on the TCP stream the answer comes ahead of the
    // events the command sets off. Codes not handled below get this OK and nothing more.
    session->send("OK");
    if (code == "WN" || code == "TD" || code == "ZP") {
        m_exchange->dial(fieldText(fields, 0), fieldText(fields, 1));
    } else if (code == "RE") {
        m_exchange->offHook(fieldText(fields, 0));
    } else if (code == "SP") {
        // Anything but exactly ON puts the receiver down, a missing field included.
        if (fields.value(1) == "ON")
            m_exchange->offHook(fieldText(fields, 0));
        else
            m_exchange->onHook(fieldText(fields, 0));
    } else if (code == "OP") {
        // The fields go out as the bytes received, already in CP1250. The sender is not left out
        // and gets its own description back.
        broadcastUdp("!OI&" + fields.value(0) + '&' + fields.value(1) + "&\r\n");
    } else if (code == "WI") {
        // To the recipient's clients, or to every other client for all users.
        const QString recipient = fieldText(fields, 1);
        for (SimSession *other : m_sessions)
            if (other != session && other->loggedIn() && (recipient == kAllUsers || other->userId == recipient))
                other->send(raw);
    } else if (code == "VM" || code == "VB") {
        m_voiceMail->command(session, code, fields);
    } else if (code == "SMS") {
        m_gsm->command(session, raw);
    } else if (code.startsWith("DB")) {
        // A line feed is added only if the command lacks one. The sender is left out.
        broadcastUdp(raw.endsWith('\n') ? raw : raw + '\n', session);
    }
}

// Checks the version, the user and the password in that order, and the first failure answers with
// its own code: 2, 4 or 5. A refused session is not closed here, so the client can try again on
// the same connection.
void CtiSimulator::login(SimSession *session, const QList<QByteArray> &fields)
{
    const QString version = fieldText(fields, 0);
    const QString login = fieldText(fields, 1);
    const QString digest = fieldText(fields, 2).trimmed().toLower();
    // An empty required version turns the check off. Otherwise it is a prefix match: a required
    // 3.1 accepts 3.1.7 and also 3.10.
    if (!m_config.requiredVersion.isEmpty() && !version.startsWith(m_config.requiredVersion)) {
        log(QStringLiteral("sesja %1: wersja %2 odrzucona").arg(session->index()).arg(version));
        session->send("ERROR&2\r\n");
        return;
    }
    SessionDB db(m_config.database);
    QStringList row;
    db.SetStringList(&row);
    const int status =
        db.ExecSQL(QStringLiteral("SELECT nUserID, sUserPassword FROM CtiUsers WHERE sUserLogin = ?"), {login});
    // A failed query and an unknown user get the same answer, ERROR&4.
    if (status != 0 || row.isEmpty()) {
        log(QStringLiteral("sesja %1: nieznany login %2").arg(session->index()).arg(login));
        session->send("ERROR&4\r\n");
        return;
    }
    // Both sides are trimmed and lowered, so neither blanks nor letter case in the digest matter.
    if (row.value(1).trimmed().toLower() != digest) {
        log(QStringLiteral("sesja %1: błędne hasło dla %2").arg(session->index()).arg(login));
        session->send("ERROR&5\r\n");
        return;
    }
    // The user ID and the UDP port must be set before loginReply() is called, since it puts both
    // into the reply.
    session->userId = row.value(0);
    session->login = login;
    // One port per session: with a base of 5000, session 3 gets 5003.
    session->udpPort = quint16(m_config.udpBasePort + session->index());
    session->udp = new QUdpSocket(session);
    // The client is told to use this same port number. Sharing the address is meant for client and
    // server running on one machine.
    session->udp->bind(QHostAddress(m_config.udpAddress), session->udpPort,
                       QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    // The socket is a child of the session, so this connection ends with it. A !FO datagram goes
    // to every logged-in session, the sender included, and a !DB one to all but the sender. Others
    // are only logged.
    connect(session->udp, &QUdpSocket::readyRead, this, [this, session] {
        while (session->udp->hasPendingDatagrams()) {
            const QByteArray datagram = session->udp->receiveDatagram().data();
            log(QStringLiteral("sesja %1: UDP <- %2").arg(session->index()).arg(Cp1250::decode(datagram).trimmed()));
            if (datagram.startsWith("!FO&") || datagram.startsWith("!DB"))
                broadcastUdp(datagram, datagram.startsWith("!DB") ? session : nullptr);
        }
    });
    // Read again at each login, so telephones changed in the database since the start are picked
    // up.
    loadTelephones();
    session->send("OK");
    session->send(loginReply(session));
    log(QStringLiteral("sesja %1: zalogowany %2 (id %3), UDP %4")
            .arg(session->index())
            .arg(login, session->userId)
            .arg(session->udpPort));
    // The client opens its UDP port while it handles the reply.
    QTimer::singleShot(300, session, [this, session] { afterLogin(session); });
}

QByteArray CtiSimulator::loginReply(SimSession *session) const
{
    const QByteArray key = m_config.cipherKey;
    auto flag = [](bool on) { return on ? QByteArrayLiteral("1") : QByteArrayLiteral("0"); };
    // The fields are told apart by position alone: database user and password, both enciphered,
    // then path, host, user ID, UDP address and port, and last the recording, SMS and voice mail
    // flags as 1 or 0. Changing the order breaks the login.
    return "!LP&" + PasswordCipher::encipher(m_config.database.user, key).toLatin1() + '&' +
           PasswordCipher::encipher(m_config.database.password, key).toLatin1() + '&' + wire(m_config.database.path) +
           '&' + wire(m_config.database.host) + '&' + wire(session->userId) + '&' + wire(m_config.udpAddress) + '&' +
           QByteArray::number(session->udpPort) + '&' + flag(m_config.recordingService) + '&' +
           flag(m_config.smsService) + '&' + flag(m_config.voiceMailService) + "&\r\n";
}

// The state sent is 5: odd, so online, and 5 / 2 = 2 picks present. It is the same for every
// session, as no other state is kept here.
QByteArray CtiSimulator::presence(const SimSession *session) const
{
    return "!UP&" + wire(session->userId) + '&' + wire(session->peerAddress().toString()) + '&' +
           QByteArray::number(kOnlinePresent) + "\r\n";
}

// Runs 300 ms after the login reply, with the session as the timer's context, so it does not run
// if the session is deleted in the meantime. It tells the newcomer the state of things: exchange
// type, users, busy telephones, voice mail and SMS lines.
void CtiSimulator::afterLogin(SimSession *session)
{
    sendUdp(session, "!LC&0&" + QByteArray::number(m_config.exchangeType) + "&\r\n");
    for (SimSession *other : m_sessions)
        if (other != session && other->loggedIn())
            sendUdp(session, presence(other));
    // The new session is not left out, so it hears of its own presence as well.
    broadcastUdp(presence(session));
    const QHash<QString, int> busy = m_exchange->busy();
    for (auto it = busy.begin(); it != busy.end(); ++it)
        session->send("!ZJ&" + wire(it.key()) + '&' + QByteArray::number(it.value()) + "&\r\n");
    m_voiceMail->sendList(session);
    m_gsm->sendLines(session);
}

// Empty for a number that belongs to no user; callers test for that.
QString CtiSimulator::ownerOf(const QString &number) const
{
    return m_owners.value(number);
}

// Goes over TCP to every session of the user, not just the first found.
void CtiSimulator::sendToUser(const QString &userId, const QByteArray &bytes)
{
    for (SimSession *session : m_sessions) {
        if (session->loggedIn() && session->userId == userId) {
            log(QStringLiteral("sesja %1: -> %2").arg(session->index()).arg(Cp1250::decode(bytes).trimmed()));
            session->send(bytes);
        }
    }
}

// A number without an owner, such as an outside one, is passed over silently.
void CtiSimulator::sendToOwnerOf(const QString &number, const QByteArray &bytes)
{
    const QString owner = ownerOf(number);
    if (!owner.isEmpty())
        sendToUser(owner, bytes);
}

void CtiSimulator::sendToAll(const QByteArray &bytes)
{
    for (SimSession *session : m_sessions) {
        if (session->loggedIn()) {
            log(QStringLiteral("sesja %1: -> %2").arg(session->index()).arg(Cp1250::decode(bytes).trimmed()));
            session->send(bytes);
        }
    }
}

// Sends from the session's own socket to the same port number on the client's machine. A session
// without a socket is skipped.
void CtiSimulator::sendUdp(SimSession *session, const QByteArray &bytes)
{
    if (session->udp)
        session->udp->writeDatagram(bytes, session->peerAddress(), session->udpPort);
}

// With no exception given, every logged-in session gets the datagram.
void CtiSimulator::broadcastUdp(const QByteArray &bytes, SimSession *except)
{
    log(QStringLiteral("UDP -> %1").arg(Cp1250::decode(bytes).trimmed()));
    for (SimSession *session : m_sessions)
        if (session != except && session->loggedIn())
            sendUdp(session, bytes);
}

// Adds one call, stamped with the time of writing, to the incoming or outgoing table. A failure is
// logged and not reported to the caller.
void CtiSimulator::writeHistory(bool incoming, const QString &number, const QString &line, const QString &userPhone,
                                int lengthSeconds)
{
    const QDateTime now = QDateTime::currentDateTime();
    SessionDB db(m_config.database);
    // A table name cannot be bound as a parameter, so it is put into the SQL text and comes from
    // these two constants. The call's own values are bound.
    const QString table = incoming ? QStringLiteral("TalksIncoming") : QStringLiteral("TalksOutgoing");
    // A telephone without an owner stores NULL as its user ID, not an empty string.
    const int status =
        db.ExecSQL(QStringLiteral("INSERT INTO %1 (sDate, sTime, nLength, sNumber, sLine, sUserPhone, nUserID) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?)")
                       .arg(table),
                   {now.date().toString(Qt::ISODate), now.time().toString(QStringLiteral("HH:mm:ss")), lengthSeconds,
                    number, line, userPhone, ownerOf(userPhone).isEmpty() ? QVariant() : QVariant(ownerOf(userPhone))});
    if (status != 0)
        log(QStringLiteral("zapis historii nieudany: %1").arg(status));
}

void CtiSimulator::sendServerMessage(const QString &recipient, const QString &text)
{
    QByteArray body = wire(text);
    body.replace('\xFF', '\''); // the byte (˙) would end the command early; the clients send it as '
    // Built after the replacement above, so the only FF byte from the message text's end onwards
    // is the terminator. A text of a˙b arrives as a'b.
    const QByteArray bytes = "!WI&0&" + wire(recipient) + '&' +
                             wire(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) + '&' +
                             body + '\xFF';
    for (SimSession *session : m_sessions) {
        if (session->loggedIn() && (recipient == kAllUsers || session->userId == recipient)) {
            // The terminator is left out of the log line.
            log(QStringLiteral("sesja %1: -> %2").arg(session->index()).arg(Cp1250::decode(bytes.chopped(1))));
            session->send(bytes);
        }
    }
}

QString CtiSimulator::help()
{
    return QStringLiteral(
        "ring-external LINE FROM TO [REFERRER] | ring-internal FROM TO [REFERRER] | answer NUMBER | hangup NUMBER |\n"
        "miss NUMBER | transfer FROM TO | hold NUMBER | retrieve NUMBER | offhook NUMBER | onhook NUMBER |\n"
        "dial OWN NUMBER | presence USERID STATE |\n"
        "description USERID TEXT... | link-lost | link-restored | line LINE STATE | announce TEXT... |\n"
        "exchange-type N | message USERID|987654321 TEXT... | voicemail BOX CALLER |\n"
        "sms-in LINE NUMBER USERID TEXT... | gsm-off | gsm-on | sessions");
}

// Carries out one typed command, its words already split. Returns empty text when there is nothing
// to report, otherwise a line for the user. A known command with too few arguments fails its
// need() test, falls through the whole chain and ends at the last branch, which shows the help.
QString CtiSimulator::execute(const QStringList &words)
{
    if (words.isEmpty())
        return {};
    const QString command = words.first().toLower();
    // A missing word reads as empty, so the optional referrer of the ring commands can simply be
    // left out.
    auto arg = [&](int i) { return words.value(i); };
    // Free text is joined again with single spaces, whatever separated the words before.
    auto rest = [&](int from) { return words.mid(from).join(u' '); };
    // Counts the arguments after the command itself: need(3) wants four words.
    auto need = [&](int count) { return words.size() >= count + 1; };

    if (command == QLatin1String("ring-external") && need(3))
        m_exchange->ringExternal(arg(1), arg(2), arg(3), arg(4));
    else if (command == QLatin1String("ring-internal") && need(2))
        m_exchange->ringInternal(arg(1), arg(2), arg(3));
    else if (command == QLatin1String("answer") && need(1))
        m_exchange->answer(arg(1));
    else if (command == QLatin1String("hangup") && need(1))
        m_exchange->hangup(arg(1));
    else if (command == QLatin1String("miss") && need(1))
        m_exchange->miss(arg(1));
    else if (command == QLatin1String("transfer") && need(2)) {
        // A false result means there is no call on that telephone to act on, and the user is told
        // so.
        if (!m_exchange->transfer(arg(1), arg(2)))
            return QStringLiteral("brak rozmowy na telefonie %1").arg(arg(1));
    } else if (command == QLatin1String("hold") && need(1)) {
        if (!m_exchange->hold(arg(1)))
            return QStringLiteral("brak rozmowy na telefonie %1").arg(arg(1));
    } else if (command == QLatin1String("retrieve") && need(1))
        m_exchange->retrieve(arg(1));
    else if (command == QLatin1String("offhook") && need(1))
        m_exchange->offHook(arg(1));
    else if (command == QLatin1String("onhook") && need(1))
        m_exchange->onHook(arg(1));
    else if (command == QLatin1String("dial") && need(2))
        m_exchange->dial(arg(1), arg(2));
    else if (command == QLatin1String("presence") && need(2))
        broadcastUdp("!UP&" + wire(arg(1)) + "&127.0.0.1&" + wire(arg(2)) + "\r\n");
    else if (command == QLatin1String("description") && need(1))
        broadcastUdp("!OI&" + wire(arg(1)) + '&' + wire(rest(2)) + "&\r\n");
    else if (command == QLatin1String("voicemail") && need(2))
        m_voiceMail->add(arg(1), arg(2));
    else if (command == QLatin1String("sms-in") && need(4))
        return m_gsm->receive(arg(1), arg(2), arg(3), rest(4));
    else if (command == QLatin1String("gsm-off") || command == QLatin1String("gsm-on"))
        m_gsm->setLinesUp(command == QLatin1String("gsm-on"));
    else if (command == QLatin1String("message") && need(2))
        sendServerMessage(arg(1), rest(2));
    else if (command == QLatin1String("link-lost"))
        m_exchange->setLinkLost(true);
    else if (command == QLatin1String("link-restored"))
        m_exchange->setLinkLost(false);
    else if (command == QLatin1String("line") && need(2))
        m_exchange->lineState(arg(1), arg(2));
    else if (command == QLatin1String("announce") && need(1)) {
        for (SimSession *session : m_sessions)
            if (session->loggedIn())
                session->send("!KO&" + wire(rest(1)) + "&\r\n");
    } else if (command == QLatin1String("exchange-type") && need(1)) {
        // Kept in the configuration so that clients logging in later get the new type from
        // afterLogin(). The broadcast tells those already connected.
        m_config.exchangeType = arg(1).toInt();
        broadcastUdp("!LC&0&" + wire(arg(1)) + "&\r\n");
    } else if (command == QLatin1String("sessions")) {
        // Lists every connection, including those that have not logged in.
        for (SimSession *session : m_sessions)
            log(QStringLiteral("sesja %1: %2 %3").arg(session->index()).arg(session->login, session->userId));
    } else
        return QStringLiteral("nieznane polecenie lub brak argumentów: %1\n%2").arg(words.join(u' '), help());
    return {};
}
