#pragma once

#include "link/CtiProtocol.h"
#include "link/CtiTransport.h"

#include <functional>

// A connection whose send results a test decides, for the sender's retry rule.
class FakeTransport : public CtiTransport
{
public:
    // Called with the attempt number (1-based); returns the send result.
    std::function<qint64(int attempt, qint64 length)> result = [](int, qint64 length) { return length; };
    int attempts = 0;
    int waits = 0;
    QByteArray sent;

    qint64 bytesWaiting() const override { return 0; }
    QByteArray takeAll() override { return {}; }
    qint64 send(const char *data, qint64 length) override
    {
        const qint64 accepted = result(++attempts, length);
        if (accepted > 0)
            sent.append(data, accepted);
        return accepted;
    }
    void waitForRoom(int) override { ++waits; }
    QString peerAddress() const override { return QStringLiteral("10.1.2.3"); }
    quint16 peerPort() const override { return 1000; }
    QString localAddress() const override { return QStringLiteral("10.1.2.4"); }
    quint16 localPort() const override { return 40000; }
    bool isConnected() const override { return true; }

    // One block through the receive loop of `protocol` (sending here); what was sent back.
    QByteArray receive(CtiProtocol &protocol, const QByteArray &block)
    {
        sent.clear();
        QByteArray copy = block;
        copy.detach();
        protocol.processBlock(copy);
        return sent;
    }
};
