#pragma once

#include "ConsolePhone.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

// One tile of the console's grid, kept as a value: what it shows and where. The
// grid draws every tile with one painter, so a board of a thousand tiles costs no
// widgets at all.
class ConsolePhonePanel
{
public:
    static constexpr int kWidth = 150;
    static constexpr int kHeight = 50;
    static constexpr int kStatusLimit = 27;
    static const QColor &statusColour();
    static const QColor &offHookColour();

    // What the tiles share: the fonts of the three labels and the telephone picture.
    struct Look
    {
        QFont name;
        QFont status;
        QFont number;
        QPixmap telephone;
        // The fonts' ascents: each label's text stands on its baseline.
        int nameAscent = 0;
        int statusAscent = 0;
        int numberAscent = 0;
        // The label fonts for the screen's resolution: the name at 576 / dpi points,
        // the number at 960 / dpi (6 and 10 at 96 dpi), so their pixel size stays put.
        static Look forWidget(const QWidget &widget);
    };

    // Where a point of the tile lands: on its face (name, status, background), or on
    // the number label or a visible icon, which report nothing.
    enum class Part { Face, Silent };

    ConsolePhonePanel(const ConsolePhone &phone, QPoint topLeft, const QColor &colour);

    const QString &number() const { return m_number; }
    const QString &name() const { return m_name; }
    const QString &status() const { return m_status; }
    const QString &statusShown() const { return m_statusShown; }
    bool online() const { return m_online; }
    int state() const { return m_state; }
    const QColor &colour() const { return m_colour; }
    bool iconShown() const { return m_iconShown; }
    const QRect &rect() const { return m_rect; }

    void moveTo(QPoint topLeft) { m_rect.moveTopLeft(topLeft); }
    // Takes the telephone's name, presence, status and state; true when the tile looks different.
    bool apply(const ConsolePhone &phone, const QColor &idleColour);
    // The idle colour changed: tiles still in the old one take the new one.
    bool recolour(const QColor &from, const QColor &to);
    // One blink of a ringing tile's icon; false when the tile is not ringing.
    bool blink();

    // The status as the label shows it: whole below 27 characters, else 25 and "...".
    static QString cutStatus(const QString &status);

    Part partAt(QPoint local, const Look &look) const;
    // Whether a tile-local point lies on the status label (whose hint is the whole status).
    bool onStatus(QPoint local) const;
    void paint(QPainter &painter, const Look &look) const;

private:
    void drawFace(QPainter &painter, const Look &look) const;

    QString m_number;
    QString m_name;
    QString m_status;
    QString m_statusShown;
    bool m_online = false;
    int m_state = ConsolePhone::OnHook;
    bool m_iconShown = false;
    QColor m_colour;
    QRect m_rect;
    // The tile without its icon, drawn again only after its texts or colour changed.
    mutable QPixmap m_face;
    mutable bool m_faceStale = true;
};
