/*
 * Reads and writes a fixed set of reminder slots as text, seven fields to a slot, with dates and
 * times in the form of a locale. format() writes the slots and save() puts the result on disk;
 * load() passes the file's bytes to parse(), which decodes them and fills the slots in order until
 * one is incomplete. Writing uses one form per locale, while reading tries that form first and
 * then a list of others, so files from another locale or edited by hand can still be read.
 */
#include "ReminderFile.h"

#include "foundation/Cp1250.h"
#include "foundation/LogInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {

// Closes each field, the note included, rather than standing between fields, so a written line
// ends with "&" and a line break.
constexpr char kSeparator = '&';
// What an unused slot holds: the zero date and time of the file's first writer.
const QDate kZeroDate(1899, 12, 30);

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

bool dayFirst(const QLocale &locale)
{
    // "dd.MM.yyyy" puts the day first; "M/d/yy" and "yyyy-MM-dd" do not.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    return format.indexOf(QLatin1Char('d')) < format.indexOf(QLatin1Char('M'));
}

// A two-digit year is taken as one of this century.
QDate widenYear(const QDate &date, const QString &format)
{
    // Qt reads a two-digit year as 19xx, so "24" arrives as 1924 and leaves as 2024. A four-digit
    // year is left as it was typed.
    if (!date.isValid() || format.contains(QLatin1String("yyyy")))
        return date;
    return date.addYears(2000 - 1900);
}

QDate firstDate(const QString &text, const QStringList &formats)
{
    // The first format that fits wins, so the order of the list decides how an ambiguous date is
    // read.
    for (const QString &format : formats) {
        const QDate date = widenYear(QDate::fromString(text, format), format);
        if (date.isValid())
            return date;
    }
    return {};
}

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoding takes place on assignment to the QString; hasError() tells something only after
    // that.
    QString text = utf8(bytes);
    // A file written on Windows is in its code page.
    return utf8.hasError() ? Cp1250::decode(bytes) : text;
}

// Reads the fields of a text one "&" at a time.
class FieldReader
{
public:
    explicit FieldReader(const QString &text)
        : m_text(text)
    {
    }

    bool next(QString &field)
    {
        // Without a further separator neither the position nor the field changes, so rest() can
        // still return the unfinished field.
        const qsizetype end = m_text.indexOf(QLatin1Char(kSeparator), m_at);
        if (end < 0)
            return false;
        field = m_text.mid(m_at, end - m_at);
        m_at = end + 1;
        return true;
    }

    // The rest of the text, to its end.
    QString rest() const { return m_text.mid(m_at); }

    void skipLineEnd()
    {
        if (m_text.mid(m_at, 2) == QLatin1String("\r\n"))
            m_at += 2;
        else if (m_at < m_text.size() && (m_text.at(m_at) == u'\n' || m_text.at(m_at) == u'\r'))
            ++m_at;
    }

private:
    // Only a reference: the text must outlive the reader.
    const QString &m_text;
    qsizetype m_at = 0;
};

// Some locales put a no-break space before "AM"/"PM"; a hand-edited file has a plain one.
QString plainSpaces(QString text)
{
    return text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0x00A0), QLatin1Char(' '));
}

int integer(const QString &field)
{
    // An unreadable or overflowing number counts as 0, which for a flag means off.
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// The six fields before the note; false when a separator is missing.
bool readHead(FieldReader &fields, Reminder &slot, const QLocale &locale)
{
    QString date, time, days, weekly, dated, enabled;
    // All six fields are fetched before the slot is touched, so a false result leaves it
    // unchanged.
    if (!fields.next(date) || !fields.next(time) || !fields.next(days) || !fields.next(weekly) || !fields.next(dated) ||
        !fields.next(enabled))
        return false;
    slot.date = ReminderFile::readDate(date, locale);
    // A bad date or time is logged but does not reject the slot; the rest of its fields are still
    // used.
    if (!slot.date.isValid())
        logInfo("(2) TryStrToDate %s ERROR", date);
    slot.time = ReminderFile::readTime(time, locale);
    if (!slot.time.isValid())
        logInfo("(3) TryStrToTime %s ERROR", time);
    // Only the low eight bits are kept. In use on Monday and Wednesday is 128 + 64 + 16 = 208; a
    // stray 300 becomes 44, which has bit 7 clear and so is not in use.
    slot.daysByte = std::uint8_t(integer(days) & 0xFF);
    slot.weekly = integer(weekly) != 0;
    slot.dated = integer(dated) != 0;
    slot.enabled = integer(enabled) != 0;
    return true;
}

} // namespace

QString ReminderFile::userPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/ostrel/terminarz.txt");
}

QString ReminderFile::besideProgramPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/terminarz.txt");
}

QString ReminderFile::dateFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The written year has four digits, so the century is not lost: "dd.MM.yy" becomes
    // "dd.MM.yyyy". The check keeps a format that already has "yyyy" from being doubled.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString ReminderFile::timeFormat(const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // The "t" stands for the time zone, which a reminder does not have; removing it can leave a
    // double space or one at the end.
    format.remove(QLatin1Char('t')).replace(QLatin1String("  "), QLatin1String(" "));
    format = format.trimmed();
    const qsizetype minutes = format.indexOf(QLatin1String("mm"));
    // Seconds follow the minutes with the separator that stands before them: "HH:mm" gives
    // "HH:mm:ss", "h:mm AP" gives "h:mm:ss AP". The position must be above 0 for that separator to
    // exist.
    if (!format.contains(QLatin1String("ss")) && minutes > 0)
        format.insert(minutes + 2, format.at(minutes - 1) + QStringLiteral("ss"));
    return format;
}

QDate ReminderFile::readDate(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    // The form that format() writes comes first, so a file read under the locale it was written in
    // is not left to the guesses below.
    QDate date = QDate::fromString(trimmed, dateFormat(locale));
    if (date.isValid())
        return date;
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    date = widenYear(QDate::fromString(trimmed, shortFormat), shortFormat);
    if (date.isValid())
        return date;
    // The locale settles the order of day and month: "05/06/2024" is 5 June where the day comes
    // first and 6 May elsewhere. The other order is still tried, so "25/06/2024" is read in both
    // cases.
    const QStringList slashes = dayFirst(locale) ? QStringList{QStringLiteral("d/M/yyyy"), QStringLiteral("M/d/yyyy"),
                                                               QStringLiteral("d/M/yy"), QStringLiteral("M/d/yy")}
                                                 : QStringList{QStringLiteral("M/d/yyyy"), QStringLiteral("d/M/yyyy"),
                                                               QStringLiteral("M/d/yy"), QStringLiteral("d/M/yy")};
    return firstDate(trimmed,
                     QStringList{QStringLiteral("yyyy-M-d"), QStringLiteral("d.M.yyyy"), QStringLiteral("d-M-yyyy"),
                                 QStringLiteral("yyyy.M.d"), QStringLiteral("yyyy/M/d"), QStringLiteral("d.M.yy"),
                                 QStringLiteral("d MMM yyyy")} +
                         slashes);
}

QTime ReminderFile::readTime(const QString &text, const QLocale &locale)
{
    const QString trimmed = plainSpaces(text).trimmed();
    // The spaces are levelled in the text and in the locale's formats alike, otherwise the two
    // would not match.
    const QStringList formats{plainSpaces(timeFormat(locale)), plainSpaces(locale.timeFormat(QLocale::ShortFormat)),
                              QStringLiteral("H:m:s"),         QStringLiteral("H:m"),
                              QStringLiteral("h:m:s AP"),      QStringLiteral("h:m AP"),
                              QStringLiteral("H.m.s"),         QStringLiteral("H.m")};
    for (const QString &format : formats) {
        const QTime time = QTime::fromString(trimmed, format);
        if (time.isValid())
            return time;
    }
    return {};
}

QByteArray ReminderFile::format(const Slots &entries, const QLocale &locale)
{
    const QString dates = dateFormat(locale);
    const QString times = timeFormat(locale);
    QString text;
    for (const Reminder &slot : entries) {
        const bool used = slot.inUse();
        const QDate date = used && slot.date.isValid() ? slot.date : kZeroDate;
        const QTime time = used && slot.time.isValid() ? slot.time : QTime(0, 0);
        const QStringList fields{date.toString(dates),
                                 time.toString(times),
                                 QString::number(used ? slot.daysByte : 0),
                                 flag(used && slot.weekly),
                                 flag(used && slot.dated),
                                 flag(used && slot.enabled),
                                 used ? ReminderList::cleanNote(slot.note) : QString()};
        for (const QString &field : fields)
            text += field + QLatin1Char(kSeparator);
        text += QLatin1String("\r\n");
    }
    return text.toUtf8();
}

ReminderFile::Loaded ReminderFile::parse(const QByteArray &bytes, const QLocale &locale)
{
    Loaded loaded;
    loaded.opened = true;
    const QString text = decode(bytes);
    FieldReader fields(text);
    for (Reminder &slot : loaded.entries) {
        // Read into a local slot and copied over only when complete enough, so a broken entry
        // leaves its place in the list at the defaults.
        Reminder read;
        if (!readHead(fields, read, locale)) {
            logInfo("brak znacznika w pliku ");
            break;
        }
        QString note;
        const bool closed = fields.next(note);
        if (!closed) {
            // A note cut short at the end of the file is kept as far as it goes.
            logInfo("brak znacznika w pliku ");
            note = fields.rest().trimmed();
        }
        read.note = ReminderList::cleanNote(note);
        slot = read;
        ++loaded.slotsRead;
        // An unclosed note has used up the text; its slot counts as read, and the remaining ones
        // keep their defaults.
        if (!closed)
            break;
        // The line break is optional, since the separators alone divide the slots.
        fields.skipLineEnd();
    }
    return loaded;
}

bool ReminderFile::save(const QString &path, const Slots &entries, const QLocale &locale)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the old one in commit(), so a failed save
    // keeps the previous list. A failed write() makes commit() return false, which is why its
    // result is not checked here.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(format(entries, locale));
    return file.commit();
}

ReminderFile::Loaded ReminderFile::load(const QString &path, const QLocale &locale)
{
    QFile file(path);
    // A directory can exist under this path too, hence isFile(). Without a readable file the
    // result is a default Loaded, on which parse() has not set opened; an empty file does get it,
    // with no slots read.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.read(kMaxBytes), locale);
}
