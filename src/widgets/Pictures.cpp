/*
 * Draws the pictures with QPainter from shared helpers: canvas makes a transparent pixmap for a
 * device pixel ratio, handset gives the telephone outline, badge puts it on a disc, and card makes
 * the window backgrounds. Coordinates are logical and mostly fractions of the size, so one drawing
 * serves several sizes. The icon functions draw the picture anew for each listed size and collect
 * the pixmaps in one QIcon, which picks among them by the size asked for. Nothing is cached, so
 * each call paints again.
 */
#include "Pictures.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace Pictures {
namespace {

qreal screenRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

QPixmap canvas(const QSize &size, qreal ratio)
{
    // A size of 16 at ratio 1.5 allocates 24 device pixels; the ratio set next lets painters go on
    // drawing in the 0 to 16 range. The fill is needed because a new pixmap's content is
    // undefined.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap canvas(int size)
{
    return canvas(QSize(size, size), screenRatio());
}

struct Gradient
{
    QColor top;
    QColor bottom;
};

// A skin: a rounded card on white, the colour its window's outline leaves out (so
// no pure white inside it), with an optional blue header band.
QPixmap card(const QSize &size, qreal ratio, qreal radius, const Gradient &body, const QColor &frame, qreal bandHeight)
{
    QPixmap pixmap = canvas(size, ratio);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the 1.5 wide frame, which reaches 0.75 to either side of the path.
    const QRectF area = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath outline;
    outline.addRoundedRect(area, radius, radius);
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0.0, body.top);
    fill.setColorAt(1.0, body.bottom);
    p.fillPath(outline, fill);
    if (bandHeight > 0) {
        QPainterPath header;
        header.addRect(QRectF(area.left(), area.top(), area.width(), bandHeight));
        QLinearGradient band(area.topLeft(), QPointF(area.left(), area.top() + bandHeight));
        band.setColorAt(0.0, QColor(0x2F, 0x7F, 0xC8));
        band.setColorAt(1.0, QColor(0x1E, 0x6F, 0xB8));
        // Cutting the band with the outline gives it the card's rounded top corners; a plain
        // rectangle would paint over the white there.
        p.fillPath(outline.intersected(header), band);
    }
    // The frame comes last so that it covers the edges of both fills.
    p.setPen(QPen(frame, 1.5));
    p.drawPath(outline);
    return pixmap;
}

// A handset seen from the side, filling the unit square scaled to `size`.
QPainterPath handset(qreal size)
{
    QPainterPath path;
    const qreal s = size;
    path.moveTo(0.18 * s, 0.10 * s);
    path.cubicTo(0.05 * s, 0.22 * s, 0.10 * s, 0.55 * s, 0.40 * s, 0.78 * s);
    path.cubicTo(0.60 * s, 0.93 * s, 0.82 * s, 0.96 * s, 0.90 * s, 0.84 * s);
    path.lineTo(0.74 * s, 0.66 * s);
    path.lineTo(0.60 * s, 0.74 * s);
    path.cubicTo(0.48 * s, 0.66 * s, 0.34 * s, 0.52 * s, 0.28 * s, 0.40 * s);
    path.lineTo(0.36 * s, 0.26 * s);
    path.closeSubpath();
    return path;
}

// The handset and the optional stroke share one colour, and the rim is a darker shade of the disc.
// `cross` adds a single diagonal from lower left to upper right, not two.
QPixmap badge(int size, const QColor &fill, const QColor &mark, bool cross)
{
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(QPen(fill.darker(140), s / 16.0));
    p.setBrush(fill);
    p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    // An offset of 0.18 and a handset box of 0.64 leave 0.18 on the far side too, which centres
    // the box.
    p.translate(s * 0.18, s * 0.18);
    p.drawPath(handset(s * 0.64));
    if (cross) {
        // The diagonal is measured on the whole disc, so the handset's offset has to go first.
        p.resetTransform();
        p.setPen(QPen(mark, s / 9.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.22, s * 0.78), QPointF(s * 0.78, s * 0.22));
    }
    return pixmap;
}

QPixmap trayPixmap(int size, Tray image)
{
    switch (image) {
    case Tray::Disconnected: return badge(size, QColor(0xC6, 0x28, 0x28), Qt::white, true);
    case Tray::Ringing: return badge(size, QColor(0xF9, 0xC8, 0x0E), QColor(0x33, 0x33, 0x33), false);
    case Tray::ExchangeLinkLost: return badge(size, QColor(0xEF, 0x6C, 0x00), Qt::white, true);
    // Normal is drawn after the switch, so that a value outside the enumeration also gets a
    // picture.
    case Tray::Normal: break;
    }
    return badge(size, QColor(0x1E, 0x6F, 0xB8), Qt::white, false);
}

} // namespace

QIcon applicationIcon()
{
    return trayIcon(Tray::Normal);
}

QIcon trayIcon(Tray image)
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(trayPixmap(size, image));
    return icon;
}

QPixmap connectedIcon(int size)
{
    return badge(size, QColor(0x2E, 0x9D, 0x3A), Qt::white, false);
}

QPixmap disconnectedIcon(int size)
{
    return badge(size, QColor(0xC6, 0x28, 0x28), Qt::white, true);
}

QIcon historyIcon(int picture)
{
    // An arrow into the handset (incoming) or out of it (outgoing), coloured by outcome.
    const bool outgoing = picture == 5 || picture == 2;
    // Picture 2 is red and outgoing, 3 red and incoming, 4 green and incoming, 5 blue and
    // outgoing; another number gives blue and incoming.
    const QColor colour = picture == 3 || picture == 2 ? QColor(0xC6, 0x28, 0x28)
                          : picture == 4               ? QColor(0x2E, 0x9D, 0x3A)
                                                       : QColor(0x1E, 0x6F, 0xB8);
    QIcon icon;
    for (int size : {16, 24, 32}) {
        QPixmap pixmap = canvas(size);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = size;
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(handset(s * 0.8));
        p.setPen(QPen(colour, s / 9.0, Qt::SolidLine, Qt::RoundCap));
        const QPointF outer(s * 0.92, s * 0.08);
        const QPointF inner(s * 0.58, s * 0.42);
        // Both directions use the same two points; swapping tip and tail turns the arrow round.
        const QPointF tip = outgoing ? outer : inner;
        const QPointF tail = outgoing ? inner : outer;
        p.drawLine(tail, tip);
        // The head's strokes run back from the tip along the axes. For outgoing at size 100, tail
        // minus tip is (-34, 34), so back is (-13.6, 13.6): one stroke goes left, the other down.
        const QPointF back = (tail - tip) / 2.5;
        p.drawLine(tip, tip + QPointF(back.x(), 0));
        p.drawLine(tip, tip + QPointF(0, back.y()));
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap exchangeLinkLostIcon(int size)
{
    return badge(size, QColor(0xEF, 0x6C, 0x00), Qt::white, true);
}

QIcon addContactIcon()
{
    QIcon icon;
    for (int size : {16, 20, 24, 32}) {
        QPixmap pixmap = canvas(size);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = size;
        // A contact card: head and shoulders.
        p.setPen(QPen(QColor(0x44, 0x55, 0x66), s / 16.0));
        p.setBrush(QColor(0xF4, 0xF8, 0xFC));
        p.drawRoundedRect(QRectF(s * 0.04, s * 0.14, s * 0.76, s * 0.66), s * 0.08, s * 0.08);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1E, 0x6F, 0xB8));
        p.drawEllipse(QRectF(s * 0.14, s * 0.24, s * 0.2, s * 0.2));
        // Angles are in sixteenths of a degree, so 180 * 16 is the upper half of the ellipse,
        // closed by a flat base.
        p.drawChord(QRectF(s * 0.08, s * 0.46, s * 0.32, s * 0.4), 0, 180 * 16);
        // The plus, green, in the lower right corner.
        p.setBrush(QColor(0x2E, 0x9D, 0x3A));
        p.drawEllipse(QRectF(s * 0.5, s * 0.5, s * 0.5, s * 0.5));
        p.setPen(QPen(Qt::white, qMax(1.5, s / 10.0), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.75, s * 0.6), QPointF(s * 0.75, s * 0.9));
        p.drawLine(QPointF(s * 0.6, s * 0.75), QPointF(s * 0.9, s * 0.75));
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap notePicture(const QString &caption)
{
    QFont font;
    // A size in pixels ties the text to the 18 high picture instead of the screen's font
    // resolution.
    font.setPixelSize(9);
    font.setBold(true);
    const int textWidth = QFontMetrics(font).horizontalAdvance(caption);
    // The sheet takes the first 18 units, the caption starts there and 4 are spare: a caption 20
    // wide gives 42 by 18, an empty one 22 by 18.
    const QSize size(18 + textWidth + 4, 18);
    QPixmap pixmap = canvas(size, screenRatio());
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A yellow sheet with a folded corner and ruled lines, the caption beside it.
    QPainterPath sheet;
    // Half coordinates put 1 wide lines on whole pixels at ratio 1, which keeps them crisp.
    sheet.moveTo(2.5, 1.5);
    sheet.lineTo(11.5, 1.5);
    sheet.lineTo(15.5, 5.5);
    sheet.lineTo(15.5, 16.5);
    sheet.lineTo(2.5, 16.5);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x8A, 0x7B, 0x3C), 1));
    p.setBrush(QColor(0xFD, 0xE6, 0x8A));
    p.drawPath(sheet);
    p.drawLine(QPointF(11.5, 1.5), QPointF(11.5, 5.5));
    p.drawLine(QPointF(11.5, 5.5), QPointF(15.5, 5.5));
    p.setPen(QPen(QColor(0xA8, 0x96, 0x4A), 1));
    for (qreal y : {8.5, 11.0, 13.5})
        p.drawLine(QPointF(4.5, y), QPointF(13.5, y));
    p.setFont(font);
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.drawText(QRectF(18, 0, textWidth + 4, 18), Qt::AlignLeft | Qt::AlignVCenter, caption);
    return pixmap;
}

QPixmap telephonePicture(int size, bool onDark)
{
    const QColor blue(0x1E, 0x6F, 0xB8);
    return onDark ? badge(size, QColor(0xF4, 0xF8, 0xFC), blue, false) : badge(size, blue, Qt::white, false);
}

QIcon closeIcon()
{
    QIcon icon;
    for (int size : {12, 16, 20, 24}) {
        QPixmap pixmap = canvas(size);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = size;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5F, 0x6B, 0x78));
        p.drawEllipse(QRectF(0, 0, s, s));
        p.setPen(QPen(Qt::white, qMax(1.5, s / 8.0), Qt::SolidLine, Qt::RoundCap));
        const qreal a = s * 0.32;
        const qreal b = s * 0.68;
        p.drawLine(QPointF(a, a), QPointF(b, b));
        p.drawLine(QPointF(a, b), QPointF(b, a));
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap pagerBackground(const QSize &size, qreal ratio)
{
    // A band height of 0 leaves out the header band.
    return card(size, ratio, 9, {QColor(0xFE, 0xF8, 0xDE), QColor(0xF6, 0xE7, 0xA8)}, QColor(0x8A, 0x7B, 0x3C), 0);
}

QPixmap popupBackground(const QSize &size, qreal ratio)
{
    return card(size, ratio, 14, {QColor(0xF4, 0xF8, 0xFC), QColor(0xE3, 0xEC, 0xF5)}, QColor(0x1A, 0x4E, 0x80), 44);
}

} // namespace Pictures
