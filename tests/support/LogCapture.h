#pragma once

#include "foundation/DiagnosticLog.h"

#include <QStringList>

// Switches the diagnostic log on for a test and reads back what was logged.
class LogCapture
{
public:
    LogCapture()
    {
        DiagnosticLog::instance().clear();
        DiagnosticLog::instance().setFileOn(false);
        DiagnosticLog::instance().setOn(true);
    }
    ~LogCapture() { DiagnosticLog::instance().setOn(false); }

    // Whether any line holds the text.
    bool contains(const QString &text) const { return count(text) > 0; }
    int count(const QString &text) const
    {
        int n = 0;
        for (const QString &line : DiagnosticLog::instance().lines())
            n += line.contains(text) ? 1 : 0;
        return n;
    }
    void clear() { DiagnosticLog::instance().clear(); }
};
