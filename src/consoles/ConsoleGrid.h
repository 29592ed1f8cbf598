#pragma once

#include "ConsolePhone.h"
#include "ConsolePhonePanel.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <vector>

class ITFormConsole;
class QHelpEvent;

// The console's grid ("PanelGrid"): one widget drawing all tiles of the group
// shown. Mouse gestures on a tile go to the console window's interface with the
// point in the tile's own coordinates; gestures on the bare grid move the window,
// so they are handed on as they come. A change repaints only the tiles it
// touches, at most once a frame of the screen, so a burst of state events costs
// a paint per frame; one shared timer blinks the ringing tiles.
class ConsoleGrid : public QWidget
{
    Q_OBJECT
public:
    static const QColor &background();
    static constexpr int kBlinkInterval = 300;

    ConsoleGrid(ITFormConsole &window, QWidget *parent = nullptr);

    // A tile per telephone at its (TX, TY), in the list's order, idle in `colour`.
    void setTiles(const ConsolePhonesVector &phones, const QColor &colour);
    void clear();
    // Takes names, presence, status and states; repaints only the tiles that changed.
    void updateStates(const ConsolePhonesVector &phones, const QColor &idleColour);
    void recolour(const QColor &from, const QColor &to);

    const std::vector<ConsolePhonePanel> &tiles() const { return m_tiles; }
    const ConsolePhonePanel *tile(const QString &number) const;
    void moveTile(const QString &number, QPoint topLeft);
    // Draws the tile above the others and hit-tests it first.
    void raiseTile(const QString &number);
    // The last created tile other than `except` whose rectangle, edges included,
    // holds the grid point; empty when there is none.
    QString tileUnder(QPoint point, const QString &except) const;
    // The right edge of the rightmost tile and the bottom edge of the lowest; 0 without tiles.
    int tilesRight() const;
    int tilesBottom() const;
    bool blinking() const { return m_blink.isActive(); }

signals:
    // A mouse press, move or release on the bare grid.
    void backgroundMouse(QMouseEvent *event);
    // A context menu over a tile (its number) or over the bare grid (empty).
    void menuRequested(const QString &number, QPoint globalPos);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    ConsolePhonePanel *find(const QString &number);
    int topmostAt(QPoint point) const;
    bool press(QMouseEvent *event);
    void blinkTick();
    // Collects a changed tile's rectangle for the next frame.
    void scheduleRepaint(const QRect &rect);
    void flushRepaint();
    bool showHint(const QHelpEvent &event);

    ITFormConsole &m_window;
    ConsolePhonePanel::Look m_look;
    std::vector<ConsolePhonePanel> m_tiles;
    // Indices of m_tiles in painting order: the last one is on top.
    std::vector<int> m_order;
    QHash<QString, int> m_index;
    QTimer m_blink;
    QTimer m_frame;
    QElapsedTimer m_sinceFlush;
    QRegion m_dirty;
    // The tile whose gesture is under way, or whether the bare grid has one.
    QString m_pressed;
    bool m_backgroundPressed = false;
};
