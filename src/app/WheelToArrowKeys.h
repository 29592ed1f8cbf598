#pragma once

#include <QObject>

// Turns the mouse wheel into the up and down arrow keys, application-wide, so
// that the wheel moves the selection in lists: away from the user is up.
class WheelToArrowKeys : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_accumulated = 0;
};
