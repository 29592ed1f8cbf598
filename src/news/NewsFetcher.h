#pragma once

#include <QByteArray>
#include <QString>

class QTcpSocket;

// Fetches the news server's answer on the calling thread: the server sends its
// lines on connection, unasked, and closes. Blocking waits only, so it runs on
// a thread with or without an event loop.
class NewsFetcher
{
public:
    struct Timing
    {
        int connectTimeoutMs = 10000;
        // The longest wait for the first bytes, and for more after each chunk.
        int readTimeoutMs = 10000;
    };
    static constexpr int kAttempts = 3;
    static constexpr int kRetryPauseMs = 10;
    // The server writes right after accepting; a short pause lets its first lines arrive together.
    static constexpr int kSettleMs = 100;
    // More than this is not read: six items never need it.
    static constexpr qsizetype kByteLimit = 15000;

    // The default time-outs, or $OSTREL_NEWS_TIMEOUT_MS (1 to 600000) for both.
    static Timing timingFromEnvironment();

    explicit NewsFetcher(Timing timing = timingFromEnvironment());

    // The server's answer, empty when it could not be reached or sent nothing;
    // false only when no socket could be created.
    bool fetch(const QString &host, quint16 port, QByteArray &received) const;

private:
    bool connect(QTcpSocket &socket, const QString &host, quint16 port) const;
    QByteArray receive(QTcpSocket &socket) const;

    Timing m_timing;
};
