// The reminders file ("terminarz.txt") on any bytes: parsing in two locales, the
// list it gives, one due check, then writing it back and reading that again.
// Checks that at most ten slots are read, that the slots in use come first,
// that no note holds the separator or grows past its limit, and that what is
// written reads back the same.

#include "FuzzSupport.h"

#include "calendar/ReminderFile.h"
#include "calendar/ReminderList.h"

#include <QDateTime>
#include <QLocale>

#include <cstdint>

namespace {

void checkList(const ReminderList &list)
{
    const int used = list.count();
    FUZZ_CHECK(used >= 0 && used <= ReminderList::kSlots);
    for (int slot = 0; slot < ReminderList::kSlots; ++slot) {
        const Reminder &reminder = list.at(slot);
        FUZZ_CHECK(reminder.inUse() == (slot < used));
        FUZZ_CHECK(reminder.note.size() <= Reminder::kNoteLength);
        FUZZ_CHECK(!reminder.note.contains(u'&'));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QLocale polish(QLocale::Polish, QLocale::Poland);
    static const QLocale american(QLocale::English, QLocale::UnitedStates);
    for (const QLocale *locale : {&polish, &american}) {
        const ReminderFile::Loaded loaded = ReminderFile::parse(bytes, *locale);
        FUZZ_CHECK(loaded.slotsRead >= 0 && loaded.slotsRead <= ReminderList::kSlots);
        ReminderList list;
        list.assign(loaded.entries);
        checkList(list);
        list.Termin(QDateTime(QDate(2026, 12, 7), QTime(8, 0)), QStringLiteral("-"));
        checkList(list);

        const QByteArray written = ReminderFile::format(list.entries(), *locale);
        const ReminderFile::Loaded again = ReminderFile::parse(written, *locale);
        FUZZ_CHECK(again.slotsRead == ReminderList::kSlots);
        ReminderList reread;
        reread.assign(again.entries);
        FUZZ_CHECK(reread.count() == list.count());
        for (int slot = 0; slot < list.count(); ++slot) {
            const Reminder &a = list.at(slot);
            const Reminder &b = reread.at(slot);
            FUZZ_CHECK(a.daysByte == b.daysByte && a.weekly == b.weekly && a.dated == b.dated &&
                       a.enabled == b.enabled);
            // A note may end in blanks the reader keeps, or hold line ends.
            FUZZ_CHECK(b.note == a.note);
            FUZZ_CHECK(!a.date.isValid() || b.date == a.date);
        }
    }
    return 0;
}
