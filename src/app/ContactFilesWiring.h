#pragma once

class TOkno;

// The own base's contact files: the tab's "Eksportuj" opens the export window on
// the own list, "Importuj" the import window (only with the login's database).
class ContactFilesWiring
{
public:
    static void attach(TOkno &window);
};
