/*
 * Writes timestamped log lines for two layers, each with its own level, and masks the configured
 * secret in them. One lock guards the file, levels and secret, so reconfiguring cannot close the
 * file in the middle of a line. The mask tells the stack what to produce, and write then filters
 * again by layer.
 */
#include "SipLog.h"

#include <algorithm>
#include <ctime>

namespace {
// The stack's severities as bits: debug, trace, message, warning, error, fatal.
constexpr int kDebug = 1, kTrace = 2, kMessage = 4, kWarning = 8, kError = 16, kFatal = 32;

// Levels add up: 3 gives fatal, error and warning, 32 + 16 + 8 = 56.
int maskOf(int level)
{
    int mask = 0;
    if (level >= 1)
        mask |= kFatal;
    if (level >= 2)
        mask |= kError;
    if (level >= 3)
        mask |= kWarning;
    if (level >= 4)
        mask |= kMessage;
    if (level >= 5)
        mask |= kTrace;
    if (level >= 6)
        mask |= kDebug;
    return mask;
}
} // namespace

SipLog::~SipLog()
{
    if (m_file)
        std::fclose(m_file);
}

void SipLog::configure(const std::string &fileName, int sipLevel, int appLevel, const std::string &secret)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_sipLevel = std::clamp(sipLevel, 0, 6);
    m_appLevel = std::clamp(appLevel, 0, 6);
    m_secret = secret;
    // Keeps an open file of the same name; if the last open failed, it is tried again. Levels and
    // secret have already been updated.
    if (fileName == m_fileName && (m_file || fileName.empty()))
        return;
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    m_fileName = fileName;
    if (!fileName.empty())
        m_file = std::fopen(fileName.c_str(), "a");
}

bool SipLog::isOpen() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_file != nullptr;
}

int SipLog::stackMask() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_file)
        return 0;
    // The stack gets one mask for both layers, so the more talkative level decides.
    return maskOf(std::max(m_sipLevel, m_appLevel));
}

std::string SipLog::redacted(std::string text, const std::string &secret)
{
    if (secret.empty())
        return text;
    // The search resumes behind the inserted asterisks; otherwise a secret of "*" would match its
    // own replacement forever.
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
        text.replace(at, secret.size(), "***");
    return text;
}

void SipLog::write(bool sip, int severity, const char *text)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_file || !text || severity > (sip ? m_sipLevel : m_appLevel))
        return;
    const std::time_t now = std::time(nullptr);
    char stamp[32] = {};
    std::tm parts{};
    localtime_r(&now, &parts);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &parts);
    const std::string line = redacted(text, m_secret);
    std::fprintf(m_file, "%s %s %s\n", stamp, sip ? "sip" : "app", line.c_str());
    // Flushed per line, so the lines before a crash of the process are kept.
    std::fflush(m_file);
}
