/*
 * Keeps two separate counts of message windows, neither falling below zero, and computes where the
 * next window goes.
 */
#include "MessageWindowCount.h"

#include <QtGlobal>

void MessageWindowCount::closed()
{
    m_shown = qMax(0, m_shown - 1);
}

void MessageWindowCount::unplaced()
{
    m_placed = qMax(0, m_placed - 1);
}

QPoint MessageWindowCount::nextPosition(const QPoint &stored, const QSize &screen, const QSize &window) const
{
    // The new window is already counted by placed(), so 1 means it is alone.
    return m_placed <= 1 ? stored : cascade(stored, screen, window);
}

QPoint MessageWindowCount::cascade(const QPoint &stored, const QSize &screen, const QSize &window)
{
    // A screen no larger than the window leaves no room to wrap in.
    const int width = qMax(1, screen.width() - window.width());
    const int height = qMax(1, screen.height() - window.height());
    // The second modulo keeps negatives in range: with room 1620, 1625 gives 5 and -20 gives 1600.
    const auto wrap = [](int value, int room) { return ((value % room) + room) % room; };
    return QPoint(wrap(stored.x() + kCascadeStep, width), wrap(stored.y() + kCascadeStep, height));
}
