/*
 * Holds the reminder rules on a fixed array of slots: adding, removing, editing, deciding what is
 * due and building the text of a line. The entries in use stay packed at the front, so their count
 * is also the next free slot and a list line is also a slot index. The current moment comes in as
 * an argument; the due check compares it with the stored minute, and Termin then records in the
 * slot that it has fired.
 */
#include "ReminderList.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The weekday texts of a list line, Monday to Sunday.
constexpr std::array<const char *, 7> kDayTexts{
    QT_TRANSLATE_NOOP("ReminderList", "Pn "), QT_TRANSLATE_NOOP("ReminderList", "Wt "),
    QT_TRANSLATE_NOOP("ReminderList", "Sr "), QT_TRANSLATE_NOOP("ReminderList", "Cz "),
    QT_TRANSLATE_NOOP("ReminderList", "Pi "), QT_TRANSLATE_NOOP("ReminderList", "So "),
    QT_TRANSLATE_NOOP("ReminderList", "Ni "),
};

// Seconds are left out because a check need not fall on the exact second a reminder holds.
bool sameMinute(const QTime &a, const QTime &b)
{
    return a.hour() == b.hour() && a.minute() == b.minute();
}

QDateTime minuteOf(const QDateTime &moment)
{
    const QTime time = moment.time();
    return QDateTime(moment.date(), QTime(time.hour(), time.minute()));
}

} // namespace

int ReminderList::count() const
{
    return int(std::count_if(m_slots.begin(), m_slots.end(), [](const Reminder &r) { return r.inUse(); }));
}

// A full list is reported before a missing weekday. For a weekday reminder the date field keeps
// the creation day, from which isDue measures the one-time window. The in-use flag is set in both
// branches, since a dated entry has no day bits to show that its slot is taken.
ReminderList::AddResult ReminderList::add(const Draft &draft, const QDate &today)
{
    const int slot = count();
    if (slot >= kSlots)
        return AddResult::ListFull;
    const std::uint8_t days = draft.days & Reminder::kDayMask;
    if (!draft.dated && days == 0)
        return AddResult::NoWeekday;
    Reminder reminder;
    reminder.dated = draft.dated;
    reminder.enabled = true;
    reminder.time = draft.time;
    reminder.note = cleanNote(draft.note);
    if (draft.dated) {
        reminder.daysByte = Reminder::kInUse;
        reminder.date = draft.date;
    } else {
        reminder.daysByte = Reminder::kInUse | days;
        reminder.weekly = draft.weekly;
        reminder.date = today;
    }
    at(slot) = reminder;
    return AddResult::Added;
}

bool ReminderList::remove(int line)
{
    if (line < 0 || line >= count())
        return false;
    std::move(m_slots.begin() + line + 1, m_slots.end(), m_slots.begin() + line);
    m_slots.back() = Reminder{};
    return true;
}

bool ReminderList::setEnabled(int line, bool enabled)
{
    if (line < 0 || line >= count())
        return false;
    at(line).enabled = enabled;
    return true;
}

bool ReminderList::setNote(int line, const QString &note)
{
    if (line < 0 || line >= count())
        return false;
    at(line).note = cleanNote(note);
    return true;
}

// The separator goes before the length is measured, so it uses up none of the allowance. If the
// 255th character is the first half of a surrogate pair, the result has 254.
QString ReminderList::cleanNote(const QString &note)
{
    QString clean = note;
    clean.remove(QLatin1Char('&'));
    qsizetype length = qMin(clean.size(), qsizetype(Reminder::kNoteLength));
    // A cut never splits a character written as two halves.
    if (length < clean.size() && length > 0 && clean.at(length - 1).isHighSurrogate())
        --length;
    return clean.left(length);
}

bool ReminderList::isDue(const Reminder &reminder, const QDateTime &now)
{
    if (!reminder.inUse() || !reminder.enabled || !sameMinute(reminder.time, now.time()))
        return false;
    const QDate today = now.date();
    if (reminder.dated)
        return reminder.date == today;
    if ((reminder.days() & Reminder::dayBit(today.dayOfWeek())) == 0)
        return false;
    if (reminder.weekly)
        return true;
    // Once, on one of its days within the week that follows its creation.
    const qint64 age = reminder.date.daysTo(today);
    // Added on a Monday for Mondays, after its time has passed, the reminder has age 7 on the next
    // Monday and still fires; at age 8 it does not.
    return reminder.date.isValid() && age >= 0 && age < kWeekdayWindowDays;
}

// A weekly reminder for 08:30 seen at 08:30:05 stores 08:30:00 in firedAt; at 08:30:11 the moment
// reduces to the same value and is skipped, while next week's date differs.
QList<int> ReminderList::Termin(const QDateTime &now, const QString &emptyNote)
{
    QList<int> fired;
    const QDateTime minute = minuteOf(now);
    for (int slot = 0; slot < kSlots; ++slot) {
        Reminder &reminder = at(slot);
        if (!isDue(reminder, now))
            continue;
        if (reminder.weekly && !reminder.dated) {
            // A weekly reminder stays armed; the ticks later in its minute pass it by.
            if (reminder.firedAt == minute)
                continue;
            reminder.firedAt = minute;
        } else {
            reminder.enabled = false;
        }
        if (reminder.note.isEmpty())
            reminder.note = emptyNote;
        fired.append(slot);
    }
    return fired;
}

// Untranslated, a weekly reminder for Monday and Wednesday reads "Pn Sr  Cykl  " followed by the
// time.
QString ReminderList::lineText(const Reminder &reminder, const QLocale &locale)
{
    const QString time = locale.toString(reminder.time, QLocale::ShortFormat);
    if (reminder.dated)
        return QStringLiteral("%1 %2").arg(locale.toString(reminder.date, QLocale::ShortFormat), time);
    QString line;
    for (int day = 1; day <= 7; ++day)
        if (reminder.days() & Reminder::dayBit(day))
            line += QCoreApplication::translate("ReminderList", kDayTexts.at(std::size_t(day - 1)));
    if (reminder.weekly)
        line += QCoreApplication::translate("ReminderList", " Cykl ");
    return line + QLatin1Char(' ') + time;
}

// The slots are cleared before the copy, so the argument must not be this list's own entries().
void ReminderList::assign(const std::array<Reminder, kSlots> &entries)
{
    m_slots = {};
    int next = 0;
    for (const Reminder &reminder : entries)
        if (reminder.inUse())
            m_slots.at(std::size_t(next++)) = reminder;
}
