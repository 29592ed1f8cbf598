#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A CTI server stand-in on 127.0.0.1: a real listening socket that records what
// the client sends and sends the blocks a test scripts. A new connection takes
// the place of the previous one.
class ScriptedPeer : public QObject
{
    Q_OBJECT
public:
    explicit ScriptedPeer(QObject *parent = nullptr);

    bool listen();
    void stopListening();
    quint16 port() const { return m_server.serverPort(); }

    QTcpSocket *client() const { return m_client; }
    int connectionCount() const { return m_connections; }
    bool waitForConnections(int count, int timeoutMs = 5000);
    // Closes the current connection from the server's side.
    void dropClient();
    // Resets it (RST: lingering off, then closed).
    void resetClient();
    // Ends only the server's sending direction (FIN), still reading.
    void halfCloseClient();

    // Every byte received on the current connection.
    QByteArray received() const { return m_received; }
    void clearReceived() { m_received.clear(); }
    bool waitForReceived(qsizetype bytes, int timeoutMs = 5000);
    // Processes events for a short while, so that anything still on its way arrives.
    void settle(int ms = 60);

    void send(const QByteArray &block);
    // Answers every "!PING\r\n" with "OK".
    void setAnswerPing(bool on) { m_answerPing = on; }
    // Stops reading from the connection (the client's send buffer then fills).
    void setReading(bool on);

private:
    void onNewConnection();
    void onReadyRead();

    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    QByteArray m_received;
    int m_connections = 0;
    bool m_answerPing = false;
    bool m_reading = true;
};
