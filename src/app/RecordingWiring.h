#pragma once

class TOkno;

// The recorder of the main window: its "Nagrania" page (a tab the window keeps
// hidden, after "Poczta głos."), its group on the configuration page, the
// one-second clock and the end of the program.
namespace RecordingWiring {
void attach(TOkno &window);
} // namespace RecordingWiring
