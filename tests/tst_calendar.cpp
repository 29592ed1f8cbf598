// The "Terminarz" page, the reminder windows with their sound, and the calendar
// application's controller against a stand-in program on a virtual X display.

#include "calendar/CalendarController.h"
#include "calendar/CalendarOptions.h"
#include "calendar/ProcessTable.h"
#include "calendar/Reminders.h"
#include "calendar/ReminderWindows.h"
#include "calendar/TerminarzPage.h"
#include "calendar/X11CalendarWindows.h"
#include "foundation/CalendarKeys.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/Settings.h"
#include "notify/MessageWindowCount.h"
#include "notify/SoundPlayer.h"
#include "notify/TFormMaxMsgWindows.h"
#include "notify/TFormWiadomosc.h"
#include "support/RecordingMessageBoxes.h"
#include "support/SoundSupport.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimeEdit>
#include <QtTest>

#include <X11/Xlib.h>

#include <csignal>

namespace {

// A Monday, so a weekday reminder that includes Monday can fall on the fixed "today" itself.
const QDate kMonday(2026, 12, 7);

// A file that cannot be opened reads the same as an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A virtual X display of the test's own, for the stand-in's windows.
class VirtualDisplay
{
public:
    bool start()
    {
        // With -displayfd the server picks a free display number itself and prints it on the given
        // descriptor, here standard output, so runs side by side do not collide.
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("800x600x24")});
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return false;
        QByteArray number;
        QDeadlineTimer deadline(10000);
        // The number may arrive in pieces, so output is collected until the line end, for about
        // ten seconds at most.
        while (!number.contains('\n') && !deadline.hasExpired()) {
            m_server.waitForReadyRead(200);
            number += m_server.readAllStandardOutput();
        }
        number = number.trimmed();
        if (number.isEmpty())
            return false;
        // An output of "99" and a line end becomes the display name ":99".
        m_name = ":" + number;
        return true;
    }
    ~VirtualDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished(3000);
    }
    QByteArray name() const { return m_name; }

private:
    QProcess m_server;
    QByteArray m_name;
};

} // namespace

class tst_Calendar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageAddsDatedAndWeekdayReminders();
    void pageRefusals_data();
    void pageRefusals();
    void pageRemovesTicksAndChangesNotes();
    void noteRefusesTheSeparator();
    void reminderWindowShowsTheNoteAndSound();
    void reminderWindowsKeepTheLimit();
    void portFieldTakesTheNumberOnEnter_data();
    void portFieldTakesTheNumberOnEnter();

    void notInstalledDoesNothing();
    void startsActivatesAndCloses();
    void closeWithoutAskingWhenTheSessionEnds();
    void programThatFailsToStartIsTriedThreeTimes();

private:
    void installCalendar(const QString &path);
    int windowsOfStandIn(Display *display);

    QTemporaryDir m_dir;
    // Made by startsActivatesAndCloses() and kept for the case after it; null until then.
    std::unique_ptr<VirtualDisplay> m_display;
    // Full path of the copy; its file name is what cleanup() looks for in the process table.
    QString m_standIn;
    std::unique_ptr<RegistryToolbox> m_registry;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<Reminders> m_reminders;
};

void tst_Calendar::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before init() makes the first settings objects, so that they work below the temporary
    // folder.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // A copy under a name of its own, so that no other program is counted as it.
    m_standIn = m_dir.filePath(QStringLiteral("tervalo-test-%1").arg(QCoreApplication::applicationPid()));
    // QFile::copy() takes the permissions along, so the copy can be executed.
    QVERIFY(QFile::copy(QStringLiteral(OSTREL_TERVALO), m_standIn));
}

// Runs before each data row too, so both rows of pageRefusals() begin without reminders.
void tst_Calendar::init()
{
    m_registry = std::make_unique<RegistryToolbox>();
    m_settings = std::make_unique<Settings>(*m_registry);
    m_reminders = std::make_unique<Reminders>(m_dir.filePath(QStringLiteral("terminarz.txt")));
}

void tst_Calendar::cleanup()
{
    // No stand-in outlives its case, whatever the case's end.
    for (qint64 pid : ProcessTable::pidsNamed(QFileInfo(m_standIn).fileName()))
        ::kill(pid_t(pid), SIGKILL);
    m_reminders.reset();
    QFile::remove(m_dir.filePath(QStringLiteral("terminarz.txt")));
    // Without this key the calendar counts as not installed, which is the state
    // notInstalledDoesNothing() starts from.
    QFile::remove(RegistryToolbox::filePath(CalendarController::kMachineKey, RegistryToolbox::Root::LocalMachine));
}

// Writes the machine key's file directly as INI text, in the form the controller reads the
// program's path from. A failed check in here marks the case as failed but returns only from this
// helper, so the caller carries on.
void tst_Calendar::installCalendar(const QString &path)
{
    const QString key = RegistryToolbox::filePath(CalendarController::kMachineKey, RegistryToolbox::Root::LocalMachine);
    QDir().mkpath(QFileInfo(key).absolutePath());
    QFile file(key);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nPathToExe=" + path.toUtf8() + "\n");
}

void tst_Calendar::pageAddsDatedAndWeekdayReminders()
{
    TerminarzPage page(*m_reminders);
    // Replaces the clock, so the date worked out for the weekday reminder does not change with the
    // day of the run.
    page.today = [] { return kMonday; };
    page.show();
    QVERIFY(page.datePicker()->isVisible());
    QVERIFY(!page.weeklyBox()->isVisible());

    page.datePicker()->setDate(QDate(2026, 12, 24));
    page.dateTimePicker()->setTime(QTime(10, 15));
    page.noteMemo()->setPlainText(QStringLiteral("Wigilia"));
    page.addButton()->click();
    QCOMPARE(page.list()->count(), 1);
    QCOMPARE(page.list()->item(0)->text(), QStringLiteral("24.12.2026 10:15"));
    QCOMPARE(page.list()->item(0)->checkState(), Qt::Checked);
    QCOMPARE(page.lastDateLabel()->text(), QStringLiteral("24.12.2026"));
    QCOMPARE(page.lastTimeLabel()->text(), QStringLiteral("10:15"));
    // Adding clears the note, which is why the second reminder below is stored with an empty one.
    QVERIFY(page.noteMemo()->toPlainText().isEmpty());

    page.weekdayMode()->setChecked(true);
    QVERIFY(!page.datePicker()->isVisible());
    QVERIFY(page.weeklyBox()->isVisible());
    page.dayBox(1)->setChecked(true);
    page.dayBox(5)->setChecked(true);
    page.weeklyBox()->setChecked(true);
    page.weekdayTimePicker()->setTime(QTime(8, 0));
    page.addButton()->click();
    QCOMPARE(page.list()->count(), 2);
    QCOMPARE(page.list()->item(1)->text(), QStringLiteral("Pn Pi  Cykl  08:00"));
    // Monday and Friday are ticked and today is a Monday, so the next date is today and not the
    // coming Friday.
    QCOMPARE(m_reminders->list().at(1).date, kMonday);

    // Read from disk to show that adding also saves. Fields are parted by "&" and lines end in CR
    // LF; the empty note of the second reminder shows as two "&" in a row.
    const QByteArray file = fileBytes(m_reminders->path());
    QVERIFY(file.startsWith("24.12.2026&10:15:00&128&0&1&1&Wigilia&\r\n"));
    QVERIFY(file.contains("&196&1&0&1&&\r\n"));
}

void tst_Calendar::pageRefusals_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<bool>("weekdayWithoutDays");
    QTest::addColumn<QString>("box");
    // Ten reminders fill the list, so the click after them is the eleventh and must be refused.
    QTest::newRow("eleventh") << 10 << false << QStringLiteral("Wszystkie pozycje na liście terminarza są już zajęte");
    QTest::newRow("no weekday") << 0 << true << QStringLiteral("Zaznacz przynajmniej jeden z dni tygodnia");
}

void tst_Calendar::pageRefusals()
{
    QFETCH(int, filled);
    QFETCH(bool, weekdayWithoutDays);
    QFETCH(QString, box);
    // In place before the first click, so a refusal is recorded here instead of waiting for a user
    // to close a box.
    RecordingMessageBoxes boxes;
    TerminarzPage page(*m_reminders);
    for (int i = 0; i < filled; ++i)
        page.addButton()->click();
    QCOMPARE(page.list()->count(), filled);
    // Taken after the filling, so the comparison at the end notices a write made by the refused
    // click alone.
    const QByteArray before = fileBytes(m_reminders->path());
    // The first row stays in dated mode, which leaves the full list as the only reason to refuse;
    // the second switches mode and ticks no day.
    page.weekdayMode()->setChecked(weekdayWithoutDays);
    page.noteMemo()->setPlainText(QStringLiteral("kept"));
    page.addButton()->click();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).text, box);
    QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("Ostrel"));
    QCOMPARE(page.list()->count(), filled);
    // The typed note survives a refusal, unlike a successful add, so the user can correct the
    // entry and try again.
    QCOMPARE(page.noteMemo()->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(fileBytes(m_reminders->path()), before);
}

void tst_Calendar::pageRemovesTicksAndChangesNotes()
{
    TerminarzPage page(*m_reminders);
    for (const char *note : {"a", "b", "c"}) {
        page.noteMemo()->setPlainText(QLatin1String(note));
        page.addButton()->click();
    }
    // A tick is not saved at once.
    const QByteArray saved = fileBytes(m_reminders->path());
    page.list()->item(2)->setCheckState(Qt::Unchecked);
    QVERIFY(!m_reminders->list().at(2).enabled);
    QCOMPARE(fileBytes(m_reminders->path()), saved);

    page.list()->setCurrentRow(1);
    page.removeButton()->click();
    QCOMPARE(page.list()->count(), 2);
    // Row 1 was "b". Removing it moves "c" up from row 2, and its cleared tick has to move with
    // it.
    QCOMPARE(m_reminders->list().at(1).note, QStringLiteral("c"));
    QCOMPARE(page.list()->item(1)->checkState(), Qt::Unchecked);
    // Only two reminders are left, yet ten line ends are expected: the file keeps a line for each
    // of the ten places.
    QCOMPARE(fileBytes(m_reminders->path()).count("\r\n"), 10);

    // Answers in place of the question for a new note. "a & more" loses its "&" but keeps the
    // blanks on both sides, hence the two blanks in "a  more".
    page.askNote = [](const QString &note) { return note + QStringLiteral(" & more"); };
    page.list()->setCurrentRow(0);
    page.listMenu()->actions().at(0)->trigger();
    QCOMPARE(m_reminders->list().at(0).note, QStringLiteral("a  more"));
    QVERIFY(fileBytes(m_reminders->path()).contains("&a  more&"));
}

void tst_Calendar::noteRefusesTheSeparator()
{
    TerminarzPage page(*m_reminders);
    page.show();
    page.noteMemo()->setFocus();
    // Typing and setting the text are different ways into the field, so the separator is tried
    // through both.
    QTest::keyClicks(page.noteMemo(), QStringLiteral("a&b"));
    QCOMPARE(page.noteMemo()->toPlainText(), QStringLiteral("ab"));
    // These are 303 characters; 302 remain without the "&", and the limit cuts them to 255.
    page.noteMemo()->setPlainText(QStringLiteral("x&y") + QString(300, u'z'));
    QCOMPARE(page.noteMemo()->toPlainText().size(), 255);
    QVERIFY(!page.noteMemo()->toPlainText().contains(u'&'));
}

void tst_Calendar::reminderWindowShowsTheNoteAndSound()
{
    // Has to stand in the slot itself, because QSKIP leaves only the function it is written in.
    REQUIRE_AUDIO();
    const QString tone = m_dir.filePath(QStringLiteral("calendar.wav"));
    // Four seconds of tone leave time to see the sound playing before the window is closed.
    QVERIFY(writeToneFile(tone, 4000));
    SoundPlayer sounds;
    sounds.setPath(SoundPlayer::Calendar, tone);
    sounds.setEnabled(SoundPlayer::Calendar, true);
    QSignalSpy started(&sounds, &SoundPlayer::started);
    MessageWindowCount count;
    ReminderWindows windows(count, *m_settings, sounds);

    Reminder reminder;
    reminder.time = QTime(10, 15);
    // The tags are there to check that the window's text gives the note back unchanged.
    reminder.note = QStringLiteral("Spotkanie o <b>10:15</b>");
    TFormWiadomosc *window = windows.announce(reminder, QDate(2026, 12, 24));
    QVERIFY(window);
    QCOMPARE(window->kind(), TFormWiadomosc::Kind::Reminder);
    QVERIFY(window->isVisible());
    QCOMPARE(window->whoLabel()->text(), QStringLiteral("Powiadomienie: 24.12.2026  10:15"));
    QCOMPARE(window->dateLabel()->text(), QStringLiteral("Terminarz"));
    QCOMPARE(window->text(), reminder.note);
    // Playback begins asynchronously, so both the signal and the playing state are waited for.
    QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), 5000);
    QCOMPARE(started.at(0).at(0).toInt(), int(SoundPlayer::Calendar));
    QTRY_VERIFY(sounds.isPlaying());
    window->close();
    QTRY_VERIFY(!sounds.isPlaying());
}

void tst_Calendar::reminderWindowsKeepTheLimit()
{
    SoundPlayer sounds;
    MessageWindowCount count;
    // The bound is included, so shown() is called once more than the limit.
    for (int i = 0; i <= MessageWindowCount::kLimit; ++i)
        count.shown();
    ReminderWindows windows(count, *m_settings, sounds);
    // Queued before announce(), so that it fires in the event loop the limit dialog runs inside
    // that call and closes the dialog; otherwise the call would keep waiting.
    QTimer::singleShot(0, &windows, [&windows] { windows.limitDialog().close(); });
    QVERIFY(!windows.announce(Reminder{}, kMonday));
    QVERIFY(windows.windows().isEmpty());
}

void tst_Calendar::portFieldTakesTheNumberOnEnter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("a port") << QStringLiteral("2005") << QStringLiteral("2005");
    // Zero, a dotted number and a value above 65535, the highest port, are all expected to end as
    // 1005.
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("1005");
    QTest::newRow("dots") << QStringLiteral("1.2") << QStringLiteral("1005");
    QTest::newRow("too big") << QStringLiteral("70000") << QStringLiteral("1005");
}

void tst_Calendar::portFieldTakesTheNumberOnEnter()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    CalendarController controller;
    CalendarOptions options(*m_settings, controller);
    options.show();
    QCOMPARE(options.portField()->text(), m_settings->get(Keys::PortTcpCal));
    options.portField()->clear();
    QTest::keyClicks(options.portField(), typed);
    // Typed text counts as pending until Return is pressed, and the background colour shows it.
    QVERIFY(options.isPortPending());
    QCOMPARE(options.portField()->palette().color(QPalette::Base), QColor(255, 136, 136));
    QTest::keyClick(options.portField(), Qt::Key_Return);
    QVERIFY(!options.isPortPending());
    QCOMPARE(m_settings->get(Keys::PortTcpCal), stored);
    // The field follows the stored value, so a typed 70000 is replaced by 1005 on screen as well.
    QCOMPARE(options.portField()->text(), stored);

    // A tick needs no Return: it is expected in the settings and in the controller straight away.
    options.autoStartBox()->setChecked(true);
    QVERIFY(m_settings->get(Keys::CalendarAutoStart));
    QVERIFY(controller.autoStart());
}

void tst_Calendar::notInstalledDoesNothing()
{
    CalendarController controller;
    // One counter serves both callbacks, since neither of them may run.
    int callbacks = 0;
    controller.OnStarted = [&callbacks] { ++callbacks; };
    controller.OnStartFailed = [&callbacks] { ++callbacks; };
    QVERIFY(!controller.IsInstalled());
    QCOMPARE(controller.RunningCount(), 0);
    controller.StartOrActivate();
    QVERIFY(!controller.isStarting());
    // Installed before the close, so that a question asked by mistake would be recorded and fail
    // the check.
    RecordingMessageBoxes boxes;
    controller.CloseCalendarWindows();
    QVERIFY(boxes.boxes.isEmpty());
    QCOMPARE(callbacks, 0);
}

// Asks the X server directly, so the result does not depend on the window code under test. Looking
// only at the root's direct children is enough because no window manager is started on this
// display to put frames around them.
int tst_Calendar::windowsOfStandIn(Display *display)
{
    // Top-level, mapped windows named "Tervalo".
    Window root = None;
    Window parent = None;
    Window *children = nullptr;
    unsigned int n = 0;
    int found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &n))
        return 0;
    for (unsigned int i = 0; i < n; ++i) {
        char *name = nullptr;
        XWindowAttributes attributes{};
        // Xlib allocates the name, so it is freed below whether or not it matches; windows without
        // a name are skipped.
        if (XFetchName(display, children[i], &name) && name) {
            if (QByteArray(name) == "Tervalo" && XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                ++found;
            XFree(name);
        }
    }
    // The list is null when the root has no children.
    if (children)
        XFree(children);
    return found;
}

void tst_Calendar::startsActivatesAndCloses()
{
    m_display = std::make_unique<VirtualDisplay>();
    QVERIFY2(m_display->start(), "Xvfb did not start (./run installs the package xvfb)");
    qputenv("DISPLAY", m_display->name());
    qputenv("QT_QPA_PLATFORM", "xcb");
    Display *display = XOpenDisplay(m_display->name().constData());
    QVERIFY(display);

    installCalendar(m_standIn);
    // Declared before the controller, which keeps working through this object, so it is destroyed
    // after it.
    X11CalendarWindows x11;
    CalendarController controller;
    controller.setWindows(&x11);
    int started = 0;
    int failed = 0;
    controller.OnStarted = [&started] { ++started; };
    controller.OnStartFailed = [&failed] { ++failed; };
    QVERIFY(controller.IsInstalled());
    QCOMPARE(controller.executableName(), QFileInfo(m_standIn).fileName());

    controller.StartOrActivate();
    // Starting is asynchronous: the callback comes only once the event loop turns.
    QVERIFY(controller.isStarting());
    QTRY_COMPARE_WITH_TIMEOUT(started, 1, 10000);
    QVERIFY(!controller.isStarting());
    QTRY_COMPARE_WITH_TIMEOUT(controller.RunningCount(), 1, 5000);
    // A process is counted before its window is mapped, so the window is waited for separately.
    QTRY_COMPARE_WITH_TIMEOUT(windowsOfStandIn(display), 1, 10000);

    // Running: brought forward at once, no second process.
    controller.StartOrActivate();
    // The started callback also runs for an activation, and within the call, so no waiting is
    // needed.
    QCOMPARE(started, 2);
    QVERIFY(!controller.isStarting());
    // Gives a second process, had one been started, time to show up in the count.
    QTest::qWait(300);
    QCOMPARE(controller.RunningCount(), 1);

    RecordingMessageBoxes boxes;
    boxes.answer = MessageBoxService::Answer::No;
    controller.CloseCalendarWindows();
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.at(0).title, QStringLiteral("Tervalo"));
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("Czy zamknąć otwarte okna programu Kalendarz?"));
    // Leaves time for a close sent despite the "No" to take effect before the process is counted.
    QTest::qWait(500);
    QCOMPARE(controller.RunningCount(), 1);

    boxes.answer = MessageBoxService::Answer::Yes;
    controller.CloseCalendarWindows();
    QTRY_COMPARE_WITH_TIMEOUT(controller.RunningCount(), 0, 10000);
    QCOMPARE(failed, 0);
    XCloseDisplay(display);
}

void tst_Calendar::closeWithoutAskingWhenTheSessionEnds()
{
    // Display and environment come from startsActivatesAndCloses(), so this case fails when run by
    // itself.
    QVERIFY(m_display);
    installCalendar(m_standIn);
    X11CalendarWindows x11;
    CalendarController controller;
    controller.setWindows(&x11);
    int started = 0;
    controller.OnStarted = [&started] { ++started; };
    controller.StartOrActivate();
    QTRY_COMPARE_WITH_TIMEOUT(started, 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(controller.RunningCount(), 1, 5000);
    Display *display = XOpenDisplay(m_display->name().constData());
    QVERIFY(display);
    QTRY_COMPARE_WITH_TIMEOUT(windowsOfStandIn(display), 1, 10000);
    XCloseDisplay(display);

    RecordingMessageBoxes boxes;
    controller.setSessionEnding(true);
    controller.CloseCalendarWindows();
    QVERIFY(boxes.boxes.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(controller.RunningCount(), 0, 10000);
}

void tst_Calendar::programThatFailsToStartIsTriedThreeTimes()
{
    const QString broken = m_dir.filePath(QStringLiteral("not-a-program"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("plain text, not executable");
    // Closed so that the text is on disk before the first attempt. The file has no execute
    // permission, so it cannot be started.
    file.close();
    installCalendar(broken);
    CalendarController controller;
    // Shortens the pauses for the test and sets the unit of the time check below: three pauses of
    // 200 ms make at least 600 ms.
    controller.setRetryDelay(200);
    int started = 0;
    int failed = 0;
    controller.OnStarted = [&started] { ++started; };
    controller.OnStartFailed = [&failed] { ++failed; };
    QElapsedTimer clock;
    clock.start();
    controller.StartOrActivate();
    // The failure is reported once for all the attempts together, not once for each.
    QTRY_COMPARE_WITH_TIMEOUT(failed, 1, 10000);
    // Three attempts, each followed by its pause.
    QVERIFY2(clock.elapsed() >= 3 * 200, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(started, 0);
    QVERIFY(!controller.isStarting());
}

// Creates the application object before the first slot runs, which the widgets and timers used
// here need.
QTEST_MAIN(tst_Calendar)
#include "tst_calendar.moc"
