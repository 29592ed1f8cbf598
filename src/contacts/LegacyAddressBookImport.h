#pragma once

#include <QString>
#include <QStringList>

class ContactBases;
class CtiLink;

// "Import książki teleadresowej z klienta 1.12.10": the previous client
// generation's address book (the Paradox table "klienci") becomes contacts of the
// user's own base, then the central base's list is read afresh. Each outcome is
// told in a message box.
class LegacyAddressBookImport
{
public:
    static inline const QString kTableFile = QStringLiteral("klienci.db");
    // The table has exactly these fields: work phone, name, street address, city,
    // postcode, note, and the number it is ordered by.
    static constexpr int kFieldCount = 7;

    // Where the table is looked for, in this order: the user's data folder (the
    // program's own folder is not writable on every system), then beside the program.
    static QStringList tableFolders();
    // The first of those holding the table (the name in any case of letters); the
    // data folder's path when none does.
    static QString locateTable();

    // The whole import from `tablePath`: the number of contacts inserted, or -1
    // when nothing was imported (not logged in, the table missing, damaged or of
    // the wrong shape).
    static int run(CtiLink &link, ContactBases &bases, const QString &tablePath);

    // The texts of the boxes.
    static QString notLoggedInText();
    static QString openFailureText();
    static QString wrongFieldCountText();
    static QString importedText(int count);
};
