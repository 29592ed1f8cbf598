#pragma once

#include "DiagnosticLog.h"

#include <QByteArray>
#include <QString>

#include <type_traits>

// logInfo(format, args...): the single logging routine. Arguments are taken by
// reference and converted for printf only after the switch has been tested, so a
// disabled log costs one branch. QString and QByteArray arguments print as %s.

// Raw protocol bytes (code page 1250) printed as %s; at most `length` bytes are used.
struct WireText
{
    const char *data;
    qsizetype length;
};

namespace logdetail {

struct Utf8Arg
{
    QByteArray bytes;
};

QByteArray wireTextToUtf8(const WireText &text);

// One line per argument type: a table reads better.
// clang-format off
inline Utf8Arg convert(const QString &s) { return {s.toUtf8()}; }
inline Utf8Arg convert(const QByteArray &s) { return {s}; }
inline Utf8Arg convert(const WireText &t) { return {wireTextToUtf8(t)}; }
inline const char *convert(const char *s) { return s ? s : "(null)"; }
inline const char *convert(char *s) { return s ? s : "(null)"; }
template <typename T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
inline T convert(T v) { return v; }

inline const char *unwrap(const Utf8Arg &a) { return a.bytes.constData(); }
template <typename T>
inline T unwrap(T v) { return v; }
// clang-format on

} // namespace logdetail

template <typename... Args>
inline void logInfo(const char *format, const Args &...args)
{
    if (!DiagnosticLog::isOn())
        return;
    try {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        DiagnosticLog::instance().addFormatted(format, logdetail::unwrap(logdetail::convert(args))...);
#pragma GCC diagnostic pop
    } catch (...) {
        // Logging never fails towards its caller.
    }
}
