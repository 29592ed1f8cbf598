#pragma once

#include <QString>

// A named value of the settings store with its default. A boolean is kept as the
// integer 0 or 1, as the registry keeps it.
template <typename T>
struct SettingKey
{
    const char *name;
    T fallback;

    QString key() const { return QString::fromLatin1(name); }
};

using BoolKey = SettingKey<bool>;
using IntKey = SettingKey<int>;
// A text's default is a literal; a default that depends on the machine (a screen
// position, a file beside the program) is given where the value is read.
using TextKey = SettingKey<const char *>;
