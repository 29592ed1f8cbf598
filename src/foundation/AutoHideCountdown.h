#pragma once

#include <QString>

#include <optional>

// The main window's hiding after a period without use, counted by the one-second
// clock. Mouse activity, activation and a connection start it over; an open
// dialog holds it; at zero the window hides unless a call or the settings area
// keeps it in view.
class AutoHideCountdown
{
public:
    static constexpr int kTickMs = 1000;
    static constexpr int kMinimumSeconds = 3;
    static constexpr int kDefaultSeconds = 15;

    // What keeps the window in view on a tick.
    struct Holds
    {
        // The description window, the contact editor, the import window or the
        // abbreviated-numbers window is visible: the countdown does not run.
        bool dialogOpen = false;
        // "Ukrywaj" is off.
        bool disabled = false;
        // The own telephone is off hook (CTI) or a VoIP call is active.
        bool callInProgress = false;
        bool settingsOpen = false;
    };

    explicit AutoHideCountdown(int seconds = kDefaultSeconds);

    // The seconds a user typed: a whole number of at least three, else nothing.
    static std::optional<int> parseSeconds(const QString &text);

    // A new time, taken at the next start; values below the minimum are refused.
    bool setSeconds(int seconds);
    int reloadMs() const { return m_reloadMs; }
    int remainingMs() const { return m_remainingMs; }

    void restart() { m_remainingMs = m_reloadMs; }
    // One second has passed: true when the window is to hide now.
    bool tick(const Holds &holds);

private:
    int m_reloadMs;
    int m_remainingMs;
};
