#pragma once

class TOkno;

// The operator console of the main window: its window over the client's model,
// the "Konsola" check box and tile colour on the configuration page and the tray
// item, both offered while the exchange allows automatic dialling, and the
// owner's message window.
namespace ConsoleWiring {
void attach(TOkno &window);
} // namespace ConsoleWiring
