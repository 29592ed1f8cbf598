#include "AutoHideCountdown.h"

AutoHideCountdown::AutoHideCountdown(int seconds)
    : m_reloadMs((seconds >= kMinimumSeconds ? seconds : kDefaultSeconds) * kTickMs)
    , m_remainingMs(m_reloadMs)
{
}

std::optional<int> AutoHideCountdown::parseSeconds(const QString &text)
{
    bool ok = false;
    const int seconds = text.trimmed().toInt(&ok);
    // The upper bound keeps the milliseconds within an int.
    if (!ok || seconds < kMinimumSeconds || seconds > 24 * 3600)
        return std::nullopt;
    return seconds;
}

bool AutoHideCountdown::setSeconds(int seconds)
{
    if (seconds < kMinimumSeconds || seconds > 24 * 3600)
        return false;
    m_reloadMs = seconds * kTickMs;
    return true;
}

bool AutoHideCountdown::tick(const Holds &holds)
{
    if (holds.dialogOpen) {
        // Held one tick above the reload, so the full time runs once the dialog closes.
        m_remainingMs = m_reloadMs + kTickMs;
        return false;
    }
    m_remainingMs -= kTickMs;
    if (m_remainingMs > 0)
        return false;
    m_remainingMs = m_reloadMs;
    return !holds.disabled && !holds.callInProgress && !holds.settingsOpen;
}
