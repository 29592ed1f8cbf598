#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// The delimited text file of the own contact base, shared by the export and the
// import: code page 1250, lines ended by CR LF, a header line of field names and
// one line per contact, every name and value followed by the separator. There is
// no quoting: the export blanks the separator inside values, the import blanks
// apostrophes and double quotes.
class ContactFileFormat
{
public:
    // What a file column fills. Group … Postcode are the list's columns
    // (ContactBase::Column) and the field chooser's entries 1 … 13.
    enum Field {
        None,
        Group,
        Company,
        JobPosition,
        Name,
        FirstName,
        Phone,
        Home,
        Mobile,
        Mail,
        Www,
        Address,
        City,
        Postcode,
        Note,
        FieldCount
    };

    static constexpr int kMaxColumns = 16;
    // A column's value and a header name.
    static constexpr qsizetype kMaxColumnLength = 255;
    static constexpr qsizetype kMaxFieldLength = 127;
    static constexpr qsizetype kMaxGroupLength = 63;
    static constexpr qsizetype kMaxPostcodeLength = 63;
    static constexpr qsizetype kMaxNoteLength = 255;
    // A larger file is refused before it is read: 100,000 contacts take about 15 MB.
    static constexpr qint64 kMaxFileSize = qint64(128) << 20;
    static constexpr char16_t kDefaultSeparator = u';';

    // The field a column of the file fills, per column; None: not imported.
    using ColumnFields = std::array<Field, kMaxColumns>;

    // The names the file uses: "Grupa" … "Kod", "Notatka"; empty for None.
    static QString fieldName(Field field);
    // The chooser's entries: an empty one, then "Grupa" … "Kod", as the user reads them.
    static QStringList chooserEntries();
    // The field a header name fills: a list caption (in Polish or as translated),
    // "Ulica" (the address) or "Notatka"; None for any other name.
    static Field fieldOf(QStringView headerName);
    // The longest value a field takes.
    static qsizetype limitOf(Field field);

    // Whether a character survives cleaning: printable ASCII or a Polish letter.
    static bool isPrintable(QChar c);
    // The export's cleaning: every other character, and the separator, becomes a blank.
    static QString clean(QStringView value, QChar separator);
    // The import's cleaning for a field: as the export's, apostrophes and double
    // quotes become blanks too; telephone numbers keep only 0-9 * # p; "(null)"
    // empties an address, city, postcode or note; the result is trimmed.
    static QString cleanImported(Field field, QStringView value, QChar separator);

private:
    static bool isPhone(Field field) { return field == Phone || field == Home || field == Mobile; }
};
