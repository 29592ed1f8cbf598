#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The UDP channel's endpoint: bound to a port on every IPv4 address (shared, so
// that a server on the same machine can use it too), it hands over the
// datagrams it receives and sends from the same port. On Linux one system call
// takes a batch of datagrams into buffers kept from call to call, and the
// receive buffer is enlarged for bursts; elsewhere QUdpSocket reads them one by
// one.
class DatagramSocket : public QObject
{
    Q_OBJECT
public:
    // One received datagram: its bytes, NUL-terminated and the receiver's to
    // change in place until it returns, and the sender's IPv4 address (host
    // order; 0 for a sender of another family).
    using Receiver = std::function<void(char *data, qsizetype size, quint32 senderIPv4)>;
    // Called before each batch of datagrams.
    using BatchHook = std::function<void()>;

    explicit DatagramSocket(QObject *parent = nullptr);
    ~DatagramSocket() override;

    void setReceiver(Receiver receiver, BatchHook beforeBatch = {});
    bool bind(quint16 port);
    void close();
    bool isBound() const;
    quint16 localPort() const;
    QString errorString() const { return m_error; }
    qint64 send(const QByteArray &data, const QHostAddress &to, quint16 port);

private:
    // The platform's part: the batch reader on Linux, QUdpSocket elsewhere.
    struct Platform;

    void readAvailable();

    std::unique_ptr<Platform> m_platform;
    Receiver m_receiver;
    BatchHook m_beforeBatch;
    QString m_error;
};
