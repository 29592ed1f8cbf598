#pragma once

#include <QRect>

class QPainter;

// The news dialog's two pictures, drawn rather than shipped as files.
class NewsPictures
{
public:
    // The left panel: a coloured band with a folded newspaper.
    static void paintSide(QPainter &painter, const QRect &area);
    // The right area's background: a light sheet with faint ruled lines.
    static void paintBackground(QPainter &painter, const QRect &area);

private:
    static void paintNewspaper(QPainter &painter, const QRect &sheet);
};
