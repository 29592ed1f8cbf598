/*
 * Receives and sends IPv4 datagrams, with one implementation for Linux built on system calls and
 * another on QUdpSocket. A successful bind makes the socket readable by the event loop; each
 * wake-up runs readAvailable, which calls the batch hook once and then passes datagrams one by one
 * to the receiver. Both callbacks run inside that loop and may close, rebind or delete the socket,
 * so the loop checks for this before it goes on. The platform state sits behind m_platform, while
 * the callbacks and the error text are shared by both implementations.
 */
#include "DatagramSocket.h"

#include <QPointer>

#if defined(Q_OS_LINUX)
#include <QSocketNotifier>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#else
#include <QNetworkDatagram>
#include <QUdpSocket>
#endif

#if defined(Q_OS_LINUX)

namespace {

// Datagrams taken per system call, and calls per wake-up before the event loop
// gets its turn again (the notifier fires again while any are left).
constexpr unsigned kBatch = 32;
constexpr int kCallsPerWakeUp = 16;
// The largest UDP payload and the terminating NUL.
constexpr size_t kSlot = 65'507 + 1;
// What is asked for; the kernel grants at most its limit (net.core.rmem_max).
constexpr int kReceiveBuffer = 4 * 1024 * 1024;

// Reads errno, so it must run straight after the failed call, before another call can overwrite
// it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

// Descriptor, notifier and receive buffers of one socket. Entry i of messages points at parts[i],
// senders[i] and slot i, so the object must stay in place while a receive call uses it.
struct DatagramSocket::Platform
{
    int fd = -1;
    // Counts the sockets opened: a socket closed and opened again within one
    // batch may get the same descriptor number.
    quint64 generation = 0;
    // A child of the socket; deleted later, since it may be closed from inside
    // the notifier's own signal.
    QSocketNotifier *notifier = nullptr;
    // kBatch slots of kSlot bytes, allocated once and not filled: only the pages
    // that datagrams reach become resident.
    std::unique_ptr<char[]> storage{new char[kBatch * kSlot]};
    std::array<mmsghdr, kBatch> messages{};
    std::array<iovec, kBatch> parts{};
    std::array<sockaddr_in, kBatch> senders{};

    char *slot(unsigned i) { return storage.get() + size_t(i) * kSlot; }

    // Runs before every receive call because the kernel overwrites the headers, including
    // msg_namelen. The length offered is one byte less than the slot, which keeps room for the NUL
    // after the largest payload.
    void prepare()
    {
        for (unsigned i = 0; i < kBatch; ++i) {
            parts[i] = {slot(i), kSlot - 1};
            messages[i] = {};
            messages[i].msg_hdr.msg_name = &senders[i];
            messages[i].msg_hdr.msg_namelen = sizeof(sockaddr_in);
            messages[i].msg_hdr.msg_iov = &parts[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
    }

    // Can be called repeatedly. The notifier is disabled before the descriptor is closed, so that
    // it never watches a closed or reused number.
    void closeSocket()
    {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
            notifier = nullptr;
        }
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

DatagramSocket::DatagramSocket(QObject *parent)
    : QObject(parent)
    , m_platform(std::make_unique<Platform>())
{
}

// Platform has no destructor of its own that closes the descriptor, so it is done here.
DatagramSocket::~DatagramSocket()
{
    m_platform->closeSocket();
}

// Drops an earlier binding first, even if the new one then fails. On failure the descriptor is -1
// again and m_error holds the reason.
bool DatagramSocket::bind(quint16 port)
{
    close();
    Platform &p = *m_platform;
    p.fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ++p.generation;
    if (p.fd < 0) {
        m_error = systemError();
        return false;
    }
    // Address reuse must be set before bind to have an effect on it. The results are not checked:
    // a refused option does not stop the binding.
    const int one = 1;
    ::setsockopt(p.fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    ::setsockopt(p.fd, SOL_SOCKET, SO_RCVBUF, &kReceiveBuffer, sizeof kReceiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(p.fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        // The error text is taken before closeSocket, whose close call may change errno.
        m_error = systemError();
        p.closeSocket();
        return false;
    }
    p.notifier = new QSocketNotifier(p.fd, QSocketNotifier::Read, this);
    connect(p.notifier, &QSocketNotifier::activated, this, [this] { readAvailable(); });
    m_error.clear();
    return true;
}

void DatagramSocket::close()
{
    m_platform->closeSocket();
}

bool DatagramSocket::isBound() const
{
    return m_platform->fd >= 0;
}

// Asks the kernel, so after bind(0) it gives the port that was assigned. Returns 0 when unbound.
quint16 DatagramSocket::localPort() const
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (m_platform->fd < 0 || ::getsockname(m_platform->fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return 0;
    return ntohs(address.sin_port);
}

// Returns the number of bytes sent, or -1 when the socket is unbound, the address is not IPv4 or
// the system call fails.
qint64 DatagramSocket::send(const QByteArray &data, const QHostAddress &to, quint16 port)
{
    bool isIPv4 = false;
    const quint32 host = to.toIPv4Address(&isIPv4);
    if (m_platform->fd < 0 || !isIPv4)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(host);
    return ::sendto(m_platform->fd, data.constData(), size_t(data.size()), MSG_NOSIGNAL,
                    reinterpret_cast<const sockaddr *>(&address), sizeof address);
}

void DatagramSocket::readAvailable()
{
    Platform &p = *m_platform;
    const int fd = p.fd;
    // The descriptor alone is not enough: if a receiver closes descriptor 7 and bind gets 7 again,
    // generation has moved from 1 to 2 and the old batch stops.
    const quint64 generation = p.generation;
    QPointer<DatagramSocket> alive(this);
    // A receiver may close or rebind the socket; what it closed is not read on.
    const auto stillOpen = [&] { return alive && p.fd == fd && p.generation == generation; };
    if (m_beforeBatch)
        m_beforeBatch();
    // At most 16 calls of 32, so 512 datagrams per wake-up. An interrupted call uses up one of the
    // 16.
    for (int call = 0; call < kCallsPerWakeUp && stillOpen(); ++call) {
        p.prepare();
        const int received = ::recvmmsg(fd, p.messages.data(), kBatch, MSG_DONTWAIT, nullptr);
        if (received < 0 && errno == EINTR)
            continue;
        if (received <= 0)
            return;
        for (unsigned i = 0; i < unsigned(received); ++i) {
            // Checked before each datagram, as the previous receiver call may have closed the
            // socket or destroyed the object that owns the slots. The rest of the batch is then
            // dropped.
            if (!stillOpen())
                return;
            const mmsghdr &message = p.messages[i];
            const qsizetype size = qsizetype(message.msg_len);
            char *data = p.slot(i);
            // Stays within the slot: size is at most 65507, the index of the last byte. The slot
            // is reused by the next receive call, so the receiver's pointer is valid only during
            // its call.
            data[size] = '\0';
            const sockaddr_in &sender = p.senders[i];
            const quint32 senderIPv4 = sender.sin_family == AF_INET ? ntohl(sender.sin_addr.s_addr) : 0;
            if (m_receiver)
                m_receiver(data, size, senderIPv4);
        }
        // A short batch means the queue was emptied: with 70 waiting, the calls return 32, 32 and
        // 6, and the third ends the loop without another system call.
        if (unsigned(received) < kBatch)
            return;
    }
}

#else

struct DatagramSocket::Platform
{
    QUdpSocket socket;
};

DatagramSocket::DatagramSocket(QObject *parent)
    : QObject(parent)
    , m_platform(std::make_unique<Platform>())
{
    // Connected once here, since the same QUdpSocket object serves every later bind.
    connect(&m_platform->socket, &QUdpSocket::readyRead, this, [this] { readAvailable(); });
}

DatagramSocket::~DatagramSocket() = default;

bool DatagramSocket::bind(quint16 port)
{
    QUdpSocket &socket = m_platform->socket;
    socket.close();
    const bool bound =
        socket.bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    m_error = bound ? QString() : socket.errorString();
    return bound;
}

void DatagramSocket::close()
{
    m_platform->socket.close();
}

bool DatagramSocket::isBound() const
{
    return m_platform->socket.state() == QAbstractSocket::BoundState;
}

quint16 DatagramSocket::localPort() const
{
    return m_platform->socket.localPort();
}

qint64 DatagramSocket::send(const QByteArray &data, const QHostAddress &to, quint16 port)
{
    return m_platform->socket.writeDatagram(data, to, port);
}

void DatagramSocket::readAvailable()
{
    QPointer<DatagramSocket> alive(this);
    if (m_beforeBatch)
        m_beforeBatch();
    // The alive check comes first because the hook or receiver may have deleted this object, and
    // m_platform with it.
    while (alive && m_platform->socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_platform->socket.receiveDatagram();
        QByteArray data = datagram.data();
        bool isIPv4 = false;
        const quint32 senderIPv4 = datagram.senderAddress().toIPv4Address(&isIPv4);
        if (m_receiver)
            m_receiver(data.data(), data.size(), isIPv4 ? senderIPv4 : 0);
    }
}

#endif

// Replaces both callbacks. With an empty receiver, datagrams are still read and discarded.
void DatagramSocket::setReceiver(Receiver receiver, BatchHook beforeBatch)
{
    m_receiver = std::move(receiver);
    m_beforeBatch = std::move(beforeBatch);
}
