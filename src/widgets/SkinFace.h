#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>

class QString;

// The main window's face in the skinned look: a picture of 445 × 389 pixels
// whose top-left colour is left out of the window's shape, drawn in code for
// this program.
class SkinFace
{
public:
    static constexpr int kWidth = 445;
    static constexpr int kHeight = 389;
    // The pixel whose colour erases a printed text, and the one the extension bar takes.
    static constexpr QPoint kTextBackgroundPixel{130, 150};
    static constexpr QPoint kExtensionBarPixel{280, 370};

    // The face itself, in 24-bit colour.
    static QImage picture();

    // The window's shape: the rectangle of `size` without the runs of the
    // transparent colour; with a side panel of `sideWidth` (0: none) a rounded
    // rectangle over it joins the face on the right.
    static QRegion shape(const QImage &face, QSize size, int sideWidth);

    // Replaces a text printed on the face at `at`: the old one is drawn over in
    // the face's background colour, then the new one in `colour`. The size is
    // in points at 96 pixels per inch, scaled by the screen's `dpi`.
    static void printText(QImage &face, QPoint at, const QString &oldText, const QString &newText, bool bold,
                          int points, int dpi, const QColor &colour);
};
