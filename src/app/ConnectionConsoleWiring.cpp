/*
 * Creates the console's window host over the client's console model and settings, and ties it by
 * signals to the call panel, the tray, the main window and the call control. The call panel and
 * the tray icon must exist when attach runs. Ownership goes to the caller, while the connections
 * use the plain pointer and end when either side is destroyed.
 */
#include "ConnectionConsoleWiring.h"

#include "CallPanel.h"
#include "TOkno.h"
#include "TrayIcon.h"

#include "consoles/KonsolaPolaczenWindowHost.h"
#include "core/Klient.h"
#include "telephony/CallControl.h"

#include <QToolButton>

std::unique_ptr<KonsolaPolaczenWindowHost> ConnectionConsoleWiring::attach(TOkno &window)
{
    Klient &k = window.klient();
    auto host = std::make_unique<KonsolaPolaczenWindowHost>(k.connectionConsole(), k.settings());
    KonsolaPolaczenWindowHost *console = host.get();
    CallPanel *panel = window.callPanel();
    TrayIcon *tray = window.tray();
    auto showEntries = [panel, tray](bool visible) {
        panel->connectionConsoleButton()->setVisible(visible);
        tray->setConnectionConsoleItemVisible(visible);
    };
    // The signal tells only of changes, so the first state is applied by hand to both entries.
    showEntries(console->entryVisible());
    QObject::connect(console, &KonsolaPolaczenWindowHost::entryVisibleChanged, &window, showEntries);
    QObject::connect(panel, &CallPanel::connectionConsoleClicked, console, &KonsolaPolaczenWindowHost::show);
    QObject::connect(tray, &TrayIcon::connectionConsoleRequested, console, &KonsolaPolaczenWindowHost::show);
    QObject::connect(&window, &TOkno::afterStartup, console, &KonsolaPolaczenWindowHost::start);
    QObject::connect(&window, &TOkno::closing, console, &KonsolaPolaczenWindowHost::close);
    CallControl &control = k.callControl();
    QObject::connect(console, &KonsolaPolaczenWindowHost::dialRequested, &control,
                     [&control](const QString &number) { control.dial(number); });
    QObject::connect(console, &KonsolaPolaczenWindowHost::addToBaseRequested, &window, &TOkno::Dodajdobazy1Click);
    return host;
}
