/*
 * Sends the same stored bytes to each TCP client that connects, then closes the connection;
 * nothing the client sends is read.
 */
#include "NewsServer.h"

#include <QTcpSocket>

#include <utility>

NewsServer::NewsServer(QByteArray answer, QObject *parent)
    : QObject(parent)
    , m_answer(std::move(answer))
{
    connect(&m_server, &QTcpServer::newConnection, this, &NewsServer::serveWaiting);
}

bool NewsServer::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port);
}

void NewsServer::serveWaiting()
{
    // One newConnection signal may stand for several waiting connections, so the queue is emptied
    // each time.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->write(m_answer);
        // Closes once everything is written.
        socket->disconnectFromHost();
    }
}
