#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>

// A stand-in for the vendor's news server: on each connection it writes its
// lines, unasked, and closes, as the news library expects.
class NewsServer : public QObject
{
    Q_OBJECT
public:
    explicit NewsServer(QByteArray answer, QObject *parent = nullptr);

    bool listen(const QHostAddress &address, quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }

private:
    void serveWaiting();

    QTcpServer m_server;
    QByteArray m_answer;
};
