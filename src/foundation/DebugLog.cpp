#include "DebugLog.h"

Q_LOGGING_CATEGORY(ostrelDebug, "ostrel.debug", QtInfoMsg)

namespace DebugLog {

void enable()
{
    QLoggingCategory::setFilterRules(QStringLiteral("ostrel.debug.debug=true"));
}

} // namespace DebugLog
