/*
 * Receives the server's datagrams and hands each to the handler registered for its prefix, and
 * sends datagrams back to the same host. Socket data enters through receive(), other callers use
 * handleDatagram(); both settle whether the sender is the server and meet in dispatch(). There the
 * link state, the sender and the prefix are checked in that order before a handler or signal runs.
 * setup() must come before sending, and its port serves as both the local and the remote one.
 */
#include "UdpChannel.h"

#include "CtiLink.h"
#include "DatagramSocket.h"

#include "foundation/Cp1250.h"
#include "foundation/DiagnosticLog.h"
#include "foundation/InfoTree.h"
#include "foundation/LogInfo.h"

#include <cstring>

namespace {

// One row per Code, in the same order as the enum, because the row index selects the handler.
// Where fewer bytes are compared than skipped, the separator is not checked. A null log line means
// no log entry; event -1 marks codes without a telephone event.
struct Prefix
{
    const char *text;
    int compared; // bytes compared
    int skipped;  // where the handler's text begins
    const char *logLine;
    int event;
};

// In the order of recognition: the first match wins.
const Prefix kPrefixes[UdpChannel::CodeCount] = {
    {"!FO&", 4, 4, "UDP:Wiadomość na forum", -1},
    {"!UP&", 4, 4, "UDP:Lista uzytkownikow", -1},
    {"!UR&", 4, 4, nullptr, -1},
    {"!LC&", 4, 4, "UDP: typ centrali", -1},
    {"!OI&", 4, 4, nullptr, -1},
    {"!PT&", 4, 4, "UDP: Obsluga telefonu - podniesienie", 1},
    {"!OT&", 4, 4, "UDP:Obsluga telefonu - odlozenie ", 0},
    {"!DZ&", 4, 4, "UDP:Obsluga telefonu - dzwonek", 2},
    {"!SR&", 4, 4, "UDP: stan połączenia serwer-centrala", -1},
    {"!ZJ", 3, 4, nullptr, -1},
    {"!CO&", 4, 4, "UDP: Stan LM", -1},
    {"!DB_ADD&", 8, 8, "UDP: Synchronizacja - dodanie rekordu do bazy", -1},
    {"!DB_UPD&", 8, 8, "UDP: Synchronizacja - aktualizacja rekordu", -1},
    {"!DB_DEL&", 8, 8, "UDP: Synchronizacja - usunięcie rekordu", -1},
    {"!DB_DLA&", 8, 8, nullptr, -1},
    {"!DBG_ADD&", 8, 9, "UDP: Synchronizacja - usunięcie rekordu", -1},
    {"!DBG_DEL&", 8, 9, "UDP: Synchronizacja - usunięcie rekordu", -1},
};

} // namespace

UdpChannel::UdpChannel(CtiLink &link, InfoTree &infoTree, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_infoTree(infoTree)
{
}

bool UdpChannel::setup(const QString &address, quint16 port)
{
    if (!m_socket) {
        m_socket = new DatagramSocket(this);
        // The second callback refreshes the peer number from the TCP link, which receive() then
        // compares with each sender.
        m_socket->setReceiver([this](char *text, qsizetype size, quint32 sender) { receive(text, size, sender); },
                              [this] { m_peerIPv4 = ipv4Of(m_link.socket().peerAddress()); });
    }
    m_remoteAddress = address;
    m_remoteHost = QHostAddress(address);
    m_remoteIPv4 = ipv4Of(m_remoteHost);
    // The remote address is already updated above, so a new server address takes effect even when
    // the bound socket is kept.
    if (m_port == port && m_socket->isBound())
        return true;
    // Stored before binding. After a failed bind isBound() is false, so calling setup again with
    // the same port retries.
    m_port = port;
    const bool bound = m_socket->bind(port);
    if (!bound)
        logInfo("UDP: nie można otworzyć portu %u: %s", unsigned(port), m_socket->errorString());
    return bound;
}

// Also converts IPv4-mapped IPv6 addresses. Anything else gives 0, which receive() treats as
// unknown.
quint32 UdpChannel::ipv4Of(const QHostAddress &address)
{
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? ipv4 : 0;
}

// Replaces any earlier handler for the code; an empty one makes dispatch() skip the call.
void UdpChannel::setHandler(Code code, Handler handler)
{
    m_handlers[size_t(code)] = std::move(handler);
}

void UdpChannel::sendDatagram(const QByteArray &text)
{
    if (!m_socket)
        return;
    m_socket->send(text, m_remoteHost, m_port);
}

void UdpChannel::sendDatagram(const QString &text)
{
    sendDatagram(Cp1250::encode(text));
}

// The test against 0 matters: without it a sender with no IPv4 address would match a server
// address that is itself unset. The address object is built from the number only if somebody asks
// for it.
void UdpChannel::receive(char *text, qsizetype size, quint32 senderIPv4)
{
    // The sender is compared as a number: the server's addresses were taken
    // apart once, at set-up and before the batch.
    const bool server = senderIPv4 != 0 && (senderIPv4 == m_peerIPv4 || senderIPv4 == m_remoteIPv4);
    dispatch(text, size, Sender{senderIPv4, nullptr, server});
}

QHostAddress UdpChannel::Sender::address() const
{
    return given ? *given : QHostAddress(ipv4);
}

// The listed states refuse everything; in the others the TCP connection must still be up, so
// datagrams are ignored once it drops.
bool UdpChannel::acceptedByLinkState() const
{
    switch (m_link.state()) {
    case LinkState::PODLACZONY:
    case LinkState::LOGOWANIE:
    case LinkState::ROZLACZONY:
    case LinkState::OTWIERANIE:
    case LinkState::SOCKET_ERROR: return false;
    default: return m_link.socket().state() == QAbstractSocket::ConnectedState;
    }
}

bool UdpChannel::fromServer(const QHostAddress &sender) const
{
    const QHostAddress ipv4(sender.toIPv4Address());
    const QHostAddress from = sender.protocol() == QAbstractSocket::IPv6Protocol && !ipv4.isNull() ? ipv4 : sender;
    // Either the TCP peer or the address given to setup() qualifies. The conversion flag lets an
    // IPv4 address equal its IPv6-mapped form.
    return from.isEqual(m_link.socket().peerAddress(), QHostAddress::ConvertV4MappedToIPv4) ||
           from.isEqual(QHostAddress(m_remoteAddress), QHostAddress::ConvertV4MappedToIPv4);
}

void UdpChannel::handleDatagram(const QByteArray &data, const QHostAddress &sender)
{
    QByteArray buffer(data.constData(), data.size()); // NUL-terminated, the handlers' own copy
    // The sender is passed by pointer, which is fine only because dispatch() finishes before this
    // call returns.
    dispatch(buffer.data(), buffer.size(), Sender{ipv4Of(sender), &sender, fromServer(sender)});
}

// The text must be writable and have a NUL at text[size], since handlers receive a pointer into
// it.
void UdpChannel::dispatch(char *text, qsizetype size, const Sender &sender)
{
    if (size == 0) {
        logInfo("UDP: błąd odbioru");
        return;
    }
    if (!acceptedByLinkState())
        return;
    // Only the CTI server speaks on this channel; anything else is dropped.
    if (!sender.fromServer) {
        if (DiagnosticLog::instance().udpOn())
            logInfo("UDP: odrzucony datagram z %s", sender.address().toString());
        return;
    }
    if (DiagnosticLog::instance().udpOn())
        logInfo("UDP: z %s <%s>", sender.address().toString(), WireText{text, size});

    // Placed after the sender check, so a foreign datagram cannot remove the warnings.
    if (m_link.takeUdpWarning())
        m_infoTree.removeTexts(CtiLink::udpWarnings());

    for (int code = 0; code < CodeCount; ++code) {
        const Prefix &prefix = kPrefixes[code];
        // The length test comes first and keeps memcmp inside the datagram.
        if (size < prefix.compared || std::memcmp(text, prefix.text, size_t(prefix.compared)) != 0)
            continue;
        if (prefix.logLine)
            logInfo("%s", prefix.logLine);
        // A datagram may end before its separator: "!ZJ" has 3 bytes but skips 4. The minimum then
        // points the payload at the terminating NUL, an empty text.
        char *payload = text + qMin<qsizetype>(prefix.skipped, size);
        // This code ends here without consulting a handler, and its sender must also match the
        // link's server address.
        if (code == DB_DLA) {
            // Only the CTI server itself may empty the shared list.
            const QHostAddress from = sender.address();
            if (from.toString() == m_link.serverAddress() ||
                QHostAddress(from.toIPv4Address()).toString() == m_link.serverAddress())
                emit sharedContactsCleared();
            return;
        }
        if (const Handler &handler = m_handlers[size_t(code)])
            handler(payload, prefix.event);
        // Emitted after the handler, so receivers of the signal see what the handler has done.
        if (code == DB_ADD || code == DB_UPD || code == DB_DEL)
            emit sharedContactsChanged();
        return;
    }
}
