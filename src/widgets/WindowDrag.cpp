/*
 * Turns mouse events into window positions, measured from the start recorded by press, so clamped
 * moves add up no error.
 */
#include "WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

void WindowDrag::press(const QMouseEvent &event, const QWidget &window)
{
    if (event.button() != Qt::LeftButton)
        return;
    m_pressGlobal = event.globalPosition().toPoint();
    m_pressPos = window.pos();
}

std::optional<QPoint> WindowDrag::target(const QMouseEvent &event, const QWidget &window, const QRect &area) const
{
    if (!(event.buttons() & Qt::LeftButton))
        return std::nullopt;
    const QPoint wanted = m_pressPos + (event.globalPosition().toPoint() - m_pressGlobal);
    // In an area 800 wide from 0, a window 1000 wide gets the limit 0, not -200: qBound needs its
    // maximum at or above its minimum.
    const int right = qMax(area.left(), area.left() + area.width() - window.width());
    const int bottom = qMax(area.top(), area.top() + area.height() - window.height());
    return QPoint(qBound(area.left(), wanted.x(), right), qBound(area.top(), wanted.y(), bottom));
}
