/*
 * Lets a second start pass its arguments to the instance already running. The running side takes
 * the marker lock and must hold it before it calls listen(); the other side calls handOver(),
 * which sends one length-prefixed message over a local socket and waits for a single answer byte.
 * The socket and lock names share a suffix made from the settings folder, so both sides meet when
 * they use the same folder.
 */
#include "SingleInstance.h"

#include "CallParameter.h"
#include "RegistryToolbox.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QtEndian>

namespace {

QString nameSuffix()
{
    const QByteArray folder = RegistryToolbox::rootDirectory(RegistryToolbox::Root::CurrentUser).toUtf8();
    // Twelve hex digits are 48 bits of the hash: enough to keep instances with different settings
    // folders apart while the names stay short.
    return QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(12));
}

constexpr char kAnswer = 1;

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
}

SingleInstance::~SingleInstance()
{
    m_server.close();
}

QString SingleInstance::serverName()
{
    return QStringLiteral("Ostrel-TOkno-") + nameSuffix();
}

QString SingleInstance::lockPath(const QString &what)
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("Ostrel-%1-%2.lock").arg(what, nameSuffix()));
}

bool SingleInstance::handOver(const QStringList &arguments, int timeoutMs)
{
    // One deadline covers connecting, writing and waiting: if connecting takes 300 of 1000 ms, 700
    // remain for the rest.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;

    const QByteArray packed = CallParameter::encodeSlots(arguments);
    QByteArray message(4, '\0');
    qToBigEndian<quint32>(quint32(packed.size()), message.data());
    message += packed;
    socket.write(message);
    while (socket.bytesToWrite() > 0 && !deadline.hasExpired())
        socket.waitForBytesWritten(int(deadline.remainingTime()));
    while (socket.bytesAvailable() < 1 && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    char answer = 0;
    // Without the answer byte the arguments count as not delivered, even if they were sent.
    return socket.read(&answer, 1) == 1 && answer == kAnswer;
}

bool SingleInstance::acquireMarker()
{
    // Asking again while holding the marker must stop here, since replacing the lock object below
    // would let go of the lock.
    if (m_marker && m_marker->isLocked())
        return true;
    m_marker = std::make_unique<QLockFile>(lockPath(QStringLiteral("ApplicationTestMap")));
    // Held for the program's whole life: only a dead holder makes it stale.
    m_marker->setStaleLockTime(0);
    return m_marker->tryLock(0);
}

void SingleInstance::releaseMarker()
{
    if (m_marker)
        m_marker->unlock();
}

bool SingleInstance::listen()
{
    if (m_server.isListening())
        return true;
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(serverName()))
        return true;
    // A socket left by an instance that died: this instance holds the marker, so
    // nobody else is listening on it.
    QLocalServer::removeServer(serverName());
    return m_server.listen(serverName());
}

void SingleInstance::onConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // readyRead can come with part of a message, so each call starts over: peek() leaves
            // the header in the buffer until the whole message is there.
            if (socket->bytesAvailable() < 4)
                return;
            const QByteArray header = socket->peek(4);
            const quint32 length = qFromBigEndian<quint32>(header.constData());
            // At most a few hundred parameters; anything larger is not ours.
            if (length > 1024 * CallParameter::kSlotSize || length % CallParameter::kSlotSize != 0) {
                socket->abort();
                return;
            }
            if (socket->bytesAvailable() < 4 + qint64(length))
                return;
            socket->read(4);
            const QStringList arguments = CallParameter::decodeSlots(socket->read(length));
            // The answer goes out before the signal, so the sender is not kept waiting by whatever
            // handles the arguments.
            socket->write(&kAnswer, 1);
            socket->flush();
            emit argumentsReceived(arguments);
        });
    }
}
