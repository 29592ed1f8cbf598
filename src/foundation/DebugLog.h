#pragma once

#include <QLoggingCategory>

// The program's debug lines on standard error ("call Pisz_info 1", ...): off
// unless asked for, with --debug or OSTREL_DEBUG=1 (or a Qt logging rule for
// "ostrel.debug"), so the terminal a user starts the client from stays readable.
Q_DECLARE_LOGGING_CATEGORY(ostrelDebug)

namespace DebugLog {
// Turns the debug lines on.
void enable();
} // namespace DebugLog
