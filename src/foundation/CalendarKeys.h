#pragma once

#include "SettingKey.h"

// The reminders' and the calendar application's settings.
namespace Keys {

// Start the calendar application with the client.
inline constexpr BoolKey CalendarAutoStart{"CalendarAutoStart", false};
// The calendar service's port, kept as text; the client opens no connection on it.
inline constexpr TextKey PortTcpCal{"port_tcp_cal", "1005"};

} // namespace Keys
