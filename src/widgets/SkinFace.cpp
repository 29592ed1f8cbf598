#include "SkinFace.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Out of the shape: a colour no part of the face uses.
constexpr QRgb kTransparent = qRgb(255, 0, 255);
constexpr int kCornerRadius = 28;
constexpr int kSideCorner = 50;

} // namespace

QImage SkinFace::picture()
{
    QImage face(kWidth, kHeight, QImage::Format_RGB32);
    face.fill(kTransparent);
    QPainter painter(&face);
    // The outline stays hard: a blended edge would leave a pink fringe outside the shape.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A flat body: a printed text is erased with one colour.
    painter.setPen(QPen(QColor(104, 116, 134), 2));
    painter.setBrush(QColor(228, 233, 240));
    painter.drawRoundedRect(QRectF(1, 1, kWidth - 2, kHeight - 2), kCornerRadius, kCornerRadius);

    painter.setRenderHint(QPainter::Antialiasing, true);
    // The name band at the top and a groove that frames the keys' area.
    QLinearGradient band(0, 4, 0, 34);
    band.setColorAt(0, QColor(214, 225, 242));
    band.setColorAt(1, QColor(184, 200, 228));
    QPainterPath top;
    top.addRoundedRect(QRectF(8, 6, kWidth - 17, 30), 12, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawPath(top);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(9.5, 41.5, kWidth - 20, kHeight - 54), 14, 14);
    painter.setPen(QPen(QColor(120, 132, 150, 160), 1));
    painter.drawRoundedRect(QRectF(8.5, 40.5, kWidth - 20, kHeight - 54), 14, 14);
    // A row of speaker slots along the bottom edge.
    painter.setPen(QPen(QColor(150, 160, 176), 2, Qt::SolidLine, Qt::RoundCap));
    for (int slot = 0; slot < 9; ++slot) {
        const qreal x = kWidth / 2.0 - 48 + slot * 12;
        painter.drawLine(QPointF(x, kHeight - 9), QPointF(x + 6, kHeight - 9));
    }
    return face;
}

QRegion SkinFace::shape(const QImage &face, QSize size, int sideWidth)
{
    // The face's width; what lies beside it is the side panel's.
    QRegion region(QRect(0, 0, face.width(), qMax(size.height(), face.height())));
    const QImage rgb = face.convertToFormat(QImage::Format_RGB32);
    if (!rgb.isNull()) {
        const QRgb transparent = rgb.pixel(0, 0);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                if (line[x] != transparent)
                    continue;
                const int first = x;
                while (x + 1 < rgb.width() && line[x + 1] == transparent)
                    ++x;
                region -= QRegion(first, y, x - first + 1, 1);
            }
        }
    }
    if (sideWidth <= 0)
        return region & QRect(0, 0, face.width(), size.height());
    // The panel stands beside the face, its rounded rectangle reaching under the face's right corners.
    QPainterPath side;
    side.addRoundedRect(QRectF(face.width() - kSideCorner, 0, sideWidth + kSideCorner, face.height()),
                        kSideCorner / 2.0, kSideCorner / 2.0);
    const QRect window(0, 0, face.width() + sideWidth, size.height());
    return region.united(QRegion(side.toFillPolygon().toPolygon())) & window;
}

void SkinFace::printText(QImage &face, QPoint at, const QString &oldText, const QString &newText, bool bold, int points,
                         int dpi, const QColor &colour)
{
    if (face.isNull() || !face.rect().contains(kTextBackgroundPixel))
        return;
    QFont font(QStringLiteral("Verdana"));
    font.setBold(bold);
    font.setPointSize(qMax(1, qRound(points * 96.0 / qMax(1, dpi))));
    const QColor background = face.pixelColor(kTextBackgroundPixel);
    QPainter painter(&face);
    painter.setFont(font);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(background);
    // Drawn in the background colour on the background colour: the old text is gone.
    painter.setPen(background);
    painter.drawText(at, oldText);
    painter.setPen(colour);
    painter.drawText(at, newText);
    painter.setBackgroundMode(Qt::TransparentMode);
}
