#pragma once

#include <QPoint>
#include <QSize>

// The message windows open at one time (notes, messages, reminders, SMS): the
// count that the limit checks and the count that the cascade of new windows
// follows. One for the whole client, so every kind shares the limit.
class MessageWindowCount
{
public:
    // A request is refused while more than this many windows show, so at most
    // one more than this can be open.
    static constexpr int kLimit = 20;
    // Each window opened while others are open moves this far right and down.
    static constexpr int kCascadeStep = 10;

    int shownCount() const { return m_shown; }
    int placedCount() const { return m_placed; }
    bool isFull() const { return m_shown > kLimit; }

    // A window was shown / closed.
    void shown() { ++m_shown; }
    void closed();
    // A window was created and needs a place / gave its place up.
    void placed() { ++m_placed; }
    void unplaced();

    // Where a new window goes: the stored place when it is the only one placed,
    // else one step on from it, wrapped within the screen.
    QPoint nextPosition(const QPoint &stored, const QSize &screen, const QSize &window) const;
    static QPoint cascade(const QPoint &stored, const QSize &screen, const QSize &window);

private:
    int m_shown = 0;
    int m_placed = 0;
};
