/*
 * Keeps the naming, length and cleaning rules of the contact text file. kNames, indexed by Field,
 * ties the names together: it yields the file's names and, translated, the chooser's entries, and
 * fieldOf() searches it in the other direction. cleanImported() starts from clean() and adds steps
 * that depend on the field.
 */
#include "ContactFileFormat.h"

#include <QCoreApplication>

namespace {

// The own list's captions ("TOkno" is their translation context), then the note.
constexpr const char *kNames[ContactFileFormat::FieldCount] = {
    "",
    QT_TRANSLATE_NOOP("TOkno", "Grupa"),
    QT_TRANSLATE_NOOP("TOkno", "Firma"),
    QT_TRANSLATE_NOOP("TOkno", "Stanowisko"),
    QT_TRANSLATE_NOOP("TOkno", "Nazwisko"),
    QT_TRANSLATE_NOOP("TOkno", "Imię"),
    QT_TRANSLATE_NOOP("TOkno", "Tel. praca"),
    QT_TRANSLATE_NOOP("TOkno", "Tel. dom."),
    QT_TRANSLATE_NOOP("TOkno", "Tel. kom."),
    QT_TRANSLATE_NOOP("TOkno", "E-mail"),
    QT_TRANSLATE_NOOP("TOkno", "www"),
    QT_TRANSLATE_NOOP("TOkno", "Adres"),
    QT_TRANSLATE_NOOP("TOkno", "Miasto"),
    QT_TRANSLATE_NOOP("TOkno", "Kod"),
    "Notatka",
};

const QString kPolishLetters = QStringLiteral("ąćęłńóśżźĄĆĘŁŃÓŚŻŹ");

// Only a lower-case p counts.
bool isPhoneCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'*' || c == u'#' || c == u'p';
}

} // namespace

QString ContactFileFormat::fieldName(Field field)
{
    // Guards the array index below.
    if (field <= None || field >= FieldCount)
        return {};
    return QString::fromUtf8(kNames[field]);
}

QStringList ContactFileFormat::chooserEntries()
{
    QStringList entries{QString()};
    // Stops at Postcode, so Note is not offered.
    for (int field = Group; field <= Postcode; ++field)
        entries.append(QCoreApplication::translate("TOkno", kNames[field]));
    return entries;
}

ContactFileFormat::Field ContactFileFormat::fieldOf(QStringView headerName)
{
    const QStringView name = headerName.trimmed();
    if (name.isEmpty())
        return None;
    // An extra name for Address that kNames does not hold, hence the separate test.
    if (name == u"Ulica")
        return Address;
    for (int field = Group; field < FieldCount; ++field) {
        // The comparison is exact and case-sensitive: "grupa" does not match "Grupa".
        if (name == QString::fromUtf8(kNames[field]) || name == QCoreApplication::translate("TOkno", kNames[field]))
            return Field(field);
    }
    return None;
}

qsizetype ContactFileFormat::limitOf(Field field)
{
    switch (field) {
    case Group: return kMaxGroupLength;
    case Postcode: return kMaxPostcodeLength;
    case Note: return kMaxNoteLength;
    default: return kMaxFieldLength;
    }
}

// Tabs and line breaks lie below 0x20 and so fail, which keeps a cleaned value on one line.
bool ContactFileFormat::isPrintable(QChar c)
{
    return (c.unicode() >= 0x20 && c.unicode() <= 0x7E) || kPolishLetters.contains(c);
}

QString ContactFileFormat::clean(QStringView value, QChar separator)
{
    // May start uninitialized because the loop writes every position; the length never changes.
    QString cleaned(value.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        cleaned[i] = (c == separator || !isPrintable(c)) ? QChar(u' ') : c;
    }
    return cleaned;
}

QString ContactFileFormat::cleanImported(Field field, QStringView value, QChar separator)
{
    QString cleaned = clean(value, separator);
    cleaned.replace(u'\'', u' ');
    cleaned.replace(u'"', u' ');
    if (isPhone(field)) {
        // Blanks go too, so no trimming is needed: "+48 12p3" becomes "4812p3".
        cleaned.removeIf([](QChar c) { return !isPhoneCharacter(c); });
        return cleaned;
    }
    cleaned = cleaned.trimmed();
    // Compared after quotes are blanked and the ends trimmed, so a quoted "(null)" is emptied as
    // well. In other fields, such as Company, the text stays.
    const bool nullable = field == Address || field == City || field == Postcode || field == Note;
    if (nullable && cleaned == u"(null)")
        cleaned.clear();
    return cleaned;
}
