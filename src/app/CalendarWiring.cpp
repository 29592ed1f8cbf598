/*
 * Joins the reminders and the calendar application to the main window in one pass of attach(). The
 * client owns the reminders and the calendar controller, while the page, key, options and
 * announcer made here belong to the window's widgets. Signals of the window then drive both: the
 * start after start-up, the stop and close at closing, and the release of pointers at destroying.
 */
#include "CalendarWiring.h"

#include "CallPanel.h"
#include "ConfigPage.h"
#include "SettingsArea.h"
#include "TOkno.h"

#include "calendar/CalendarController.h"
#include "calendar/CalendarOptions.h"
#include "calendar/Reminders.h"
#include "calendar/ReminderWindows.h"
#include "calendar/TerminarzPage.h"
#include "calendar/X11CalendarWindows.h"
#include "core/Klient.h"
#include "foundation/MessageBoxService.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QToolButton>

namespace {

// The window system's side of the calendar's windows, kept while the window lives.
class CalendarWindowsHolder : public QObject
{
public:
    using QObject::QObject;
    // The controller is given only the address of this member, so the holder, a child of the
    // window, must live until setWindows(nullptr) is called.
    X11CalendarWindows windows;
};

QToolButton *addCalendarKey(CallPanel &panel)
{
    QToolButton *beside = panel.connectionConsoleButton();
    auto *key = new QToolButton(beside->parentWidget());
    key->setObjectName(QStringLiteral("FlatSpeedButtonKalendarz"));
    key->setText(TOkno::tr("KALENDARZ"));
    key->setToolTip(TOkno::tr("Kalendarz"));
    // The key goes right after its neighbour: with that one at position 2 it is inserted at 3.
    // Under a parent without a box layout it is created but put in no row.
    if (auto *row = qobject_cast<QBoxLayout *>(beside->parentWidget()->layout()))
        row->insertWidget(row->indexOf(beside) + 1, key);
    return key;
}

void addPage(TOkno &window, Reminders &reminders)
{
    SettingsArea *pages = window.pagesArea();
    auto *page = new TerminarzPage(reminders, pages);
    pages->insertTab(pages->indexOf(pages->page(QStringLiteral("Baza_centralna"))) + 1, page, TOkno::tr("Terminarz"));
}

void wireReminders(TOkno &window)
{
    Klient &k = window.klient();
    auto *announcer = new ReminderWindows(k.messageWindows(), k.settings(), window.sounds(), &window);
    // The date is read when a reminder falls due, not at wiring, so a client left running past
    // midnight announces with the new day.
    QObject::connect(&k.reminders(), &Reminders::due, announcer,
                     [announcer](const Reminder &reminder) { announcer->announce(reminder, QDate::currentDate()); });
    QObject::connect(&window, &TOkno::closing, &k.reminders(), &Reminders::stop);
    QObject::connect(&window, &TOkno::destroying, announcer, &ReminderWindows::closeAll);
    // Loading and starting come last, so whatever becomes due from here on finds the announcer
    // already connected.
    k.reminders().load();
    k.reminders().start();
}

void wireCalendar(TOkno &window)
{
    CalendarController &calendar = window.klient().calendar();
    auto *holder = new CalendarWindowsHolder(&window);
    calendar.setWindows(&holder->windows);

    QToolButton *key = addCalendarKey(*window.callPanel());
    auto *options = new CalendarOptions(window.typedSettings(), calendar, window.configPage());
    window.configPage()->addSection(options);
    QCheckBox *autoStart = options->autoStartBox();

    calendar.OnStarted = [key] { key->setEnabled(true); };
    calendar.OnStartFailed = [autoStart] {
        autoStart->setChecked(false);
        autoStart->setEnabled(false);
        MessageBoxService::ask(TOkno::tr("Błąd"), TOkno::tr("Tervalo jest niedostępny."),
                               MessageBoxService::Icon::Error);
    };
    QObject::connect(key, &QToolButton::clicked, &calendar, [key, &calendar] {
        // Disabled before the call: if OnStarted came from within StartOrActivate(), the opposite
        // order would switch the key off again after the start.
        key->setEnabled(false);
        calendar.StartOrActivate();
    });
    // The calendar speaks Polish only: in another language, as without it, its key goes.
    const bool offered = calendar.IsInstalled() && window.language() == 0;
    key->setVisible(offered);
    autoStart->setVisible(offered);
    // `offered` is copied as it stood at wiring. The start is skipped when a calendar already
    // runs, so it is not started or brought forward unasked.
    QObject::connect(&window, &TOkno::afterStartup, &calendar, [&calendar, offered] {
        if (offered && calendar.autoStart() && calendar.RunningCount() == 0)
            calendar.StartOrActivate();
    });
    QObject::connect(&window, &TOkno::sessionEnding, &calendar, [&calendar] { calendar.setSessionEnding(true); });
    QObject::connect(&window, &TOkno::closing, &calendar, &CalendarController::CloseCalendarWindows);
    // The client outlives the window's parts by a moment: it forgets them first.
    QObject::connect(&window, &TOkno::destroying, &calendar, [&calendar] {
        // Both callbacks hold bare pointers to widgets of the window, and the controller would
        // otherwise call them after those widgets are deleted.
        calendar.OnStarted = nullptr;
        calendar.OnStartFailed = nullptr;
        calendar.setWindows(nullptr);
    });
}

} // namespace

void CalendarWiring::attach(TOkno &window)
{
    addPage(window, window.klient().reminders());
    wireReminders(window);
    wireCalendar(window);
}
