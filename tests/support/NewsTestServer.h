#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>

// A news server on 127.0.0.1 with a canned answer, written on connection.
class NewsTestServer : public QObject
{
    Q_OBJECT
public:
    enum class Mode {
        SendAndClose,    // the answer, then the close
        SendAndStayOpen, // the answer, and the connection kept open
        CloseAtOnce      // accepts and closes without a byte
    };

    explicit NewsTestServer(QByteArray answer = {}, Mode mode = Mode::SendAndClose, QObject *parent = nullptr);

    bool listen();
    quint16 port() const { return m_server.serverPort(); }
    int connections() const { return m_connections; }

    // A port on 127.0.0.1 that nothing listens on (just released).
    static quint16 unusedPort();
    // One line per index, "i&2026.12.<i>&Wiadomość i" (days past 28 on the 28th).
    static QByteArray answerOf(const QList<int> &indices);
    static QString servedText(int index);

private:
    void serve();

    QTcpServer m_server;
    QByteArray m_answer;
    Mode m_mode;
    int m_connections = 0;
};
