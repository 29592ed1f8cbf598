// The "Terminarz" reminders without a window: the due rules with a fixed clock,
// the ten slots, the file's round trip and its damaged forms, and taking over a
// file left beside the program.

#include "calendar/ReminderFile.h"
#include "calendar/ReminderList.h"
#include "calendar/Reminders.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Exercises the reminder list, its file format and the saving wrapper around them with fixed dates
// and times, so no result depends on the real clock. Small helpers build drafts, instants and file
// bytes; a test adds the drafts to a list, passes chosen instants to it and checks which slots
// fire and what state they keep. File tests turn a list into bytes and back, in memory or inside a
// temporary directory that is removed afterwards. A function ending in _data fills the table whose
// rows the test of the same name fetches by column name, so both must agree on names and types.
// Draft is declared as a metatype because it travels through such a table.
Q_DECLARE_METATYPE(ReminderList::Draft)

namespace {

// Monday 7 December 2026.
const QDate kMonday(2026, 12, 7);

QDateTime at(const QDate &day, int hour, int minute, int second = 0)
{
    return QDateTime(day, QTime(hour, minute, second));
}

// The time carries 30 seconds on purpose: reminders made here are expected to fire at 10:15:00 as
// well as at 10:15:59, so a match must depend on the minute alone.
ReminderList::Draft dated(const QDate &day, int hour, int minute, const QString &note = QString())
{
    ReminderList::Draft draft;
    draft.dated = true;
    draft.date = day;
    draft.time = QTime(hour, minute, 30);
    draft.note = note;
    return draft;
}

// The date stays unset. For a weekday reminder the reference day is the one passed to add(), which
// the tests keep at kMonday.
ReminderList::Draft weekdays(std::uint8_t days, bool weekly, int hour, int minute)
{
    ReminderList::Draft draft;
    draft.dated = false;
    draft.days = days;
    draft.weekly = weekly;
    draft.time = QTime(hour, minute);
    return draft;
}

// One bit per weekday, Monday highest and Sunday lowest: Monday and Friday together give 64 + 4 =
// 68. The days in between use 32, 16, 8 and, for Saturday, 2.
constexpr std::uint8_t kMon = 64;
constexpr std::uint8_t kFri = 4;
constexpr std::uint8_t kSun = 1;

// Ticks every six seconds from `from` for `seconds`, counting the firings.
int firingsBetween(ReminderList &list, const QDateTime &from, int seconds)
{
    int fired = 0;
    // Counts reminders, not ticks: two reminders firing on one tick add 2. The end is exclusive,
    // so 180 seconds make 30 ticks, ten of them inside any one full minute, and a reminder that
    // repeated within its minute would show up as a count above 1.
    for (int s = 0; s < seconds; s += 6)
        fired += int(list.Termin(from.addSecs(s), QStringLiteral("-")).size());
    return fired;
}

// Pads the given lines with unused slots up to kSlots, so a test spells out only the lines it
// cares about. The lines come without their line end, which is added here.
QByteArray tenLines(const QList<QByteArray> &used)
{
    QByteArray file;
    for (const QByteArray &line : used)
        file += line + "\r\n";
    for (qsizetype i = used.size(); i < ReminderList::kSlots; ++i)
        file += "30.12.1899&00:00:00&0&0&0&0&&\r\n";
    return file;
}

} // namespace

// Holds no members: each test builds its own list and files, so a test can be run alone or moved
// without affecting the others.
class tst_Reminders : public QObject
{
    Q_OBJECT

private slots:
    void dueRules_data();
    void dueRules();
    void datedFiresOnceInItsMinute();
    void weeklyFiresOnEachDayButOncePerMinute();
    void oneTimeWeekdayFiresOnceWithinItsWeek();
    void emptyNoteGetsTheStandardText();
    void tenSlotsAndRefusals();
    void removingMovesLaterSlotsUp();
    void notesLoseTheSeparatorAndKeepTheirLength();
    void lineTexts_data();
    void lineTexts();

    void roundTrip_data();
    void roundTrip();
    void damagedFiles_data();
    void damagedFiles();
    void datesSurviveAnotherLocale_data();
    void datesSurviveAnotherLocale();
    void fileBesideTheProgramIsTakenOverOnce();
    void checkAnnouncesAndSavesNothing();
};

void tst_Reminders::dueRules_data()
{
    QTest::addColumn<ReminderList::Draft>("draft");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("due");

    const QDate friday = kMonday.addDays(4);
    // The last second of the minute is still due, and the next row's 10:14:59, one second before
    // the minute begins, is not.
    QTest::newRow("dated, its minute") << dated(kMonday, 10, 15) << true << at(kMonday, 10, 15, 59) << true;
    QTest::newRow("dated, a minute early") << dated(kMonday, 10, 15) << true << at(kMonday, 10, 14, 59) << false;
    QTest::newRow("dated, next day") << dated(kMonday, 10, 15) << true << at(kMonday.addDays(1), 10, 15) << false;
    QTest::newRow("dated, disabled") << dated(kMonday, 10, 15) << false << at(kMonday, 10, 15) << false;
    QTest::newRow("weekly Mon+Fri, Monday 08:00")
        << weekdays(kMon | kFri, true, 8, 0) << true << at(kMonday, 8, 0) << true;
    QTest::newRow("weekly Mon+Fri, Friday 08:00")
        << weekdays(kMon | kFri, true, 8, 0) << true << at(friday, 8, 0) << true;
    QTest::newRow("weekly Mon+Fri, Tuesday 08:00")
        << weekdays(kMon | kFri, true, 8, 0) << true << at(kMonday.addDays(1), 8, 0) << false;
    // 28 days is four whole weeks, so the weekday is Monday again. A weekly reminder has no end,
    // unlike the one-time rows below.
    QTest::newRow("weekly, a month later")
        << weekdays(kMon, true, 8, 0) << true << at(kMonday.addDays(28), 8, 0) << true;
    QTest::newRow("weekly, disabled") << weekdays(kMon, true, 8, 0) << false << at(kMonday, 8, 0) << false;
    QTest::newRow("once, Sunday of its week")
        << weekdays(kSun, false, 9, 0) << true << at(kMonday.addDays(6), 9, 0) << true;
    // The one-time window includes the same weekday one week later: created on Monday the 7th, it
    // is still due on the 14th, but no longer on the 21st, which the next row checks.
    QTest::newRow("once, Monday a week on (eighth day)")
        << weekdays(kMon, false, 9, 0) << true << at(kMonday.addDays(7), 9, 0) << true;
    QTest::newRow("once, Monday two weeks on")
        << weekdays(kMon, false, 9, 0) << true << at(kMonday.addDays(14), 9, 0) << false;
    // The day before creation is a Sunday too, so the weekday matches and only the lower end of
    // the window can refuse it.
    QTest::newRow("once, before its creation")
        << weekdays(kSun, false, 9, 0) << true << at(kMonday.addDays(-1), 9, 0) << false;
}

void tst_Reminders::dueRules()
{
    QFETCH(ReminderList::Draft, draft);
    QFETCH(bool, enabled);
    QFETCH(QDateTime, now);
    QFETCH(bool, due);
    ReminderList list;
    QCOMPARE(list.add(draft, kMonday), ReminderList::AddResult::Added);
    list.setEnabled(0, enabled);
    // Asked before Termin, because firing changes the entry: a one-time reminder is disabled by it
    // and would no longer be due.
    QCOMPARE(ReminderList::isDue(list.at(0), now), due);
    QCOMPARE(list.Termin(now, QStringLiteral("-")).size(), due ? 1 : 0);
}

void tst_Reminders::datedFiresOnceInItsMinute()
{
    ReminderList list;
    list.add(dated(kMonday, 10, 15), kMonday);
    // Ticks run from 10:14:03 to 10:16:57, and ten of them, 10:15:03 to 10:15:57, fall in the due
    // minute. Only the first may fire.
    QCOMPARE(firingsBetween(list, at(kMonday, 10, 14, 3), 180), 1);
    QVERIFY(!list.at(0).enabled);
    // Firing switches the reminder off but leaves it in its slot, so it stays in the list until it
    // is removed.
    QVERIFY(list.at(0).inUse());
}

void tst_Reminders::weeklyFiresOnEachDayButOncePerMinute()
{
    ReminderList list;
    list.add(weekdays(kMon | kFri, true, 8, 0), kMonday);
    list.add(dated(kMonday, 8, 0), kMonday);
    // The second reminder, due in the same minute, still fires.
    QCOMPARE(list.Termin(at(kMonday, 8, 0, 1), QStringLiteral("-")), (QList<int>{0, 1}));
    // Nine more ticks, 8:00:07 to 8:00:55, in the minute that has already fired. The weekly
    // reminder stays enabled, so something other than that flag has to hold it back.
    QCOMPARE(firingsBetween(list, at(kMonday, 8, 0, 7), 53), 0);
    QCOMPARE(firingsBetween(list, at(kMonday.addDays(4), 7, 59, 0), 120), 1);
    // A week later the weekday and time are the same as at the first firing, so what is remembered
    // must tell the dates apart, or the reminder would stay silent.
    QCOMPARE(firingsBetween(list, at(kMonday.addDays(7), 8, 0, 0), 60), 1);
    QVERIFY(list.at(0).enabled);
}

void tst_Reminders::oneTimeWeekdayFiresOnceWithinItsWeek()
{
    ReminderList list;
    list.add(weekdays(kMon | kFri, false, 9, 30), kMonday);
    QCOMPARE(firingsBetween(list, at(kMonday, 9, 30), 60), 1);
    // Friday is a chosen day and lies within the week, so the zero comes from Monday's firing
    // having used up the whole reminder, not just that day.
    QCOMPARE(firingsBetween(list, at(kMonday.addDays(4), 9, 30), 60), 0);
    QVERIFY(!list.at(0).enabled);
}

void tst_Reminders::emptyNoteGetsTheStandardText()
{
    ReminderList list;
    list.add(dated(kMonday, 10, 15), kMonday);
    // Termin writes the given text into the entry itself when its note is empty, so the list shows
    // it afterwards as well.
    list.Termin(at(kMonday, 10, 15), Reminders::emptyNote());
    QCOMPARE(list.at(0).note, QStringLiteral("[nie dodano notatki do tego powiadomienia]"));
}

void tst_Reminders::tenSlotsAndRefusals()
{
    ReminderList list;
    for (int i = 0; i < ReminderList::kSlots; ++i)
        QCOMPARE(list.add(dated(kMonday, 10, i, QString::number(i)), kMonday), ReminderList::AddResult::Added);
    QCOMPARE(list.add(dated(kMonday, 11, 0), kMonday), ReminderList::AddResult::ListFull);
    QCOMPARE(list.count(), 10);
    QVERIFY(list.remove(3));
    QCOMPARE(list.add(dated(kMonday, 12, 0, QStringLiteral("new")), kMonday), ReminderList::AddResult::Added);
    // Removing slot 3 moves slots 4 to 9 up by one, which frees the last slot rather than the
    // fourth; the new reminder therefore lands at index 9.
    QCOMPARE(list.at(9).note, QStringLiteral("new"));

    ReminderList other;
    // A weekday reminder without a day could never fire. It is refused and takes up no slot.
    QCOMPARE(other.add(weekdays(0, true, 8, 0), kMonday), ReminderList::AddResult::NoWeekday);
    QCOMPARE(other.count(), 0);
}

void tst_Reminders::removingMovesLaterSlotsUp()
{
    ReminderList list;
    list.add(dated(kMonday, 1, 0, QStringLiteral("a")), kMonday);
    list.add(weekdays(kMon, true, 2, 0), kMonday);
    list.add(dated(kMonday, 3, 0, QStringLiteral("c")), kMonday);
    list.setEnabled(2, false);
    QVERIFY(list.remove(1));
    // Two reminders are left, at 0 and 1, so index 2, valid a moment ago, is now refused like a
    // negative one.
    QVERIFY(!list.remove(2));
    QVERIFY(!list.remove(-1));
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.at(1).note, QStringLiteral("c"));
    QVERIFY(list.at(1).dated);
    // The flags move together with the note. The reminder now at index 1 was disabled at index 2
    // and must not come back to life through the move.
    QVERIFY(!list.at(1).enabled);
    QVERIFY(!list.at(2).inUse());
    // The file keeps ten lines however few reminders are in use, unused slots included.
    const QByteArray file = ReminderFile::format(list.entries(), QLocale::c());
    QCOMPARE(file.count("\r\n"), 10);
}

void tst_Reminders::notesLoseTheSeparatorAndKeepTheirLength()
{
    ReminderList list;
    list.add(dated(kMonday, 1, 0, QStringLiteral("a&b") + QString(300, u'x')), kMonday);
    // 303 characters go in, 302 remain without the separator, and the cut leaves 255. Cutting
    // first and stripping afterwards would leave 254, so the order matters.
    QCOMPARE(list.at(0).note.size(), 255);
    QVERIFY(list.at(0).note.startsWith(QLatin1String("abx")));
    QVERIFY(list.setNote(0, QStringLiteral("x&y")));
    QCOMPARE(list.at(0).note, QStringLiteral("xy"));
    QVERIFY(!list.setNote(1, QStringLiteral("nobody")));
}

void tst_Reminders::lineTexts_data()
{
    QTest::addColumn<ReminderList::Draft>("draft");
    QTest::addColumn<QString>("line");
    QTest::newRow("dated") << dated(QDate(2026, 12, 24), 10, 15) << QStringLiteral("24.12.2026 10:15");
    // Day names follow the week from Monday, whatever the order of the bits in the draft. The
    // extra spaces around the cycle mark are part of the expected text.
    QTest::newRow("weekly") << weekdays(kMon | kFri | kSun, true, 8, 5) << QStringLiteral("Pn Pi Ni  Cykl  08:05");
    QTest::newRow("once") << weekdays(kMon | 32 | 16 | 8 | 2, false, 17, 0) << QStringLiteral("Pn Wt Sr Cz So  17:00");
}

void tst_Reminders::lineTexts()
{
    QFETCH(ReminderList::Draft, draft);
    QFETCH(QString, line);
    ReminderList list;
    list.add(draft, kMonday);
    QCOMPARE(ReminderList::lineText(list.at(0), QLocale(QLocale::Polish, QLocale::Poland)), line);
}

void tst_Reminders::roundTrip_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QLocale>("locale");
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("plain") << QStringLiteral("Zadzwonić do klienta") << polish;
    QTest::newRow("quotes and equals") << QStringLiteral("\"a\" = 'b' ; [c]") << polish;
    QTest::newRow("Polish letters") << QStringLiteral("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ") << american;
    QTest::newRow("255 characters") << QString(255, u'ł') << american;
    // A note may contain the same line break that ends a record, so the reader cannot simply split
    // the file at line ends.
    QTest::newRow("two lines") << QStringLiteral("pierwsza\r\ndruga") << polish;
    QTest::newRow("empty") << QString() << QLocale::c();
}

void tst_Reminders::roundTrip()
{
    QFETCH(QString, note);
    QFETCH(QLocale, locale);
    ReminderList list;
    list.add(dated(QDate(2031, 2, 28), 23, 59, note), kMonday);
    list.add(weekdays(kMon | kFri, true, 7, 5), kMonday);
    list.setEnabled(1, false);
    list.add(weekdays(kSun, false, 0, 0), kMonday);
    QTemporaryDir dir;
    // The "sub" directory does not exist yet, so save() has to create it.
    const QString path = dir.filePath(QStringLiteral("sub/terminarz.txt"));
    QVERIFY(ReminderFile::save(path, list.entries(), locale));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Line breaks inside the note are subtracted: the two-line note gives 11 in the file, less its
    // own 1, leaving the ten that end records.
    QCOMPARE(bytes.count("\r\n") - note.count(QStringLiteral("\r\n")), 10);
    // The fields are days byte, weekly, dated, enabled. The dated reminder has 128 with no weekday
    // bit; the second has 128 + 64 + 4 = 196, is weekly, and was disabled above.
    QVERIFY(bytes.contains("&128&0&1&1&"));
    QVERIFY(bytes.contains("&196&1&0&0&"));

    const ReminderFile::Loaded loaded = ReminderFile::load(path, locale);
    QCOMPARE(loaded.slotsRead, 10);
    for (int i = 0; i < ReminderList::kSlots; ++i) {
        const Reminder &a = list.at(i);
        const Reminder &b = loaded.entries.at(std::size_t(i));
        QCOMPARE(b.daysByte, a.daysByte);
        QCOMPARE(b.weekly, a.weekly);
        QCOMPARE(b.dated, a.dated);
        QCOMPARE(b.enabled, a.enabled);
        QCOMPARE(b.note, a.note);
        // Unused slots are compared by flags and note only, since their date and time mean
        // nothing.
        if (a.inUse()) {
            QCOMPARE(b.date, a.date);
            QCOMPARE(b.time, a.time);
        }
    }
}

void tst_Reminders::damagedFiles_data()
{
    // An empty "logged" column means the row makes no demand on the log, not that the log must
    // stay silent.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("inUse");
    QTest::addColumn<QString>("logged");

    const QByteArray good = "24.12.2026&10:15:00&128&0&1&1&Wigilia&";
    QTest::newRow("empty") << QByteArray() << 0 << QStringLiteral("brak znacznika w pliku");
    QTest::newRow("one line, no line end") << good << 1 << QStringLiteral("brak znacznika w pliku");
    // The complete first line survives and the broken second one is dropped, whereas a line that
    // lacks only the end of its note, as in the next row, still counts.
    QTest::newRow("cut inside the second line")
        << good + "\r\n25.12.2026&10:" << 1 << QStringLiteral("brak znacznika w pliku");
    QTest::newRow("note cut short") << QByteArray("24.12.2026&10:15:00&128&0&1&1&Wigi") << 1
                                    << QStringLiteral("brak znacznika w pliku");
    // An unreadable date or time is logged, but the reminder keeps its slot instead of vanishing
    // from the list.
    QTest::newRow("garbled date") << tenLines({"xx.yy.zzzz&10:15:00&128&0&1&1&a&"}) << 1
                                  << QStringLiteral("(2) TryStrToDate xx.yy.zzzz ERROR");
    QTest::newRow("garbled time") << tenLines({"24.12.2026&25:99&128&0&1&1&a&"}) << 1
                                  << QStringLiteral("(3) TryStrToTime 25:99 ERROR");
    QTest::newRow("LF line ends") << QByteArray(good + "\n" + good + "\n") << 2 << QString();
    QTest::newRow("huge days byte") << tenLines({"24.12.2026&10:15:00&99999&0&1&1&a&"}) << 1 << QString();
    QTest::newRow("an unused slot between")
        << tenLines({good, "30.12.1899&00:00:00&0&0&0&0&&", good}) << 2 << QString();
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe&&&\x01&&&&&&&&&&&&", 19) << 0 << QString();
    // These note bytes are not valid UTF-8, so the reader has to fall back to the Windows code
    // page to get the Polish letters.
    QTest::newRow("code page 1250") << tenLines({"24.12.2026&10:15:00&128&0&1&1&\xbf\xf3\xb3w&"}) << 1 << QString();
}

void tst_Reminders::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, inUse);
    QFETCH(QString, logged);
    LogCapture log;
    const ReminderFile::Loaded loaded = ReminderFile::parse(bytes, QLocale(QLocale::Polish, QLocale::Poland));
    ReminderList list;
    list.assign(loaded.entries);
    QCOMPARE(list.count(), inUse);
    if (!logged.isEmpty())
        QVERIFY2(log.contains(logged), qPrintable(logged));
    // assign() closes gaps: with an unused slot between two used ones, both must end up at 0 and
    // 1, since the rest of the list relies on used slots coming first.
    for (int i = 0; i < list.count(); ++i)
        QVERIFY(list.at(i).inUse());
    if (QTest::currentDataTag() == QLatin1String("code page 1250"))
        QCOMPARE(list.at(0).note, QStringLiteral("żółw"));
    // Rows that expect a log message are left out, as their date may be the damaged part.
    if (inUse > 0 && logged.isEmpty())
        QCOMPARE(list.at(0).date, QDate(2026, 12, 24));
}

void tst_Reminders::datesSurviveAnotherLocale_data()
{
    QTest::addColumn<QLocale>("written");
    QTest::addColumn<QLocale>("read");
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QTest::newRow("Polish to American") << polish << american;
    QTest::newRow("American to Polish") << american << polish;
    QTest::newRow("British to Russian") << british << russian;
    QTest::newRow("C to Polish") << QLocale::c() << polish;
}

void tst_Reminders::datesSurviveAnotherLocale()
{
    QFETCH(QLocale, written);
    QFETCH(QLocale, read);
    ReminderList list;
    // The 24th cannot be a month: read in either order, the date is found.
    list.add(dated(QDate(2026, 12, 24), 18, 45), kMonday);
    const QByteArray bytes = ReminderFile::format(list.entries(), written);
    const ReminderFile::Loaded loaded = ReminderFile::parse(bytes, read);
    QCOMPARE(loaded.entries.at(0).date, QDate(2026, 12, 24));
    // Hour and minute are compared one by one, which leaves seconds out of what has to survive the
    // change of locale.
    QCOMPARE(loaded.entries.at(0).time.hour(), 18);
    QCOMPARE(loaded.entries.at(0).time.minute(), 45);
}

void tst_Reminders::fileBesideTheProgramIsTakenOverOnce()
{
    QTemporaryDir dir;
    const QString user = dir.filePath(QStringLiteral("data/ostrel/terminarz.txt"));
    const QString beside = dir.filePath(QStringLiteral("terminarz.txt"));
    {
        QFile old(beside);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(tenLines({"2026-12-24&10:15:00&128&0&1&1&stary&"}));
    }
    Reminders first(user, beside);
    first.load();
    QCOMPARE(first.list().count(), 1);
    // Loading alone already writes the user's copy, creating the directories above it; no change
    // to the list is needed.
    QVERIFY(QFileInfo::exists(user));

    // The user's file now rules, whatever lies beside the program.
    QVERIFY(first.remove(0));
    Reminders second(user, beside);
    second.load();
    QCOMPARE(second.list().count(), 0);
}

void tst_Reminders::checkAnnouncesAndSavesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("terminarz.txt"));
    Reminders reminders(path);
    QSignalSpy due(&reminders, &Reminders::due);
    QCOMPARE(reminders.add(dated(kMonday, 10, 15, QStringLiteral("x")), kMonday), ReminderList::AddResult::Added);
    QCOMPARE(reminders.add(weekdays(kMon, true, 10, 15), kMonday), ReminderList::AddResult::Added);
    // Reads the file as the two add() calls left it and closes it again before check() runs.
    const QByteArray saved = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    reminders.check(at(kMonday, 10, 15, 6));
    QCOMPARE(due.size(), 2);
    QCOMPARE(due.at(0).at(0).value<Reminder>().note, QStringLiteral("x"));
    // The signal carries the reminder after the standard text was filled in, so a receiver never
    // has to handle an empty note itself.
    QCOMPARE(due.at(1).at(0).value<Reminder>().note, Reminders::emptyNote());
    // The fired mark is not saved at once: the file changes at the next save.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), saved);
}

// Runs the tests with a core application only, so no display is needed. The moc file is included
// below because the test class is declared in this source file rather than in a header.
QTEST_GUILESS_MAIN(tst_Reminders)
#include "tst_reminders.moc"
