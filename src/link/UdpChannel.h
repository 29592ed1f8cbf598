#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

class CtiLink;
class DatagramSocket;
class InfoTree;

// The UDP side channel of the CTI server: broadcast events (telephones, presence,
// trunk lines, forum, database notices) arrive as one command per datagram, and
// the client sends its forum lines and database notices the same way. The
// endpoint exists from the first accepted login on and is re-addressed at each.
class UdpChannel : public QObject
{
    Q_OBJECT
public:
    // The datagram codes in the order they are recognised.
    enum Code {
        FO,
        UP,
        UR,
        LC,
        OI,
        PT,
        OT,
        DZ,
        SR,
        ZJ,
        CO,
        DB_ADD,
        DB_UPD,
        DB_DEL,
        DB_DLA,
        DBG_ADD,
        DBG_DEL,
        CodeCount
    };
    // A handler gets the text after the code's prefix (in place, NUL-terminated)
    // and, for PT, OT and DZ, the event (1 off hook, 0 on hook, 2 ringing).
    using Handler = std::function<void(char *text, int event)>;

    UdpChannel(CtiLink &link, InfoTree &infoTree, QObject *parent = nullptr);

    // At every accepted login: local and remote port, remote host.
    bool setup(const QString &address, quint16 port);
    bool hasEndpoint() const { return m_socket != nullptr; }
    QString remoteAddress() const { return m_remoteAddress; }
    quint16 port() const { return m_port; }

    void setHandler(Code code, Handler handler);
    // Sends the bytes to the server; nothing without an endpoint.
    void sendDatagram(const QByteArray &text);
    void sendDatagram(const QString &text);

    // One received datagram (the endpoint's data event).
    void handleDatagram(const QByteArray &data, const QHostAddress &sender);

signals:
    // A database notice changed the shared contact list (its count is refreshed).
    void sharedContactsChanged();
    // The server emptied the shared contact list (DB_DLA).
    void sharedContactsCleared();

private:
    // Who sent a datagram: its IPv4 address (0 for another family), the address
    // as given when there is one, and whether it is the CTI server.
    struct Sender
    {
        quint32 ipv4 = 0;
        const QHostAddress *given = nullptr;
        bool fromServer = false;
        QHostAddress address() const;
    };

    static quint32 ipv4Of(const QHostAddress &address);
    void receive(char *text, qsizetype size, quint32 senderIPv4);
    void dispatch(char *text, qsizetype size, const Sender &sender);
    bool acceptedByLinkState() const;
    bool fromServer(const QHostAddress &sender) const;

    CtiLink &m_link;
    InfoTree &m_infoTree;
    DatagramSocket *m_socket = nullptr;
    QString m_remoteAddress;
    QHostAddress m_remoteHost;
    // The server's addresses as numbers: the remote host's, and the link's peer
    // (taken before each batch of datagrams).
    quint32 m_remoteIPv4 = 0;
    quint32 m_peerIPv4 = 0;
    quint16 m_port = 0;
    std::array<Handler, CodeCount> m_handlers;
};
