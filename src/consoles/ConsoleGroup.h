#pragma once

#include "ConsolePhone.h"

#include <QString>

#include <vector>

// A named page of the operator console: its grid's size in pixels and its tiles
// in the order they were added. Tiles sit on cells of 150 x 50 pixels.
struct ConsoleGroup
{
    static constexpr int kCellWidth = 150;
    static constexpr int kCellHeight = 50;
    static constexpr int kDefaultWidth = 450;
    static constexpr int kDefaultHeight = 200;
    static constexpr int kMaxPhones = 64;

    QString name;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    ConsolePhonesVector phones;

    int columns() const { return width / kCellWidth; }
    int rows() const { return height / kCellHeight; }
};

using ConsoleGroupsVector = std::vector<ConsoleGroup>;
