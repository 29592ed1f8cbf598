#pragma once

class QGroupBox;
class TOkno;

// The settings page's group "Import książki teleadresowej z klienta 1.12.10": its
// "Importuj" imports the previous client generation's address book into the own
// contact base.
class LegacyImportWiring
{
public:
    static void attach(TOkno &window);
    // The group, with its button named "LegacyImportButton".
    static QGroupBox *build(TOkno &window);
};
