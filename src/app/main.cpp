#include "CommandLine.h"
#include "TFormDebug.h"
#include "TOkno.h"
#include "TOknoInfo.h"
#include "WindowLook.h"

#include "consoles/ConsoleController.h"
#include "core/Klient.h"
#include "db/SessionDB.h"
#include "foundation/CallParameter.h"
#include "foundation/DebugLog.h"
#include "foundation/DiagnosticLog.h"
#include "foundation/MessageBoxService.h"
#include "foundation/PendingCall.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/RestartLock.h"
#include "foundation/Settings.h"
#include "foundation/SingleInstance.h"
#include "foundation/TerminationSignals.h"
#include "foundation/WindowKeys.h"
#include "link/CtiLink.h"
#include "telephony/FastDialPanel.h"
#include "widgets/WidgetMessageBoxes.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLibraryInfo>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <exception>
#include <memory>
#include <optional>

namespace {

const QString kRestartArgument = QStringLiteral("--Restart");

// Set by a termination signal; start-up stops at its next step and the window,
// once it exists, closes without the question.
bool g_terminationRequested = false;

// English and Russian come from compiled translations; Polish is the source.
void installTranslations(QApplication &app, int language)
{
    if (language == 0)
        return;
    const QString suffix = language == 2 ? QStringLiteral("ru") : QStringLiteral("en");
    auto *own = new QTranslator(&app);
    if (own->load(QStringLiteral(":/i18n/ostrel_") + suffix))
        QApplication::installTranslator(own);
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + suffix, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
}

// Without a screen (the demo's headless run) every visible window is saved as a
// picture every few seconds: <name>.png holds the latest, <name>-<time>.png the history.
void saveScreenshotsInto(const QString &folder, QObject *owner)
{
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, owner, [folder] {
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("HHmmss"));
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->objectName().isEmpty())
                continue;
            const QPixmap picture = window->grab();
            picture.save(QDir(folder).filePath(window->objectName() + QStringLiteral(".png")));
            picture.save(
                QDir(folder).filePath(window->objectName() + QLatin1Char('-') + stamp + QStringLiteral(".png")));
        }
    });
    timer->start(5000);
}

int runProgram(QApplication &app, const QStringList &arguments)
{
    // A restarted instance waits until the one that restarted it has ended.
    if (arguments.contains(kRestartArgument)) {
        RestartLock::waitForPreviousInstance();
        QThread::msleep(1000);
    } else if (arguments.size() > 1) {
        if (SingleInstance::handOver(arguments))
            return 0;
        PendingCall::set(CallParameter::scanNumber(arguments));
    }

    SingleInstance instance;
    if (!instance.acquireMarker()) {
        MessageBoxService::ask(QStringLiteral("Ostrel"),
                               QStringLiteral("Program jest już uruchomiony - nie można uruchomić drugiej kopii"),
                               MessageBoxService::Icon::Information);
        return 0;
    }
    QCoreApplication::processEvents();

    TOkno::prepareSettings();
    if (g_terminationRequested)
        return 0;
    {
        RegistryToolbox settings;
        installTranslations(app, settings.readInteger(QStringLiteral("language"), TOkno::defaultLanguage()));
    }

    RestartLock restartLock;
    TFormDebug debugWindow;
    TOknoInfo progressWindow;
    progressWindow.show();
    int result = 0;
    {
        TOkno okno({&debugWindow, &progressWindow, &instance, &restartLock});
        if (g_terminationRequested) {
            // The signal came during the window's creation: its end steps run now.
            okno.closeWithoutQuestion();
        } else {
            // "StartAtTray": the window waits in the tray until it is called up.
            if (!okno.typedSettings().get(Keys::StartAtTray))
                okno.show();
            if (const QByteArray folder = qgetenv("OSTREL_SCREENSHOT_DIR"); !folder.isEmpty())
                saveScreenshotsInto(QString::fromLocal8Bit(folder), &okno);
            // The headless demo has no hand to tick "Konsola": it asks for the board at start.
            if (qgetenv("OSTREL_SHOW_OPERATOR_CONSOLE") == "1")
                okno.klient().operatorConsole().ShowConsole(true);
            // Nor to open a page of the settings area for its pictures.
            if (const QByteArray page = qgetenv("OSTREL_SHOW_PAGE"); !page.isEmpty())
                okno.look()->openPage(QString::fromLatin1(page));
            if (qgetenv("OSTREL_SHOW_FASTDIAL_DIALOG") == "1")
                okno.fastDial()->edit(1);
            result = QApplication::exec();
        }
    }
    // The marker goes first: a restarted instance starts once the restart lock is free.
    instance.releaseMarker();
    restartLock.release();
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    // Answered on the terminal: no display, no window, no second instance's hand-over.
    if (const std::optional<int> answered = CommandLine::answer(argc, argv))
        return *answered;

    QApplication app(argc, argv);
    const QStringList arguments = DebugLog::setUp(QApplication::arguments());
    QApplication::setApplicationName(QStringLiteral("Ostrel"));
    QApplication::setOrganizationName(QStringLiteral("Quorix"));
    // The desktop entry's name: Wayland's application id, and the icon a shell shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.quorix.Ostrel"));
    QApplication::setApplicationVersion(CtiLink::versionText());
    QApplication::setQuitOnLastWindowClosed(true);

    WidgetMessageBoxes messageBoxes;
    MessageBoxService::install(&messageBoxes);

    // A termination signal closes the window as the system's session end would.
    TerminationSignals termination;
    // Firebird's client library puts its own handler in front at its first
    // attachment; it must leave its engine up until the program has ended.
    SessionDB::declineShutdownOnSignals();
    QObject::connect(&termination, &TerminationSignals::received, &app, [] {
        g_terminationRequested = true;
        // An open box (its own event loop) is closed first, so whatever waits on it goes on.
        for (int open = 0; open < 16; ++open) {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->close())
                break;
        }
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *okno = qobject_cast<TOkno *>(window); okno && okno->isStarted())
                okno->closeWithoutQuestion();
        QCoreApplication::quit();
    });

    try {
        return runProgram(app, arguments);
    } catch (const std::exception &e) {
        MessageBoxService::ask(QStringLiteral("Wyjątek"), QString::fromLocal8Bit(e.what()),
                               MessageBoxService::Icon::Error);
        return 1;
    }
}
