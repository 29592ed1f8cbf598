#pragma once

#include "ConsoleGroup.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>

// What the operator console's model and its tiles ask of the console window.
// The tiles report their mouse gestures (points in the tile's own coordinates);
// the model hands over groups, states, the tile colour and the window's place.
class ITFormConsole
{
public:
    virtual ~ITFormConsole() = default;

    // 1-5: a tile's gestures, the tile named by its number.
    virtual void tileDragBegin(const QString &number, Qt::MouseButton button, QPoint at) = 0;
    virtual void tileDragMove(const QString &number, Qt::MouseButtons buttons, QPoint at) = 0;
    virtual void tileDragEnd(const QString &number, Qt::MouseButton button, QPoint at) = 0;
    virtual void tileClick(const QString &number) = 0;
    virtual void tileDoubleClick(const QString &number) = 0;
    // 6: the first free cell of the grid shown, in row-major order.
    virtual bool findFreeCell(int &left, int &top) = 0;
    // 7: the groups and the current one (-1: none): tree, caption, grid size, tiles.
    virtual void showGroups(const ConsoleGroupsVector &groups, int current) = 0;
    // 8: the current group's telephones changed (states, owners, presence).
    virtual void updateStates(const ConsolePhonesVector &phones) = 0;
    // 9: the idle tiles' colour (0xRRGGBB).
    virtual void setTileColour(quint32 rgb) = 0;
    // 10: the window's place and the groups panel.
    virtual void setPosition(int left, int top, int groupsWidth, bool groupsVisible) = 0;
    // 11, 12.
    virtual void showWindow(bool bringToFront) = 0;
    virtual void hideWindow() = 0;
};
