/*
 * Builds window regions from a picture's colour mask or from a rounded outline.
 */
#include "WindowShape.h"

#include <QBitmap>
#include <QHash>
#include <QImage>
#include <QMetaObject>
#include <QPainterPath>

QRegion WindowShape::of(const QImage &background)
{
    // A null image has no corner pixel to read.
    if (background.isNull())
        return QRegion();
    // As a bitmap, this mask leaves the pixels of the transparent colour out of the region.
    const QImage mask = background.createMaskFromColor(background.pixel(0, 0), Qt::MaskInColor);
    return QRegion(QBitmap::fromImage(mask));
}

QRegion WindowShape::forClass(const QMetaObject &windowClass, const std::function<QImage()> &background)
{
    // Keyed by the meta-object's address; `background` is called only on a class's first request,
    // so a later picture has no effect.
    static QHash<const QMetaObject *, QRegion> shapes;
    auto found = shapes.constFind(&windowClass);
    if (found == shapes.constEnd())
        found = shapes.insert(&windowClass, of(background()));
    return *found;
}

QRegion WindowShape::rounded(const QSize &size, const QSize &corner)
{
    QPainterPath path;
    // Radii are half the corner's size: 20 by 10 gives 10 and 5.
    path.addRoundedRect(QRectF(QPointF(0, 0), size), corner.width() / 2.0, corner.height() / 2.0);
    return QRegion(path.toFillPolygon().toPolygon());
}
