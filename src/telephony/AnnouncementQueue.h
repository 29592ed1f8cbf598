#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The server's announcements (KO), shown one box at a time. The command is
// acknowledged at once; the box opens from the event loop afterwards, and
// announcements that arrive while a box is open wait their turn in order. A text
// already waiting is not queued twice, and at most kMaxHeld are held (the
// one shown included): a flood neither stacks boxes nor holds up the connection.
class AnnouncementQueue : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxHeld = 100;

    using QObject::QObject;

    // Queues the text; false when it was dropped (the queue is full).
    bool post(const QString &text);
    int waiting() const { return int(m_waiting.size()); }
    bool isShowing() const { return m_showing; }

private:
    void showWaiting();

    QStringList m_waiting;
    bool m_showing = false;
    bool m_scheduled = false;
};
