#pragma once

// What every fuzz target sets up once in LLVMFuzzerInitialize, and the check
// that turns a broken rule into a crash libFuzzer records.

#include "foundation/CallMode.h"
#include "foundation/DiagnosticLog.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/Settings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] inline void fail(const char *check, const char *file, int line)
{
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", check, file, line);
    std::abort();
}

// A private folder of this process inside the build folder: the settings root
// ($OSTREL_SETTINGS_DIR) and the log's folder point here, so no target writes
// anywhere else.
inline QString workDir()
{
    // $OSTREL_FUZZ_WORK_DIR (./run fuzz points it at a memory file system) or the build folder's.
    static const QString base = qEnvironmentVariableIsEmpty("OSTREL_FUZZ_WORK_DIR")
                                    ? QStringLiteral(OSTREL_FUZZ_WORK_DIR)
                                    : qEnvironmentVariable("OSTREL_FUZZ_WORK_DIR");
    static const bool made = QDir().mkpath(base);
    static QTemporaryDir dir(base + QStringLiteral("/run-XXXXXX"));
    if (!made || !dir.isValid()) {
        std::fprintf(stderr, "fuzz: cannot create a folder in %s\n", qPrintable(base));
        std::abort();
    }
    return dir.path();
}

// Debug and info lines of the handlers would flood libFuzzer's output and cost
// more than the code under test; warnings and worse still show.
inline void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

inline void initialise()
{
    // A fixed zone: the log's and the handlers' clock reads then never look at
    // /etc/localtime again.
    qputenv("TZ", "UTC");
    // QCoreApplication keeps references to argc and argv: both live for the run.
    static int argc = 1;
    static char name[] = "ostrel-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    Q_UNUSED(app)
    qInstallMessageHandler(quietMessages);

    const QString dir = workDir();
    qputenv("OSTREL_SETTINGS_DIR", QDir(dir).filePath(QStringLiteral("settings")).toLocal8Bit());
    DiagnosticLog &log = DiagnosticLog::instance();
    log.setDirectory(dir);
    log.setFileOn(false);
    log.setUdpOn(false);
    log.setOn(false);
}

// The log switched on in memory only, for one input.
class LogInMemory
{
public:
    explicit LogInMemory(bool on, bool udp = false)
        : m_on(on)
    {
        if (!m_on)
            return;
        DiagnosticLog &log = DiagnosticLog::instance();
        log.clear();
        log.setFileOn(false);
        log.setUdpOn(udp);
        log.setOn(true);
    }
    ~LogInMemory()
    {
        if (!m_on)
            return;
        DiagnosticLog &log = DiagnosticLog::instance();
        log.setOn(false);
        log.setUdpOn(false);
        // Lines kept from one input to the next would look like a leak to libFuzzer.
        log.clear();
    }
    bool on() const { return m_on; }
    LogInMemory(const LogInMemory &) = delete;
    LogInMemory &operator=(const LogInMemory &) = delete;

private:
    bool m_on;
};

// What PasswordCipher::decipher accepts: 64 upper-case hexadecimal digits.
inline bool isCipherText(const QString &text)
{
    if (text.size() != 64)
        return false;
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

// Every line is valid text however its message was cut: the message buffer holds
// 4096 bytes, and a cut inside a UTF-8 sequence would show as U+FFFD (nothing
// the log formats decodes to U+FFFD: code page 1250 maps every byte).
inline bool logLinesWellFormed()
{
    // "HH:mm:ss.zzz  " and at most the buffer less its NUL.
    constexpr qsizetype kLongest = 14 + DiagnosticLog::kMessageBufferSize - 1;
    const QStringList lines = DiagnosticLog::instance().lines();
    for (const QString &line : lines)
        if (line.size() > kLongest || line.contains(QChar::ReplacementCharacter))
            return false;
    return true;
}

// The client's settings and call mode for the whole run: read once, so an input
// costs no settings file.
inline Settings &clientSettings()
{
    static RegistryToolbox *store = new RegistryToolbox;
    static Settings *settings = new Settings(*store);
    return *settings;
}

inline CallMode &callMode()
{
    static CallMode *mode = new CallMode;
    return *mode;
}

} // namespace fuzz

#define FUZZ_CHECK(condition) ((condition) ? void(0) : fuzz::fail(#condition, __FILE__, __LINE__))
