/*
 * Carries one accepted socket, made non-blocking, from its first byte to its end. The notifier
 * calls readAvailable(), which feeds the bytes to the stream parser and emits its items as tokens
 * or commands. The connection ends through end(), or when a read finds the client's end closed,
 * and a descriptor of -1 then marks it as released. send() and end() test for that mark before
 * they touch the socket.
 */
#include "ServerConnection.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

ServerConnection::ServerConnection(int descriptor, QObject *parent)
    : QObject(parent)
    , m_descriptor(descriptor)
{
    ::fcntl(m_descriptor, F_SETFL, ::fcntl(m_descriptor, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_descriptor, F_SETFD, FD_CLOEXEC);
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(m_descriptor, reinterpret_cast<sockaddr *>(&peer), &length) == 0)
        m_peerPort = ntohs(peer.sin_port);
    m_notifier = new QSocketNotifier(qintptr(m_descriptor), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ServerConnection::readAvailable);
}

ServerConnection::~ServerConnection()
{
    release();
}

bool ServerConnection::send(const QByteArray &bytes)
{
    if (m_descriptor < 0 || m_halfClosed)
        return false;
    // A few hundred bytes on loopback always fit into the socket's buffer.
    const ssize_t sent = ::send(m_descriptor, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
    return sent == ssize_t(bytes.size());
}

void ServerConnection::end(SoakWay::Ending ending)
{
    if (m_descriptor < 0)
        return;
    switch (ending) {
    case SoakWay::Ending::Close:
        // Linux answers a close with unread bytes waiting by a RST, not a FIN.
        discardUnread();
        release();
        return;
    case SoakWay::Ending::Reset: {
        // With a linger time of zero, close() drops unsent data and sends a RST.
        const linger abortive{1, 0};
        ::setsockopt(m_descriptor, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        release();
        return;
    }
    case SoakWay::Ending::HalfClose:
        ::shutdown(m_descriptor, SHUT_WR);
        m_halfClosed = true;
        return;
    }
}

void ServerConnection::readAvailable()
{
    QByteArray bytes;
    const bool open = readInto(bytes);
    if (!m_halfClosed) {
        for (const ClientStream::Item &item : m_stream.feed(bytes)) {
            if (item.kind == ClientStream::Item::Kind::Token)
                emit tokenReceived(item.text);
            else
                emit commandReceived(item.code, item.text);
            if (m_descriptor < 0)
                return; // a receiver ended the connection
            if (m_halfClosed)
                break; // nothing more is answered
        }
    }
    // Items that arrived ahead of the client's close have been delivered by now, unless the
    // connection is half-closed.
    if (!open) {
        release();
        emit peerClosed();
    }
}

bool ServerConnection::readInto(QByteArray &bytes)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(m_descriptor, buffer, sizeof buffer, 0);
        if (got > 0) {
            bytes.append(buffer, got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // Only an emptied buffer means still open; 0 is the client's FIN, and other errors such as
        // ECONNRESET count as closed.
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

void ServerConnection::discardUnread()
{
    QByteArray ignored;
    readInto(ignored);
}

void ServerConnection::release()
{
    if (m_descriptor < 0)
        return;
    // The notifier must stop first, since the system may give the closed number to the next
    // connection.
    m_notifier->setEnabled(false);
    ::close(m_descriptor);
    m_descriptor = -1;
}
