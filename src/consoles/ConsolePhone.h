#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

// One tile of the operator console: a telephone, its state, and what is known
// of its owner. A value, copied freely.
struct ConsolePhone
{
    enum State : std::uint8_t { OnHook = 0, Ringing = 1, OffHook = 2 };
    static QString noOwner() { return QStringLiteral("999999999999"); }
    static QString unknownName() { return QCoreApplication::translate("TFormConsole", "[nieznany]"); }

    std::uint8_t state = OnHook;
    bool online = false;
    QString userId = noOwner();
    QString number;
    QString name = unknownName();
    QString status;
    // The tile's top and left edge on the grid, in pixels.
    int TY = 0;
    int TX = 0;
};

using ConsolePhonesVector = std::vector<ConsolePhone>;
