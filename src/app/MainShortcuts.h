#pragma once

class TOkno;

// The main window's keys: Alt with a letter opens a page of the settings area,
// Alt+Z opens or closes the area, Alt+O the own description, F1 the help. Alt
// with Ctrl or Shift is left alone.
class MainShortcuts
{
public:
    static void attach(TOkno &window);
};
