#pragma once

#include <QByteArray>
#include <QString>

// What the protocol needs from the connection to the CTI server. The product
// uses the TCP socket; the benchmark feeds blocks from memory.
class CtiTransport
{
public:
    virtual ~CtiTransport() = default;

    // Bytes waiting to be read.
    virtual qint64 bytesWaiting() const = 0;
    // Takes every waiting byte as one block (NUL-terminated by QByteArray).
    virtual QByteArray takeAll() = 0;
    // Hands bytes to the connection: the number accepted (0 when the connection
    // is closed), or -1 when the send buffer is full and the caller should retry.
    virtual qint64 send(const char *data, qint64 length) = 0;
    // Waits up to `ms` milliseconds for room in the send buffer.
    virtual void waitForRoom(int ms) = 0;

    virtual QString peerAddress() const = 0;
    virtual quint16 peerPort() const = 0;
    virtual QString localAddress() const = 0;
    virtual quint16 localPort() const = 0;
    virtual bool isConnected() const = 0;
};
