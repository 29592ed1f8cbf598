#pragma once

#include "CalendarWindows.h"

// The calendar application's windows on an X11 display (also XWayland): the
// top-level windows whose _NET_WM_PID names one of its processes. Without a
// display nothing is done.
class X11CalendarWindows : public CalendarWindows
{
public:
    void activate(const QList<qint64> &pids) override;
    void requestClose(const QList<qint64> &pids) override;
};
