/*
 * Draws a group's telephone tiles in one widget and answers mouse, menu and tooltip events for a
 * tile or the bare grid. setTiles() fills m_tiles in creation order, m_index finds a tile by its
 * number, and m_order holds the stacking, so painting and hit tests follow m_order while a raised
 * tile keeps its place in m_tiles. State changes enter through updateStates() and gather as
 * rectangles in m_dirty until the frame timer flushes them. A gesture lasts from press() to the
 * release of the last button, remembered in m_pressed or m_backgroundPressed.
 */
#include "ConsoleGrid.h"

#include "ITFormConsole.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

const QColor &ConsoleGrid::background()
{
    static const QColor colour(182, 198, 158);
    return colour;
}

ConsoleGrid::ConsoleGrid(ITFormConsole &window, QWidget *parent)
    : QWidget(parent)
    , m_window(window)
    , m_look(ConsolePhonePanel::Look::forWidget(*this))
{
    setObjectName(QStringLiteral("PanelGrid"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_blink.setInterval(kBlinkInterval);
    connect(&m_blink, &QTimer::timeout, this, &ConsoleGrid::blinkTick);
    m_frame.setSingleShot(true);
    connect(&m_frame, &QTimer::timeout, this, &ConsoleGrid::flushRepaint);
    m_sinceFlush.start();
}

void ConsoleGrid::scheduleRepaint(const QRect &rect)
{
    // Rectangles add up while the timer runs, and the first one sets the delay. At 60 Hz a frame
    // is 16 ms: 5 ms after the last flush the wait is 11 ms, after 40 ms it is 0 and the flush
    // comes on the next turn of the event loop. A missing screen or a rate of 1 or less counts as
    // 60 Hz.
    m_dirty += rect;
    if (m_frame.isActive())
        return;
    const QScreen *shown = screen();
    const qreal rate = shown && shown->refreshRate() > 1 ? shown->refreshRate() : 60.0;
    const int frame = qMax(1, int(1000.0 / rate));
    m_frame.start(int(qMax<qint64>(0, frame - m_sinceFlush.elapsed())));
}

void ConsoleGrid::flushRepaint()
{
    update(m_dirty);
    m_dirty = QRegion();
    m_sinceFlush.restart();
}

void ConsoleGrid::setTiles(const ConsolePhonesVector &phones, const QColor &colour)
{
    // The new tiles start on the hook with an unknown name, and the blink timer is stopped;
    // updateStates() has to follow to show names and states. If a number comes twice, the index
    // keeps the later tile.
    clear();
    m_tiles.reserve(phones.size());
    m_order.reserve(phones.size());
    for (const ConsolePhone &phone : phones) {
        m_index.insert(phone.number, int(m_tiles.size()));
        m_order.push_back(int(m_tiles.size()));
        m_tiles.emplace_back(phone, QPoint(phone.TX, phone.TY), colour);
    }
    update();
}

void ConsoleGrid::clear()
{
    m_tiles.clear();
    m_order.clear();
    m_index.clear();
    m_blink.stop();
    // Forgetting the pressed tile ends its gesture silently: later moves and the release find no
    // number and tell the window nothing.
    m_pressed.clear();
    m_dirty = QRegion();
    update();
}

void ConsoleGrid::updateStates(const ConsolePhonesVector &phones, const QColor &idleColour)
{
    for (const ConsolePhone &phone : phones) {
        ConsolePhonePanel *panel = find(phone.number);
        if (panel && panel->apply(phone, idleColour))
            scheduleRepaint(panel->rect());
    }
    // Looks at all tiles, not just those passed in, since a tile missing from the list keeps its
    // state and may still ring.
    const bool ringing = std::any_of(m_tiles.cbegin(), m_tiles.cend(), [](const ConsolePhonePanel &panel) {
        return panel.state() == ConsolePhone::Ringing;
    });
    // A running timer is left alone, because start() would begin its interval again and state
    // events arriving faster than 300 ms would hold the blink back.
    if (!ringing)
        m_blink.stop();
    else if (!m_blink.isActive())
        m_blink.start();
}

void ConsoleGrid::recolour(const QColor &from, const QColor &to)
{
    for (ConsolePhonePanel &panel : m_tiles) {
        if (panel.recolour(from, to))
            scheduleRepaint(panel.rect());
    }
}

ConsolePhonePanel *ConsoleGrid::find(const QString &number)
{
    const auto found = m_index.constFind(number);
    return found == m_index.cend() ? nullptr : &m_tiles[size_t(*found)];
}

const ConsolePhonePanel *ConsoleGrid::tile(const QString &number) const
{
    const auto found = m_index.constFind(number);
    return found == m_index.cend() ? nullptr : &m_tiles[size_t(*found)];
}

void ConsoleGrid::moveTile(const QString &number, QPoint topLeft)
{
    ConsolePhonePanel *panel = find(number);
    if (!panel || panel->rect().topLeft() == topLeft)
        return;
    // Both the old and the new rectangle are repainted; without the first, the tile's picture
    // would stay behind where it was.
    update(panel->rect());
    panel->moveTo(topLeft);
    update(panel->rect());
}

void ConsoleGrid::raiseTile(const QString &number)
{
    const auto found = m_index.constFind(number);
    if (found == m_index.cend())
        return;
    const int index = *found;
    // Only the stacking changes: raising tile 0 in the order 0, 1, 2 gives 1, 2, 0. The indices
    // themselves must stay valid, as m_index refers to them too.
    const auto at = std::find(m_order.begin(), m_order.end(), index);
    if (at == m_order.end() || at + 1 == m_order.end())
        return;
    m_order.erase(at);
    m_order.push_back(index);
    update(m_tiles[size_t(index)].rect());
}

QString ConsoleGrid::tileUnder(QPoint point, const QString &except) const
{
    // The last created first.
    for (size_t i = m_tiles.size(); i-- > 0;) {
        const ConsolePhonePanel &panel = m_tiles[i];
        const QRect &r = panel.rect();
        // The far edges count as inside, unlike in QRect::contains(): a tile at x = 0 holds x =
        // 150, which is also the left edge of its neighbour, and the later created of the two
        // wins.
        const bool inside = point.x() >= r.left() && point.x() <= r.left() + r.width() && point.y() >= r.top() &&
                            point.y() <= r.top() + r.height();
        if (inside && panel.number() != except)
            return panel.number();
    }
    return {};
}

int ConsoleGrid::tilesRight() const
{
    int right = 0;
    // Left plus width is used because QRect::right() is one pixel less: a tile at 150 ends at 300,
    // not 299.
    for (const ConsolePhonePanel &panel : m_tiles)
        right = qMax(right, panel.rect().left() + ConsolePhonePanel::kWidth);
    return right;
}

int ConsoleGrid::tilesBottom() const
{
    int bottom = 0;
    for (const ConsolePhonePanel &panel : m_tiles)
        bottom = qMax(bottom, panel.rect().top() + ConsolePhonePanel::kHeight);
    return bottom;
}

int ConsoleGrid::topmostAt(QPoint point) const
{
    // The topmost first.
    for (size_t i = m_order.size(); i-- > 0;) {
        if (m_tiles[size_t(m_order[i])].rect().contains(point))
            return m_order[i];
    }
    return -1;
}

void ConsoleGrid::blinkTick()
{
    for (ConsolePhonePanel &panel : m_tiles) {
        if (panel.blink())
            scheduleRepaint(panel.rect());
    }
}

void ConsoleGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    // The widget is marked opaque, so Qt clears nothing beforehand and the whole area must be
    // filled here.
    painter.fillRect(area, background());
    for (const int index : m_order) {
        const ConsolePhonePanel &panel = m_tiles[size_t(index)];
        if (panel.rect().intersects(area))
            panel.paint(painter, m_look);
    }
}

// A press starts a gesture on the topmost tile under it (unless it lands on the
// number label or the icon, which take nothing) or on the bare grid.
bool ConsoleGrid::press(QMouseEvent *event)
{
    // A further button pressed during a gesture is ignored, so one gesture can't replace another
    // before its release.
    if (!m_pressed.isEmpty() || m_backgroundPressed)
        return false;
    const QPoint at = event->position().toPoint();
    const int index = topmostAt(at);
    if (index < 0) {
        m_backgroundPressed = true;
        emit backgroundMouse(event);
        return false;
    }
    const ConsolePhonePanel &panel = m_tiles[size_t(index)];
    const QPoint local = at - panel.rect().topLeft();
    if (panel.partAt(local, m_look) == ConsolePhonePanel::Part::Silent)
        return false;
    m_pressed = panel.number();
    m_window.tileDragBegin(m_pressed, event->button(), local);
    return true;
}

void ConsoleGrid::mousePressEvent(QMouseEvent *event)
{
    press(event);
}

void ConsoleGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (m_backgroundPressed) {
        emit backgroundMouse(event);
        return;
    }
    const ConsolePhonePanel *panel = m_pressed.isEmpty() ? nullptr : tile(m_pressed);
    // The point is measured from the tile's present place. With the mouse at x = 160, a tile at 0
    // reports 160, and once moved to 150 it reports 10.
    if (panel)
        m_window.tileDragMove(m_pressed, event->buttons(), event->position().toPoint() - panel->rect().topLeft());
}

void ConsoleGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // With several buttons down, the gesture ends when the last one is up, and that button is the
    // one reported.
    if (event->buttons() != Qt::NoButton)
        return;
    if (m_backgroundPressed) {
        m_backgroundPressed = false;
        emit backgroundMouse(event);
        return;
    }
    const QString number = m_pressed;
    m_pressed.clear();
    const ConsolePhonePanel *panel = number.isEmpty() ? nullptr : tile(number);
    if (!panel)
        return;
    const QPoint at = event->position().toPoint();
    // Decided before the window is called: panel points into m_tiles, and a call that moves or
    // rebuilds the tiles would change the answer or leave the pointer dangling.
    const bool inside = panel->rect().contains(at);
    m_window.tileDragEnd(number, event->button(), at - panel->rect().topLeft());
    if (inside && event->button() == Qt::LeftButton)
        m_window.tileClick(number);
}

// Qt sends press, release, double click, release, so on a tile's face with the left button the
// window gets begin, end, click, then begin, double click, end, click.
void ConsoleGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click still starts a gesture; its release ends it.
    if (press(event) && event->button() == Qt::LeftButton)
        m_window.tileDoubleClick(m_pressed);
}

void ConsoleGrid::contextMenuEvent(QContextMenuEvent *event)
{
    const int index = topmostAt(event->pos());
    emit menuRequested(index < 0 ? QString() : m_tiles[size_t(index)].number(), event->globalPos());
}

void ConsoleGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_look = ConsolePhonePanel::Look::forWidget(*this);
        update();
    }
    QWidget::changeEvent(event);
}

bool ConsoleGrid::showHint(const QHelpEvent &event)
{
    const int index = topmostAt(event.pos());
    if (index >= 0) {
        const ConsolePhonePanel &panel = m_tiles[size_t(index)];
        if (panel.onStatus(event.pos() - panel.rect().topLeft()) && !panel.status().isEmpty()) {
            // The hint carries the whole status where the label may show it cut, and the rectangle
            // makes Qt hide it once the pointer leaves the tile.
            QToolTip::showText(event.globalPos(), panel.status(), this, panel.rect());
            return true;
        }
    }
    QToolTip::hideText();
    return true;
}

bool ConsoleGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        return showHint(*static_cast<QHelpEvent *>(event));
    return QWidget::event(event);
}
