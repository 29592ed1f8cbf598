/*
 * Plays the server end of one TCP connection on the test's own thread. Connections and bytes
 * arrive through signals, so they are seen while an event loop runs; the wait functions and settle
 * pump events for that reason. A new connection replaces the previous one and empties the received
 * bytes, while the connection count keeps growing.
 */
#include "ScriptedPeer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <sys/socket.h>

ScriptedPeer::ScriptedPeer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedPeer::onNewConnection);
}

bool ScriptedPeer::listen()
{
    // Port 0 lets the system pick a free port, which port() then reports.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

void ScriptedPeer::stopListening()
{
    m_server.close();
}

void ScriptedPeer::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        if (m_client)
            m_client->deleteLater();
        m_client = socket;
        m_received.clear();
        ++m_connections;
        connect(socket, &QTcpSocket::readyRead, this, &ScriptedPeer::onReadyRead);
    }
}

void ScriptedPeer::onReadyRead()
{
    if (!m_client || !m_reading)
        return;
    const QByteArray bytes = m_client->readAll();
    m_received += bytes;
    if (m_answerPing && bytes.contains("!PING\r\n"))
        m_client->write("OK");
}

void ScriptedPeer::setReading(bool on)
{
    m_reading = on;
    // With a limit of one byte Qt stops draining the kernel's buffer, so the client's data backs
    // up; 0 means no limit.
    if (m_client)
        m_client->setReadBufferSize(on ? 0 : 1);
    // Bytes that came while reading was off may raise no further readyRead, so they are fetched
    // here.
    if (on)
        onReadyRead();
}

bool ScriptedPeer::waitForConnections(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_connections < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return m_connections >= count;
}

void ScriptedPeer::dropClient()
{
    if (m_client)
        m_client->disconnectFromHost();
}

void ScriptedPeer::resetClient()
{
    if (!m_client)
        return;
    // Linger on with a time of zero: the close in abort then sends RST instead of FIN.
    const linger off{1, 0};
    ::setsockopt(int(m_client->socketDescriptor()), SOL_SOCKET, SO_LINGER, &off, sizeof off);
    m_client->abort();
}

void ScriptedPeer::halfCloseClient()
{
    if (m_client)
        ::shutdown(int(m_client->socketDescriptor()), SHUT_WR);
}

bool ScriptedPeer::waitForReceived(qsizetype bytes, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_received.size() < bytes && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return m_received.size() >= bytes;
}

void ScriptedPeer::settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void ScriptedPeer::send(const QByteArray &block)
{
    if (m_client) {
        m_client->write(block);
        m_client->flush();
    }
}
