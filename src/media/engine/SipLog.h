#pragma once

#include <cstdio>
#include <mutex>
#include <string>

// The engine's log file. SIP messages and the engine's own lines have separate
// levels (0 silent .. 6 everything); the account's password never reaches the
// file, wherever the stack would print it.
class SipLog
{
public:
    ~SipLog();

    // An empty file name closes the log.
    void configure(const std::string &fileName, int sipLevel, int appLevel, const std::string &secret);
    // A line of the stack: `sip` for the SIP layer, `severity` 1 (fatal) .. 6 (debug).
    void write(bool sip, int severity, const char *text);
    // The level mask the stack should produce lines for (its LinphoneLogLevel bits).
    int stackMask() const;
    bool isOpen() const;

    // `text` with every occurrence of `secret` replaced by asterisks.
    static std::string redacted(std::string text, const std::string &secret);

private:
    mutable std::mutex m_lock;
    std::FILE *m_file = nullptr;
    std::string m_fileName;
    int m_sipLevel = 0;
    int m_appLevel = 0;
    std::string m_secret;
};
