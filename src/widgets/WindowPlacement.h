#pragma once

#include <QPoint>
#include <QRect>

class RegistryToolbox;

// Where the main window stands between runs: "PozycjaX" and "PozycjaY", each
// checked against the screen with the window's reference width (the face's
// width in the skinned look, the client width in the plain one).
class WindowPlacement
{
public:
    static constexpr int kDefaultTop = 30;

    // Writes what lies on the screen: X only when the whole reference width fits, Y when on the screen.
    static void store(RegistryToolbox &store, QPoint topLeft, int referenceWidth, QSize screen);
    // Reads the stored place; a value off the screen becomes 0. Without one, the
    // window is centred with its top at 30 and both values are written.
    static QPoint restore(RegistryToolbox &store, int referenceWidth, QSize screen);
    // The area a dragged window may cover: its right edge may overhang by what
    // the shape leaves out (`width` is the width that must stay on the screen).
    static QRect dragArea(const QRect &screen, int windowWidth, int width);
    // The top-left corner of a window of `size` centred on `centre` and kept inside `area`.
    static QPoint centredInside(QSize size, QPoint centre, const QRect &area);
};
