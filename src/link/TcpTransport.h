#pragma once

#include "CtiTransport.h"

class QTcpSocket;

// The CTI connection over a QTcpSocket. Qt buffers what is written; when more
// than the send-buffer limit is still waiting the send is refused (-1), as a
// non-blocking socket with a full buffer would refuse it.
class TcpTransport : public CtiTransport
{
public:
    static constexpr qint64 kDefaultSendLimit = 1 << 20;

    explicit TcpTransport(QTcpSocket *socket);

    void setSendLimit(qint64 bytes) { m_sendLimit = bytes; }

    qint64 bytesWaiting() const override;
    QByteArray takeAll() override;
    qint64 send(const char *data, qint64 length) override;
    void waitForRoom(int ms) override;

    QString peerAddress() const override;
    quint16 peerPort() const override;
    QString localAddress() const override;
    quint16 localPort() const override;
    bool isConnected() const override;

private:
    QTcpSocket *m_socket;
    qint64 m_sendLimit = kDefaultSendLimit;
};
