#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

class QMouseEvent;
class QWidget;

// Dragging a window by its face: the window follows the mouse's travel since the
// left button went down, and stays inside the given area.
class WindowDrag
{
public:
    void press(const QMouseEvent &event, const QWidget &window);
    // Where the window goes for this move; nothing when the left button is not held.
    std::optional<QPoint> target(const QMouseEvent &event, const QWidget &window, const QRect &area) const;

private:
    QPoint m_pressGlobal;
    QPoint m_pressPos;
};
