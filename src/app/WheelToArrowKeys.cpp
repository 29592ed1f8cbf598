/*
 * Adds up wheel travel across events, sends one key press to the focused widget for each full
 * notch and swallows the wheel event itself.
 */
#include "WheelToArrowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

bool WheelToArrowKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    const auto *wheel = static_cast<QWheelEvent *>(event);
    // A wheel notch is 120; touchpads send smaller steps, which add up to one key.
    m_accumulated += wheel->angleDelta().y();
    QObject *target = QApplication::focusWidget() ? static_cast<QObject *>(QApplication::focusWidget()) : watched;
    // The remainder carries over: 100 kept plus a step of 50 gives 150, so one Up is sent and 30
    // stays.
    while (qAbs(m_accumulated) >= 120) {
        const int key = m_accumulated > 0 ? Qt::Key_Up : Qt::Key_Down;
        m_accumulated += m_accumulated > 0 ? -120 : 120;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
    }
    return true;
}
