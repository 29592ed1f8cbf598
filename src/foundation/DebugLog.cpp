#include "DebugLog.h"

#include <QByteArray>
#include <QString>

Q_LOGGING_CATEGORY(ostrelDebug, "ostrel.debug", QtInfoMsg)

namespace {

QtMessageHandler g_qtHandler = nullptr;

// Notices a platform plug-in prints for every window that asks what it lacks;
// nothing a user can act on.
bool isPlatformChatter(const QString &message)
{
    return message.startsWith(QLatin1String("This plugin does not support"));
}

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && isPlatformChatter(message))
        return;
    if (g_qtHandler)
        g_qtHandler(type, context, message);
}

} // namespace

namespace DebugLog {

void enable()
{
    QLoggingCategory::setFilterRules(QStringLiteral("ostrel.debug.debug=true"));
}

QStringList setUp(QStringList arguments)
{
    const bool asked =
        arguments.removeAll(QLatin1String(kArgument)) > 0 || qEnvironmentVariable("OSTREL_DEBUG") == u'1';
    if (asked)
        enable();
    else if (!g_qtHandler)
        g_qtHandler = qInstallMessageHandler(quietHandler);
    return arguments;
}

} // namespace DebugLog
