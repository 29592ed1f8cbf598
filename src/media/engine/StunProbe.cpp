/*
 * Tests the network before the engine relies on it: whether a STUN server replies to a binding
 * request in time, and whether a local UDP port can be bound. Both checks use IPv4 and a
 * short-lived socket that closes itself on every return path. Failures of any kind, from name
 * lookup to socket creation, are reported as a plain false.
 */
#include "StunProbe.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <random>

namespace {
constexpr uint32_t kMagicCookie = 0x2112A442;

// Owns the descriptor and closes it when leaving scope. Copying is disabled because two owners
// would close the same descriptor twice.
class Socket
{
public:
    explicit Socket(int fd)
        : m_fd(fd)
    {
    }
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// "stun:example:5000" gives host "example" and port "5000"; without a colon the port is 3478, the
// STUN default. A text with several colons, such as a bare IPv6 address, is kept whole as the
// host.
void splitHostPort(const std::string &server, std::string &host, std::string &port)
{
    std::string text = server;
    if (text.rfind("stun:", 0) == 0)
        text.erase(0, 5);
    const size_t colon = text.rfind(':');
    if (colon != std::string::npos && text.find(':') == colon) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    } else {
        host = text;
        port = "3478";
    }
}
} // namespace

bool StunProbe::answers(const std::string &server, int timeoutMs)
{
    std::string host, port;
    splitHostPort(server, host, port);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo *found = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found)
        return false;
    Socket socket(::socket(AF_INET, SOCK_DGRAM, 0));
    // A bare STUN header: type, a zero length, the cookie at bytes 4 to 7 and a random 12-byte
    // transaction id.
    std::array<unsigned char, 20> request{};
    request[1] = 0x01; // binding request, no attributes
    const uint32_t cookie = htonl(kMagicCookie);
    std::memcpy(request.data() + 4, &cookie, 4);
    std::random_device random;
    for (size_t i = 8; i < request.size(); ++i)
        request[i] = static_cast<unsigned char>(random());
    const bool sent = socket.fd() >= 0 && ::sendto(socket.fd(), request.data(), request.size(), 0, found->ai_addr,
                                                   found->ai_addrlen) == static_cast<ssize_t>(request.size());
    // Freed only after sendto has used the address, and before the early return, so neither path
    // leaks it.
    freeaddrinfo(found);
    if (!sent)
        return false;
    pollfd waiting{socket.fd(), POLLIN, 0};
    std::array<unsigned char, 548> reply{};
    // Stray datagrams do not extend the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Recomputed each round: with a 500 ms timeout, a stray datagram after 200 ms leaves 300
        // ms. A timeout of zero or less fails without waiting.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0 || ::poll(&waiting, 1, static_cast<int>(left)) <= 0)
            return false;
        const ssize_t got = ::recv(socket.fd(), reply.data(), reply.size(), 0);
        if (got < 0)
            return false;
        // A binding success (0x0101) or error (0x0111) response with our transaction id.
        if (got >= 20 && reply[0] == 0x01 && (reply[1] == 0x01 || reply[1] == 0x11) &&
            std::memcmp(reply.data() + 4, request.data() + 4, 16) == 0)
            return true;
    }
}

bool StunProbe::portFree(int port)
{
    // Port 0 must be refused, since bind would take it as "pick any port" and succeed.
    if (port <= 0 || port > 65535)
        return false;
    Socket socket(::socket(AF_INET, SOCK_DGRAM, 0));
    if (socket.fd() < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    // Binds on all interfaces, so a holder of the port on any one local address normally counts as
    // a conflict.
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    // The socket closes on return, which releases the port again for its real user.
    return ::bind(socket.fd(), reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
}
