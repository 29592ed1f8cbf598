#pragma once

#include "SettingKey.h"

namespace Keys {

// Fetch the vendor's news at start-up and show them when there is something new.
inline constexpr BoolKey PokazywaniePowiadomien{"PokazywaniePowiadomien", true};

} // namespace Keys
