/*
 * Adapts a QTcpSocket to the transport interface, adding a limit on queued output. Reads drain
 * what Qt has already buffered; sends go into Qt's write buffer.
 */
#include "TcpTransport.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QThread>

// The socket is borrowed: it is never deleted here and must outlive this object.
TcpTransport::TcpTransport(QTcpSocket *socket)
    : m_socket(socket)
{
}

qint64 TcpTransport::bytesWaiting() const
{
    return m_socket->bytesAvailable();
}

QByteArray TcpTransport::takeAll()
{
    return m_socket->readAll();
}

qint64 TcpTransport::send(const char *data, qint64 length)
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return 0;
    // Only the backlog is checked, not the new length, so a send just below the limit is still
    // queued whole and may exceed it.
    if (m_socket->bytesToWrite() >= m_sendLimit)
        return -1;
    return m_socket->write(data, length);
}

// Blocks the calling thread. Each turn passes on only the time left, so several partial writes
// together stay within ms.
void TcpTransport::waitForRoom(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        const int remaining = int(deadline.remainingTime());
        if (m_socket->state() != QAbstractSocket::ConnectedState || m_socket->bytesToWrite() == 0) {
            QThread::msleep(unsigned(remaining));
            return;
        }
        if (!m_socket->waitForBytesWritten(remaining))
            return;
    }
}

QString TcpTransport::peerAddress() const
{
    return m_socket->peerAddress().toString();
}

quint16 TcpTransport::peerPort() const
{
    return m_socket->peerPort();
}

QString TcpTransport::localAddress() const
{
    return m_socket->localAddress().toString();
}

quint16 TcpTransport::localPort() const
{
    return m_socket->localPort();
}

bool TcpTransport::isConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}
