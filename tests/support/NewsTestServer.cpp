/*
 * Accepts local connections and, depending on the mode, writes a fixed answer, closes the
 * connection, or does both. It works on signals, so after listen() it serves only while its
 * thread's event loop turns.
 */
#include "NewsTestServer.h"

#include <QTcpSocket>

#include <utility>

NewsTestServer::NewsTestServer(QByteArray answer, Mode mode, QObject *parent)
    : QObject(parent)
    , m_answer(std::move(answer))
    , m_mode(mode)
{
    connect(&m_server, &QTcpServer::newConnection, this, &NewsTestServer::serve);
}

bool NewsTestServer::listen()
{
    // Port 0 lets the system choose a free port, which port() then reports.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 NewsTestServer::unusedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    // Read before close(), after which the server reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

QByteArray NewsTestServer::answerOf(const QList<int> &indices)
{
    QByteArray answer;
    // Index 3 gives "3&2026.12.3&Wiadomość 3", with no zero before the day; index 0 gets day 1.
    for (int index : indices)
        answer +=
            QStringLiteral("%1&2026.12.%2&%3\n").arg(index).arg(qBound(1, index, 28)).arg(servedText(index)).toUtf8();
    return answer;
}

QString NewsTestServer::servedText(int index)
{
    return QStringLiteral("Wiadomość %1").arg(index);
}

void NewsTestServer::serve()
{
    // Sockets stay children of the server, so an open one ends with it.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_connections;
        if (m_mode != Mode::CloseAtOnce)
            socket->write(m_answer);
        // Bytes still waiting are sent before the socket closes, so the answer is not cut off.
        if (m_mode != Mode::SendAndStayOpen)
            socket->disconnectFromHost();
    }
}
