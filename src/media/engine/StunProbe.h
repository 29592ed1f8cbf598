#pragma once

#include <string>

// Whether a STUN server answers a binding request (RFC 5389) within the time
// given. `server` is "host" or "host:port" (port 3478 when none).
class StunProbe
{
public:
    static bool answers(const std::string &server, int timeoutMs = 1500);
    // True when UDP port `port` can be bound on every local address now.
    static bool portFree(int port);
};
