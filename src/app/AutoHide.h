#pragma once

#include "foundation/AutoHideCountdown.h"

#include <QObject>

#include <functional>

class QWidget;
class Settings;

// Hides the main window after a period without use: the one-second clock counts
// down "Czas_wys"; the mouse over the window, a key, an activation or a
// connection starts it over; the windows that hold it and a call in progress
// keep the window in view.
class AutoHide : public QObject
{
    Q_OBJECT
public:
    // `callInProgress` and `settingsOpen` are asked on each tick.
    AutoHide(QWidget &window, Settings &settings, std::function<bool()> callInProgress,
             std::function<bool()> settingsOpen);

    AutoHideCountdown &countdown() { return m_countdown; }
    // The clock's tick.
    void tick();
    void restart() { m_countdown.restart(); }
    // The seconds typed into "Czas_wys" and confirmed with Enter; false (nothing kept) below 3.
    bool acceptSeconds(const QString &text);
    // One of the windows that hold the countdown is visible.
    static bool holdingWindowOpen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    Settings &m_settings;
    std::function<bool()> m_callInProgress;
    std::function<bool()> m_settingsOpen;
    AutoHideCountdown m_countdown;
};
