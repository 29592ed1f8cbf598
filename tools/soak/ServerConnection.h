#pragma once

#include "ClientStream.h"
#include "SoakWay.h"

#include <QObject>

class QSocketNotifier;

// One accepted connection, kept on its bare descriptor so that the soak decides
// exactly what goes on the wire when it ends: a FIN, a RST, or a FIN on the
// sending side only while the receiving side stays open.
class ServerConnection : public QObject
{
    Q_OBJECT
public:
    ServerConnection(int descriptor, QObject *parent = nullptr);
    ~ServerConnection() override;

    bool send(const QByteArray &bytes);
    // Close and Reset release the descriptor at once; HalfClose keeps reading
    // (and dropping) until the client closes its end.
    void end(SoakWay::Ending ending);
    // The client's local port, to find the connection in its log.
    quint16 peerPort() const { return m_peerPort; }

signals:
    void tokenReceived(const QByteArray &token);
    void commandReceived(const QByteArray &code, const QByteArray &text);
    // The client closed or reset its end; the descriptor is released.
    void peerClosed();

private:
    void readAvailable();
    // Reads what has arrived; false when the client's end is closed.
    bool readInto(QByteArray &bytes);
    void discardUnread();
    void release();

    int m_descriptor = -1;
    QSocketNotifier *m_notifier = nullptr;
    ClientStream m_stream;
    bool m_halfClosed = false;
    quint16 m_peerPort = 0;
};
