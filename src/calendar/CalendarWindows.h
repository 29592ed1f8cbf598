#pragma once

#include <QList>

// The top-level windows of other processes, as the desktop's window system
// knows them: the calendar application's are brought forward or asked to close.
// Only windows that are shown, have no owner and no parent count.
class CalendarWindows
{
public:
    virtual ~CalendarWindows() = default;
    // Restores a minimised window, brings any other to the top.
    virtual void activate(const QList<qint64> &pids) = 0;
    // Asks each window to close, as its close button would.
    virtual void requestClose(const QList<qint64> &pids) = 0;
};
