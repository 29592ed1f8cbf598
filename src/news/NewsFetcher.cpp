#include "NewsFetcher.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QThread>

#include <memory>
#include <new>

namespace {

constexpr int kLongestTimeoutMs = 600000;

// Takes what the socket holds, up to the limit; the rest stays unread.
void takeAvailable(QTcpSocket &socket, QByteArray &data)
{
    const qint64 room = NewsFetcher::kByteLimit - data.size();
    if (room > 0 && socket.bytesAvailable() > 0)
        data.append(socket.read(room));
}

} // namespace

NewsFetcher::Timing NewsFetcher::timingFromEnvironment()
{
    Timing timing;
    bool ok = false;
    const int timeout = qEnvironmentVariableIntValue("OSTREL_NEWS_TIMEOUT_MS", &ok);
    if (ok && timeout > 0 && timeout <= kLongestTimeoutMs) {
        timing.connectTimeoutMs = timeout;
        timing.readTimeoutMs = timeout;
    }
    return timing;
}

NewsFetcher::NewsFetcher(Timing timing)
    : m_timing(timing)
{
}

bool NewsFetcher::fetch(const QString &host, quint16 port, QByteArray &received) const
{
    received.clear();
    std::unique_ptr<QTcpSocket> socket;
    try {
        socket = std::make_unique<QTcpSocket>();
    } catch (const std::bad_alloc &) {
        return false;
    }
    // Straight to the server: an application-wide proxy is not the news server's business.
    socket->setProxy(QNetworkProxy::NoProxy);
    // Qt stops reading from the kernel at the limit, so a flood costs no memory.
    socket->setReadBufferSize(kByteLimit);
    if (connect(*socket, host, port))
        received = receive(*socket);
    socket->abort();
    return true;
}

bool NewsFetcher::connect(QTcpSocket &socket, const QString &host, quint16 port) const
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        socket.connectToHost(host, port);
        if (socket.waitForConnected(m_timing.connectTimeoutMs))
            return true;
        socket.abort();
        QThread::msleep(kRetryPauseMs);
    }
    return false;
}

QByteArray NewsFetcher::receive(QTcpSocket &socket) const
{
    QByteArray data;
    QThread::msleep(kSettleMs);
    // Nothing within the time-out, or a close without data: the server has nothing.
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(m_timing.readTimeoutMs)) {
        takeAvailable(socket, data);
        return data;
    }
    do {
        takeAvailable(socket, data);
    } while (data.size() < kByteLimit && socket.waitForReadyRead(m_timing.readTimeoutMs));
    takeAvailable(socket, data);
    return data;
}
