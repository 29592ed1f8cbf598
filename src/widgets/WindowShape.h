#pragma once

#include <QRegion>

#include <functional>

class QImage;
class QMetaObject;
class QSize;

// The outline of a shaped window: every pixel of its background picture except
// those of the transparent colour, which is the picture's top-left pixel. Worked
// out once per window class, since all windows of a class share the picture.
class WindowShape
{
public:
    static QRegion of(const QImage &background);
    static QRegion forClass(const QMetaObject &windowClass, const std::function<QImage()> &background);
    // A rectangle of that size with rounded corners, each an ellipse's quarter of the corner's size.
    static QRegion rounded(const QSize &size, const QSize &corner);
};
