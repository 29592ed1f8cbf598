/*
 * Turns the client's TCP stream into signals. Each readyRead appends to m_buffer, and takeOne then
 * runs until the buffer is empty or the item at its front is incomplete, so items are emitted in
 * arrival order and a cut item stays for the next read.
 */
#include "SimSession.h"

#include <QTcpSocket>
#include <QtDebug>
#include <QUdpSocket>

namespace {
constexpr qsizetype kMaxCommand = 64 * 1024;
const QByteArray kTokens[] = {QByteArrayLiteral("RECEIVE"), QByteArrayLiteral("OK"), QByteArrayLiteral("ERROR")};
} // namespace

SimSession::SimSession(QTcpSocket *socket, int index, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_index(index)
{
    // The session owns the socket, so m_socket stays usable for as long as the session lives.
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &SimSession::readClient);
    connect(socket, &QTcpSocket::disconnected, this, [this] { emit closed(this); });
}

SimSession::~SimSession() = default;

QHostAddress SimSession::peerAddress() const
{
    return m_socket->peerAddress();
}

void SimSession::send(const QByteArray &bytes)
{
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->write(bytes);
}

void SimSession::close()
{
    m_socket->disconnectFromHost();
}

void SimSession::readClient()
{
    m_buffer += m_socket->readAll();
    while (!m_buffer.isEmpty() && takeOne()) {}
    // Tested after the loop, so a large burst of whole commands passes and only the unfinished
    // rest is measured.
    if (m_buffer.size() > kMaxCommand) {
        qWarning("sesja %d: %lld bajtów bez końca komendy, odrzucam", m_index, qlonglong(m_buffer.size()));
        m_buffer.clear();
    }
}

bool SimSession::takeOne()
{
    for (const QByteArray &token : kTokens) {
        if (m_buffer.startsWith(token)) {
            m_buffer.remove(0, token.size());
            emit tokenReceived(this, token);
            return true;
        }
        if (token.startsWith(m_buffer))
            return false; // a token cut by the read: wait for the rest
    }
    if (m_buffer.at(0) != '!') {
        m_buffer.remove(0, 1); // noise between commands
        return true;
    }
    const bool message = m_buffer.startsWith("!WI&");
    const qsizetype end = message ? m_buffer.indexOf('\xFF') : m_buffer.indexOf('\r');
    if (end < 0)
        return false;
    QByteArray raw = m_buffer.left(end + 1);
    qsizetype consumed = end + 1;
    // The LF is optional here; one that arrives in a later read is dropped as noise.
    if (!message && consumed < m_buffer.size() && m_buffer.at(consumed) == '\n')
        ++consumed;
    m_buffer.remove(0, consumed);

    // "!WN&5&x\r" gives the body "WN&5&x", the code "WN" and the fields "5" and "x". Without "&"
    // the field list is empty.
    QByteArray body = raw.mid(1, raw.size() - 2); // without "!" and the terminator
    const qsizetype separator = body.indexOf('&');
    const QByteArray code = separator < 0 ? body : body.left(separator);
    const QList<QByteArray> fields = separator < 0 ? QList<QByteArray>() : body.mid(separator + 1).split('&');
    emit commandReceived(this, code, fields, raw);
    return true;
}
