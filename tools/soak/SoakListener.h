#pragma once

#include <QTcpServer>

// Listens on loopback and hands each accepted connection over as its bare
// descriptor, stamped with the moment it was accepted.
class SoakListener : public QTcpServer
{
    Q_OBJECT
public:
    using QTcpServer::QTcpServer;

signals:
    void accepted(int descriptor, qint64 atMs);

protected:
    void incomingConnection(qintptr descriptor) override;
};
