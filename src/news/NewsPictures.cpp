/*
 * Draws the news window's side panel and ruled sheet with plain painter calls, scaled from or
 * placed in the rectangle given. The two public methods save and restore the painter, so the pens,
 * brushes and antialiasing set on the way do not leak into later drawing.
 */
#include "NewsPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kBandTop(0x1f, 0x4e, 0x79);
const QColor kBandBottom(0x2e, 0x75, 0xb6);
const QColor kPaper(0xfa, 0xfa, 0xf5);
const QColor kInk(0x40, 0x40, 0x40);
const QColor kRule(0xd8, 0xe4, 0xf0);
// Under each row of the news dialog's labels.
constexpr int kFirstRule = 52;
// Must equal the label step in CQuorixNewsDlg.cpp. Label k ends at y = 48 + 40k and its rule lies
// at 52 + 40k, four pixels lower.
constexpr int kRuleSpacing = 40;

} // namespace

void NewsPictures::paintSide(QPainter &painter, const QRect &area)
{
    painter.save();
    QLinearGradient band(area.topLeft(), area.bottomLeft());
    band.setColorAt(0, kBandTop);
    band.setColorAt(1, kBandBottom);
    painter.fillRect(area, band);
    const int side = area.width() * 3 / 5;
    // For the 140 by 340 panel the sheet is 84 wide and 105 high, with its top left at (27, 85).
    const QRect sheet(area.center().x() - side / 2, area.top() + area.height() / 4, side, side * 5 / 4);
    paintNewspaper(painter, sheet);
    painter.restore();
}

// Changes the painter's state without restoring it; paintSide() does that.
void NewsPictures::paintNewspaper(QPainter &painter, const QRect &sheet)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The folded corner: the sheet's top right cut off and turned down.
    const int fold = sheet.width() / 5;
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(kPaper);
    painter.drawPath(outline);
    painter.drawLine(sheet.right() - fold, sheet.top(), sheet.right() - fold, sheet.top() + fold);
    painter.drawLine(sheet.right() - fold, sheet.top() + fold, sheet.right(), sheet.top() + fold);

    // A headline bar, a picture box and the columns' lines.
    const int margin = sheet.width() / 8;
    const QRect inner = sheet.adjusted(margin, margin, -margin, -margin);
    painter.fillRect(QRect(inner.left(), inner.top(), inner.width() - fold, margin), kInk);
    const QRect photo(inner.left(), inner.top() + 2 * margin, inner.width() / 2 - 2, inner.height() / 3);
    painter.fillRect(photo, kBandBottom);
    painter.setPen(QPen(kInk, 1));
    // The added 2 keeps the step above zero on a tiny sheet, where margin is 0 and the loop would
    // not end. For the 84 pixel sheet the step is 7.
    for (int y = photo.top(); y < inner.bottom(); y += margin / 2 + 2) {
        // Beside the picture box a line starts to its right; below it, lines take the full width.
        const int left = y <= photo.bottom() ? photo.right() + 4 : inner.left();
        painter.drawLine(left, y, inner.right(), y);
    }
}

void NewsPictures::paintBackground(QPainter &painter, const QRect &area)
{
    painter.save();
    painter.fillRect(area, Qt::white);
    painter.setPen(QPen(kRule, 1));
    for (int y = area.top() + kFirstRule; y < area.bottom(); y += kRuleSpacing)
        painter.drawLine(area.left(), y, area.right(), y);
    painter.restore();
}
