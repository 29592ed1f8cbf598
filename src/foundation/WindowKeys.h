#pragma once

#include "SettingKey.h"

// The main window's own settings: its hiding, its place, its look and its pages.
namespace Keys {

// Seconds, kept as text; below 3 they are refused.
inline constexpr TextKey CzasWys{"Czas_wys", "15"};
inline constexpr TextKey CzasWysNot{"Czas_wys_not", "15"};
inline constexpr BoolKey StartAtTray{"StartAtTray", false};
inline constexpr IntKey Kolory{"Kolory", 0};
inline constexpr IntKey Zakladka{"Zakladka", 0};
// The speed-dial buttons' side panel: shown, and one (0) or two (1) columns.
inline constexpr BoolKey RightKonsoleVisible{"RightKonsoleVisible", false};
inline constexpr IntKey RightKonsoleState{"RightKonsoleState", 0};

} // namespace Keys
