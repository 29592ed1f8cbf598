#pragma once

#include <QLoggingCategory>
#include <QStringList>

// The program's debug lines on standard error ("call Pisz_info 1", ...): off
// unless asked for, with --debug or OSTREL_DEBUG=1 (or a Qt logging rule for
// "ostrel.debug"), so the terminal a user starts the client from stays readable.
Q_DECLARE_LOGGING_CATEGORY(ostrelDebug)

namespace DebugLog {
// The switch that turns the debug lines on, taken out of the arguments.
inline constexpr const char *kArgument = "--debug";

// Turns the debug lines on.
void enable();
// Turns them on when asked for (the switch, OSTREL_DEBUG=1) and keeps the Qt
// platform plug-ins' notices of what they cannot do ("This plugin does not
// support ...") off the terminal; other messages pass to Qt's own handler.
// Returns the arguments without the switch.
QStringList setUp(QStringList arguments);
} // namespace DebugLog
