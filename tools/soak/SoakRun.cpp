/*
 * Plays the server's side of a soak as a state machine over m_stage. start() prepares the folder,
 * database and ports and launches the client; after that the listener, the connections, the client
 * process and one timer drive everything from the event loop. Each accepted connection completes
 * the cycle before it and begins the next, whose way decides whether it ends at once, at the login
 * request or after the acknowledgement. Once the run is under way, a failure goes through fail()
 * to finish(), which does its work a single time.
 */
#include "SoakRun.h"

#include "ServerConnection.h"
#include "SoakClock.h"

#include "foundation/Cp1250.h"
#include "link/PasswordCipher.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QProcess>

#include <cstdio>
#include <unistd.h>

namespace {

const QHostAddress kLoopback = QHostAddress::LocalHost;
// The database account handed over at login; the embedded engine does not check it.
const QString kDatabaseUser = QStringLiteral("SYSDBA");
const QString kDatabasePassword = QStringLiteral("masterkey");
// The client's first connection follows its start-up.
constexpr int kStartUpMs = 30000;

} // namespace

SoakRun::SoakRun(const SoakOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_folder(QDir(QDir::tempPath()).filePath(QStringLiteral("ostrel-soak-XXXXXX")))
{
    // With --keep the folder outlives the run, and with it a demo database made inside.
    m_folder.setAutoRemove(!options.keep);
    m_giveUp.setSingleShot(true);
    connect(&m_giveUp, &QTimer::timeout, this, &SoakRun::onGiveUp);
    connect(&m_listener, &SoakListener::accepted, this, &SoakRun::onAccepted);
    connect(&m_client, &ClientProcess::endedEarly, this,
            [this](const QString &how) { fail(QStringLiteral("the client %1 (%2)").arg(how, stageText())); });
}

// Stops a client that is still running. After a finished run finish() returns at its first test,
// and a finished signal queued from here is dropped together with the object.
SoakRun::~SoakRun()
{
    finish();
}

bool SoakRun::start(QString &error)
{
    if (!m_folder.isValid()) {
        error = QStringLiteral("cannot create a temporary folder: %1").arg(m_folder.errorString());
        return false;
    }
    if (!prepareDatabase(error) || !reserveUdpPort(error))
        return false;
    // Listening has to come before the client's setup: with port 0 the system picks the port, and
    // serverPort() knows it only afterwards.
    if (!m_listener.listen(kLoopback, m_options.port)) {
        error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(m_options.port).arg(m_listener.errorString());
        return false;
    }
    ClientProcess::Setup setup;
    setup.program = m_options.client;
    setup.folder = m_folder.path();
    setup.serverPort = m_listener.serverPort();
    setup.login = m_options.login;
    setup.password = m_options.password;
    setup.tickMs = m_options.tickMs;
    setup.log = m_options.clientLog;
    if (!m_client.start(setup, error))
        return false;
    m_stage = Stage::WaitingForClient;
    m_giveUp.start(kStartUpMs);
    return true;
}

QString SoakRun::describe() const
{
    return QStringLiteral("ostrel-soak: server 127.0.0.1:%1, client %2, database %3, folder %4%5")
        .arg(m_listener.serverPort())
        .arg(m_options.client, m_database, m_folder.path(), m_options.keep ? QStringLiteral(" (kept)") : QString());
}

// A database named in the options is used where it lies, without a copy. Otherwise the script
// creates one inside the run's folder and blocks the run for up to two minutes.
bool SoakRun::prepareDatabase(QString &error)
{
    if (!m_options.database.isEmpty()) {
        m_database = m_options.database;
        return true;
    }
    m_database = QDir(m_folder.path()).filePath(QStringLiteral("soak.fdb"));
    QProcess script;
    // Merged, so that the script's error output is part of the message below.
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral(OSTREL_SOURCE_DIR "/tools/db/create-database.sh"),
                 {m_database, QStringLiteral("demo")});
    // waitForFinished() is false for a script that could not start as well as for one that takes
    // too long; the exit code means something only after a normal exit.
    if (!script.waitForFinished(120000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
        error = QStringLiteral("cannot create the demo database: %1").arg(QString::fromLocal8Bit(script.readAll()));
        return false;
    }
    return true;
}

bool SoakRun::reserveUdpPort(QString &error)
{
    // The login reply names a UDP port, which the client binds (shared); holding
    // it here keeps it from anybody else for the run.
    if (!m_udp.bind(kLoopback, 0, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        error = QStringLiteral("cannot reserve a UDP port: %1").arg(m_udp.errorString());
        return false;
    }
    return true;
}

// Ends the run from outside; once it has finished, fail() drops the reason.
void SoakRun::abort(const QString &reason)
{
    fail(reason);
}

// One accept settles the old cycle and opens the new one, so 90 cycles take 91 connections: the
// last only shows that the client came back after cycle 90.
void SoakRun::onAccepted(int descriptor, qint64 atMs)
{
    trace(QStringLiteral("accepted a connection (descriptor %1) at %2 ms").arg(descriptor).arg(atMs));
    switch (m_stage) {
    // No ServerConnection owns the bare descriptor yet, so it has to be closed by hand here and in
    // the default case.
    case Stage::Finished: ::close(descriptor); return;
    case Stage::WaitingForClient: m_atStart = m_client.sample(); break;
    case Stage::WaitingForReconnection: completeCycle(atMs); break;
    default:
        ::close(descriptor);
        fail(QStringLiteral("cycle %1 (%2): the client opened another connection while %3")
                 .arg(current().cycle)
                 .arg(current().way.name(), stageText()));
        return;
    }
    // Tested after completeCycle(), so the last cycle has its figures. The extra connection stays
    // open until finish() has stopped the client.
    if (m_records.size() == m_options.cycles) {
        m_lastConnection = new ServerConnection(descriptor, this);
        finish();
        return;
    }
    beginCycle(descriptor);
}

void SoakRun::completeCycle(qint64 acceptedAtMs)
{
    CycleRecord &record = current();
    // Uses the listener's time stamp, not the present time, which keeps the work done since the
    // accept out of the figure: ended at 5000 and accepted at 25010 gives 20010 ms.
    record.reconnectMs = acceptedAtMs - record.endedAtMs;
    record.sample = m_client.sample();
    emit cycleCompleted(record);
}

void SoakRun::beginCycle(int descriptor)
{
    CycleRecord record;
    // Cycles count from 1 but ways from 0: with three records present, this is cycle 4 and takes
    // ofCycle(3).
    record.cycle = int(m_records.size()) + 1;
    record.way = SoakWay::ofCycle(int(m_records.size()));
    m_records.append(record);

    m_connection = new ServerConnection(descriptor, this);
    trace(QStringLiteral("cycle %1 (%2): client port %3")
              .arg(record.cycle)
              .arg(record.way.name())
              .arg(m_connection->peerPort()));
    connect(m_connection, &ServerConnection::commandReceived, this, &SoakRun::onCommand);
    connect(m_connection, &ServerConnection::tokenReceived, this, &SoakRun::onToken);
    connect(m_connection, &ServerConnection::peerClosed, this, &SoakRun::onClosedTooEarly);
    // Ends before any byte is read; endConnection() sets the stage and the timer itself.
    if (record.way.phase == SoakWay::Phase::BeforeLogin) {
        endConnection();
        return;
    }
    m_stage = Stage::WaitingForLoginRequest;
    // Replaces the countdown still running and covers the whole login, as the steps up to the
    // acknowledgement do not restart it. A tick of 20000 ms allows 10 * 20000 + 5000 = 205000 ms.
    m_giveUp.start(m_options.giveUpMs());
}

void SoakRun::onCommand(const QByteArray &code, const QByteArray &text)
{
    trace(QStringLiteral("<- %1").arg(QString::fromLatin1(text.trimmed())));
    // Accepted once per connection, since onLoginRequest() moves on from this stage on every path;
    // a later KL gets a plain OK.
    if (code == "KL" && m_stage == Stage::WaitingForLoginRequest) {
        onLoginRequest(text);
        return;
    }
    // PING and anything else: the server takes every command.
    m_connection->send("OK");
}

void SoakRun::onLoginRequest(const QByteArray &text)
{
    // !KL&<version>&<login>&<md5 of the password>\r\n
    const QList<QByteArray> fields = text.trimmed().split('&');
    // The hash covers the CP1250 bytes of the password. toHex() writes small letters, hence the
    // toLower() on the client's field.
    const QByteArray digest =
        QCryptographicHash::hash(Cp1250::encode(m_options.password), QCryptographicHash::Md5).toHex();
    // value() gives an empty field where the request is too short, so a malformed request fails
    // the comparison instead of reading past the list.
    if (Cp1250::decode(fields.value(2)) != m_options.login || fields.value(3).toLower() != digest) {
        fail(QStringLiteral(
                 "cycle %1: the client logged in with %2, not as %3 with its password; were its settings taken?")
                 .arg(current().cycle)
                 .arg(QString::fromLatin1(text.trimmed()), m_options.login));
        return;
    }
    // The login request stays unanswered in this phase.
    if (current().way.phase == SoakWay::Phase::DuringLogin) {
        endConnection();
        return;
    }
    if (!m_connection->send("OK") || !m_connection->send(loginReply())) {
        fail(QStringLiteral("cycle %1: cannot send the login reply").arg(current().cycle));
        return;
    }
    m_stage = Stage::WaitingForReceive;
}

// The login reply is confirmed in two steps, RECEIVE and then OK or ERROR. A token that does not
// fit the stage, such as an OK before RECEIVE, is only traced.
void SoakRun::onToken(const QByteArray &token)
{
    trace(QStringLiteral("<- %1").arg(QString::fromLatin1(token)));
    if (m_stage == Stage::WaitingForReceive && token == "RECEIVE") {
        m_stage = Stage::WaitingForAcknowledgement;
    } else if (m_stage == Stage::WaitingForAcknowledgement && token == "OK") {
        endConnection();
    } else if (m_stage == Stage::WaitingForAcknowledgement && token == "ERROR") {
        fail(QStringLiteral(
                 "cycle %1: the client refused the login reply (is the database %2 readable, user id %3 in it?)")
                 .arg(current().cycle)
                 .arg(m_database, m_options.userId));
    }
}

// Needs the database path and the bound UDP socket, so start() must have prepared both. The
// database account goes out enciphered; the path and user id are encoded in CP1250.
QByteArray SoakRun::loginReply() const
{
    const QByteArray key = PasswordCipher::kDefaultKey;
    return "!LP&" + PasswordCipher::encipher(kDatabaseUser, key).toLatin1() + '&' +
           PasswordCipher::encipher(kDatabasePassword, key).toLatin1() + '&' + Cp1250::encode(m_database) + "&0&" +
           Cp1250::encode(m_options.userId) + "&127.0.0.1&" + QByteArray::number(m_udp.localPort()) + "&0&0&0&\r\n";
}

// Concerns only a connection whose cycle is still open, because endConnection() cuts this link
// before it ends one.
void SoakRun::onClosedTooEarly()
{
    fail(QStringLiteral("cycle %1 (%2): the client closed the connection itself while %3")
             .arg(current().cycle)
             .arg(current().way.name(), stageText()));
}

void SoakRun::endConnection()
{
    // Cleared at once, so that finish() does not deal with this connection a second time.
    ServerConnection *connection = std::exchange(m_connection, nullptr);
    // From here on the cycle's handlers hear nothing from it; a half-closed connection gets a new
    // handler in keepHalfClosed().
    connection->disconnect(this);
    const SoakWay::Ending ending = current().way.ending;
    connection->end(ending);
    // Stamped after end() has returned, so the reconnection time does not include the ending
    // itself.
    current().endedAtMs = SoakClock::nowMs();
    trace(QStringLiteral("cycle %1: ended (%2) at %3 ms")
              .arg(current().cycle)
              .arg(current().way.name())
              .arg(current().endedAtMs));
    if (ending == SoakWay::Ending::HalfClose)
        keepHalfClosed(connection, int(m_records.size()) - 1);
    else
        connection->deleteLater(); // it may be the one whose signal is being handled
    m_stage = Stage::WaitingForReconnection;
    m_giveUp.start(m_options.giveUpMs());
}

// The client may close its end several cycles later. The handler therefore holds the record's
// index and not a reference, which would dangle once m_records grows and moves its entries.
void SoakRun::keepHalfClosed(ServerConnection *connection, int recordIndex)
{
    m_halfClosed.append(connection);
    connect(connection, &ServerConnection::peerClosed, this, [this, connection, recordIndex] {
        CycleRecord &record = m_records[recordIndex];
        record.peerClosedAfterMs = SoakClock::nowMs() - record.endedAtMs;
        trace(QStringLiteral("cycle %1: the client closed its end").arg(record.cycle));
        m_halfClosed.removeOne(connection);
        connection->deleteLater();
    });
}

void SoakRun::onGiveUp()
{
    const int waited = m_stage == Stage::WaitingForClient ? kStartUpMs : m_options.giveUpMs();
    // No cycle exists before the first connection, so this stage must be dealt with before
    // current() is used.
    if (m_stage == Stage::WaitingForClient) {
        fail(QStringLiteral("the client did not connect within %1 ms of its start").arg(waited));
        return;
    }
    fail(QStringLiteral("cycle %1 (%2): nothing happened for %3 ms while %4")
             .arg(current().cycle)
             .arg(current().way.name())
             .arg(waited)
             .arg(stageText()));
}

QString SoakRun::stageText() const
{
    switch (m_stage) {
    case Stage::WaitingForClient: return QStringLiteral("waiting for its first connection");
    case Stage::WaitingForLoginRequest: return QStringLiteral("waiting for its login request");
    case Stage::WaitingForReceive: return QStringLiteral("waiting for RECEIVE after the login reply");
    case Stage::WaitingForAcknowledgement: return QStringLiteral("waiting for OK after the login reply");
    case Stage::WaitingForReconnection: return QStringLiteral("waiting for it to reconnect");
    case Stage::Finished: return QStringLiteral("finished");
    }
    return {};
}

// Goes to standard error, so the report on standard output keeps its form for scripts.
void SoakRun::trace(const QString &event) const
{
    if (!m_options.trace)
        return;
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    std::fprintf(stderr, "trace %s %s\n", qPrintable(time), qPrintable(event));
}

// Only the first failure is recorded, as finish() sets the stage that makes later ones return
// here.
void SoakRun::fail(const QString &reason)
{
    if (m_stage == Stage::Finished)
        return;
    m_failures << reason;
    finish();
}

void SoakRun::finish()
{
    if (m_stage == Stage::Finished)
        return;
    // Set before the client is stopped, so that a failure reported meanwhile is ignored and
    // finish() cannot run inside itself.
    m_stage = Stage::Finished;
    m_giveUp.stop();
    m_stopReport = m_client.stop(m_options.stopTimeoutMs);
    // Whatever the client left half-closed goes with the rest. Later, not now:
    // the run may end inside one of these connections' own signals.
    QList<ServerConnection *> open = std::exchange(m_halfClosed, {});
    // Either pointer may be null, depending on where the run stopped, hence the test in the loop.
    open << std::exchange(m_connection, nullptr) << std::exchange(m_lastConnection, nullptr);
    for (ServerConnection *connection : std::as_const(open)) {
        if (connection) {
            connection->disconnect(this);
            connection->end(SoakWay::Ending::Close);
            connection->deleteLater();
        }
    }
    m_listener.close();
    // Queued, so receivers run from the event loop and not inside the handler that ended the run.
    QMetaObject::invokeMethod(this, &SoakRun::finished, Qt::QueuedConnection);
}
