#pragma once

class TOkno;

// The vendor's news in the main window: a run of the news library on its own
// thread at the end of start-up (when "PokazywaniePowiadomien" is set) and from
// the about page's news button, which stays disabled while a run goes on; the
// tray's "Zamknij" waits for it meanwhile.
namespace NewsWiring {
void attach(TOkno &window);
} // namespace NewsWiring
