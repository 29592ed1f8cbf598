/*
 * Puts the operator console's window over the client's console model and links it with the
 * configuration page, the tray, the users' directory and the message windows. Signals carry the
 * control: the exchange type decides whether the console is offered, and showing it loads the
 * users. Closing the main window hides the console, and it is deleted only on destroying.
 */
#include "ConsoleWiring.h"

#include "ConfigPage.h"
#include "TOkno.h"
#include "TrayIcon.h"

#include "consoles/ConsoleController.h"
#include "consoles/OperatorConsoleOptions.h"
#include "consoles/TFormConsole.h"
#include "consoles/UsersDirectory.h"
#include "core/Klient.h"
#include "foundation/ClientKeys.h"
#include "foundation/Settings.h"
#include "notify/MessageWindows.h"
#include "telephony/CallEvents.h"

#include <QPointer>

void ConsoleWiring::attach(TOkno &window)
{
    Klient &k = window.klient();
    ConsoleController &console = k.operatorConsole();
    // The guarded pointer turns null if the form is deleted elsewhere, so the later hide and
    // delete handlers never touch a dead window.
    QPointer<TFormConsole> form = new TFormConsole(console, k.usersDirectory(),
                                                   ConsoleController::tileColour(k.settings().get(Keys::KoloryPanel)));
    // A window of its own (its own taskbar button), gone with the main window.
    QObject::connect(&window, &TOkno::destroying, [form] { delete form.data(); });
    form->reloadUsers = [&k] { k.usersDirectory().LoadUsers(); };
    console.attach(form);

    auto *options = new OperatorConsoleOptions(console, k.settings(), window.configPage());
    window.configPage()->addSection(options);
    TrayIcon *tray = window.tray();
    QObject::connect(&k.calls(), &CallEvents::exchangeTypeChanged, options, [options, tray](int, bool autoDial) {
        options->setAutoDial(autoDial);
        if (tray)
            tray->setOperatorConsoleItemVisible(autoDial);
    });
    // The tray item is a toggle: asked for while the console is shown, it hides it.
    if (tray)
        QObject::connect(tray, &TrayIcon::operatorConsoleRequested, &console,
                         [&console] { console.ShowConsole(!console.isShown()); });
    // The tiles take their owners from the users' lists: read once when first needed.
    QObject::connect(&console, &ConsoleController::shownChanged, &window, [&k](bool shown) {
        if (shown)
            k.usersDirectory().ensureLoaded();
    });
    QObject::connect(&console, &ConsoleController::writeToUser, &window, [&window](const QString &userId) {
        // Looked up at each request, because the window may have no message windows.
        if (MessageWindows *windows = window.messageWindows())
            windows->openToUser(userId);
    });
    QObject::connect(&window, &TOkno::closing, form, [form] {
        if (form)
            form->hide();
    });
}
