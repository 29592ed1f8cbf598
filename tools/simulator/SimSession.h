#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

class QTcpSocket;
class QUdpSocket;

// One client connection of the simulated CTI server: cuts the client's stream
// into its acknowledgement tokens and commands, and sends the server's bytes.
class SimSession : public QObject
{
    Q_OBJECT
public:
    SimSession(QTcpSocket *socket, int index, QObject *parent = nullptr);
    ~SimSession() override;

    int index() const { return m_index; }
    QHostAddress peerAddress() const;
    void send(const QByteArray &bytes);
    void close();

    // After an accepted login.
    QString userId;
    QString login;
    quint16 udpPort = 0;
    bool loggedIn() const { return !userId.isEmpty(); }
    // The socket on which the server hears this client's datagrams.
    QUdpSocket *udp = nullptr;

signals:
    // A command: its code ("KL", "WN", ...), its fields and the whole text.
    void commandReceived(SimSession *session, const QByteArray &code, const QList<QByteArray> &fields,
                         const QByteArray &raw);
    void tokenReceived(SimSession *session, const QByteArray &token);
    void closed(SimSession *session);

private:
    void readClient();
    // Takes one token or command from the buffer; false when more bytes are needed.
    bool takeOne();

    QTcpSocket *m_socket;
    int m_index;
    QByteArray m_buffer;
};
