#pragma once

class TOkno;

// Reminders and the calendar application in the main window: the "Terminarz"
// page and its reminder windows, the calendar key on the call panel, the options
// on the configuration page, the start after start-up and the close at the end.
namespace CalendarWiring {
void attach(TOkno &window);
} // namespace CalendarWiring
