/*
 * Copies the contacts of a Paradox table into the database under the logged-in user's id. run()
 * first checks the login and the table's shape, then holds all the records in memory, inserts them
 * in one transaction and finally reloads both contact bases. The path it takes can come from
 * locateTable(), which searches the folders of tableFolders(). Failures before the transaction end
 * in a box and -1.
 */
#include "LegacyAddressBookImport.h"

#include "ContactBases.h"
#include "ParadoxAddressBook.h"

#include "db/ServiceContactsDB.h"
#include "db/SqlQuote.h"
#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"
#include "link/CtiLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <vector>

namespace {

// The boxes belong to the main window's settings page: its translation context.
QString okno(const char *text)
{
    // The context given here must equal the one in the QT_TRANSLATE_NOOP marks below, or the
    // lookup finds no translation and returns the Polish source text.
    return QCoreApplication::translate("TOkno", text);
}

// The table's name in the folder, in any case of letters; empty when it is not there.
QString tableIn(const QString &folder)
{
    // Listing the folder and comparing names finds "KLIENCI.DB" on a case-sensitive file system
    // too. A folder that does not exist lists nothing and so counts as not holding the table.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files);
    for (const QFileInfo &entry : entries)
        if (entry.fileName().compare(LegacyAddressBookImport::kTableFile, Qt::CaseInsensitive) == 0)
            return entry.filePath();
    return {};
}

} // namespace

// The order matters twice: it is the search order, and locateTable() uses the first entry as its
// fallback. When the system names no data location, the program's folder becomes that first entry.
QStringList LegacyAddressBookImport::tableFolders()
{
    QStringList folders;
    // The program's data folder, as the recordings' ("~/.local/share/ostrel").
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty())
        folders.append(data + QStringLiteral("/ostrel"));
    folders.append(QCoreApplication::applicationDirPath());
    return folders;
}

QString LegacyAddressBookImport::locateTable()
{
    const QStringList folders = tableFolders();
    for (const QString &folder : folders) {
        QString found = tableIn(folder);
        if (!found.isEmpty())
            return found;
    }
    // Nothing was found, so this path names a file that was not there; run() then fails to open it
    // and shows the explanation.
    return QDir(folders.value(0)).filePath(kTableFile);
}

QString LegacyAddressBookImport::notLoggedInText()
{
    return okno(QT_TRANSLATE_NOOP("TOkno", "Nie jesteś zalogowany na serwerze"));
}

// Each piece is a translation key of its own, so changing its wording or line break detaches it
// from its translation.
QString LegacyAddressBookImport::openFailureText()
{
    return okno(QT_TRANSLATE_NOOP("TOkno", "Błąd przy próbie otwarcia bazy BDE.\n")) +
           okno(QT_TRANSLATE_NOOP("TOkno", "Być może na tym komputerze nigdy nie była zainstalowana poprzednia "
                                           "wersja klienta, która korzystała z tego silnika baz danych.\n")) +
           okno(QT_TRANSLATE_NOOP("TOkno", "Jeżeli była zainstalowana i jej książka teleadresowa ma zostać "
                                           "zaimportowana, sprawdź:\n")) +
           okno(QT_TRANSLATE_NOOP("TOkno", "- czy silnik BDE nie został odinstalowany,\n")) +
           okno(QT_TRANSLATE_NOOP("TOkno", "- czy pliki 'klienci.*' znajdują się w katalogu serwera (czy serwer nie "
                                           "został zainstalowany do innego katalogu niż starsza wersja)"));
}

QString LegacyAddressBookImport::wrongFieldCountText()
{
    return okno(QT_TRANSLATE_NOOP("TOkno", "Liczba kolumn w bazie 'klienci' jest nieprawidłowa.\n")) +
           okno(QT_TRANSLATE_NOOP("TOkno", "Dane z bazy nie zostały zaimportowane"));
}

// The spaces around the number belong to the literals: 12 gives "Zaimportowano 12 kontaktów".
QString LegacyAddressBookImport::importedText(int count)
{
    return okno(QT_TRANSLATE_NOOP("TOkno", "Zaimportowano ")) + QString::number(count) +
           okno(QT_TRANSLATE_NOOP("TOkno", " kontaktów"));
}

// A result of 0 differs from -1: the table was read, but the transaction did not start, no insert
// succeeded or the commit failed. The closing box is shown in that case as well, with the count 0.
int LegacyAddressBookImport::run(CtiLink &link, ContactBases &bases, const QString &tablePath)
{
    using Icon = MessageBoxService::Icon;
    if (!isLoggedInState(link.state())) {
        MessageBoxService::ask(okno(QT_TRANSLATE_NOOP("TOkno", "Ostrel")), notLoggedInText(), Icon::Warning);
        return -1;
    }
    // The whole table is read before anything is inserted: a table damaged half
    // way imports nothing.
    ParadoxAddressBook table;
    std::vector<QStringList> records;
    if (!table.open(tablePath)) {
        logInfo("Import książki teleadresowej: %s", table.error());
        MessageBoxService::ask(okno(QT_TRANSLATE_NOOP("TOkno", "Serwer CTI")), openFailureText(), Icon::Warning);
        return -1;
    }
    // The values are taken by position below, so a table of another shape would put them into the
    // wrong contact fields. The seventh field is required but not inserted.
    if (table.fieldCount() != kFieldCount) {
        logInfo("Import książki teleadresowej: %d kolumn w %s", table.fieldCount(), tablePath);
        MessageBoxService::ask(okno(QT_TRANSLATE_NOOP("TOkno", "Serwer CTI")), wrongFieldCountText(), Icon::Warning);
        return -1;
    }
    if (!table.readRecords(records)) {
        logInfo("Import książki teleadresowej: %s", table.error());
        MessageBoxService::ask(okno(QT_TRANSLATE_NOOP("TOkno", "Serwer CTI")), openFailureText(), Icon::Warning);
        return -1;
    }
    // The records are copies of the table's values, so the file can be released before the
    // database work begins.
    table.close();

    int imported = 0;
    ServiceContactsDB db(link.database());
    // One object serves all the inserts: owner and group are set once, while the six contact
    // fields are overwritten for each record so that nothing carries over from the one before.
    db.ownerId = link.ownUserId();
    db.groupId = QStringLiteral("0");
    if (db.StartTransaction(false) == 0) {
        for (const QStringList &record : records) {
            db.phone = SqlQuote(record.value(0));
            db.name = SqlQuote(record.value(1));
            db.address = SqlQuote(record.value(2));
            db.city = SqlQuote(record.value(3));
            db.postcode = SqlQuote(record.value(4));
            db.note = SqlQuote(record.value(5));
            // 0 means success. A refused record is left out of the count and the loop goes on: 3
            // refusals among 100 records give 97, provided the commit succeeds.
            if (db.InsertDataInTransaction() == 0)
                ++imported;
        }
        // Without a commit the inserts do not last, so the count is reset before it is logged and
        // shown.
        if (db.Commit() != 0)
            imported = 0;
    }
    logInfo("Import książki teleadresowej: %d z %d rekordów z %s", imported, int(records.size()), tablePath);

    // Both reloads run whatever the count is.
    bases.reload(bases.central());
    // The new contacts are the own base's: its list shows them at once.
    bases.reload(bases.own());
    MessageBoxService::ask(okno(QT_TRANSLATE_NOOP("TOkno", "Ostrel")), importedText(imported), Icon::Information);
    return imported;
}
