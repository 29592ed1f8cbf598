/*
 * Finds another program by the path in the machine's registry settings, recognises its running
 * copies by file name, and starts, activates or closes them. StartOrActivate() either activates
 * the running copies at once or hands the path to a background worker, whose result comes back
 * through finishStart() to OnStarted or OnStartFailed. m_worker stands for the start in progress
 * and is empty otherwise.
 */
#include "CalendarController.h"

#include "CalendarWindows.h"
#include "ProcessTable.h"

#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/TBackgroundWorker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace {

// Waits up to `ms`, returning early when the run is cancelled.
void pause(TBackgroundWorker *worker, int ms)
{
    // Sleeps in slices of 1 to 50 ms, so a cancelled run leaves a 5000 ms wait after about 50 ms.
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && !worker->IsTerminated())
        QThread::msleep(quint64(qMin<qint64>(50, qMax<qint64>(1, deadline.remainingTime()))));
}

} // namespace

CalendarController::CalendarController(QObject *parent)
    : QObject(parent)
{
}

CalendarController::~CalendarController()
{
    // A start in progress is cancelled between its attempts and reports nothing.
    delete m_worker;
}

QString CalendarController::PathToExe()
{
    const RegistryToolbox key(kMachineKey, RegistryToolbox::Root::LocalMachine);
    return key.rawValue(QStringLiteral("PathToExe")).trimmed();
}

QString CalendarController::executableName() const
{
    return QFileInfo(PathToExe()).fileName();
}

bool CalendarController::IsInstalled() const
{
    return !PathToExe().isEmpty();
}

int CalendarController::RunningCount() const
{
    return int(ProcessTable::pidsNamed(executableName()).size());
}

void CalendarController::StartOrActivate()
{
    const QString path = PathToExe();
    const QString name = QFileInfo(path).fileName();
    // Without a stored path nothing is started and neither callback is called.
    if (name.isEmpty())
        return;
    const QList<qint64> running = ProcessTable::pidsNamed(name);
    // With activation switched off, a running copy does not keep another from being started.
    if (!running.isEmpty() && m_activateIfRunning) {
        if (m_windows)
            m_windows->activate(running);
        if (OnStarted)
            OnStarted();
        return;
    }
    startWorker(path);
}

void CalendarController::startWorker(const QString &path)
{
    // One start at a time: a new request drops the one still in progress.
    delete m_worker;
    auto *worker = new TBackgroundWorker(this);
    m_worker = worker;
    const int attempts = m_attempts;
    const int delay = m_retryDelayMs;
    // The job keeps its own copies: it may outlive the controller.
    worker->DoWork = [path, attempts, delay](TBackgroundWorker *self, std::uint8_t &started) {
        started = 0;
        // The wait follows the last attempt too: three failed attempts with 5000 ms each report
        // failure after about 15 seconds.
        for (int attempt = 0; attempt < attempts && !self->IsTerminated(); ++attempt) {
            if (QProcess::startDetached(path, {})) {
                started = 1;
                return;
            }
            pause(self, delay);
        }
    };
    worker->RunWorkerCompleted = [this, worker](TBackgroundWorker *, std::uint8_t &started) {
        // Cleared before finishStart(), so isStarting() is already false when the callbacks run.
        if (m_worker == worker)
            m_worker = nullptr;
        // The worker is still inside its own handler here, so its deletion is left to the event
        // loop.
        worker->deleteLater();
        finishStart(started != 0);
    };
    worker->RunWorkerAsync();
}

void CalendarController::finishStart(bool started)
{
    logInfo(started ? "Kalendarz uruchomiony" : "Nie udało się uruchomić programu Kalendarz");
    const std::function<void()> &callback = started ? OnStarted : OnStartFailed;
    if (callback)
        callback();
}

void CalendarController::CloseCalendarWindows()
{
    // The processes are listed before the question, so a copy started while the box is open is not
    // asked to close.
    const QList<qint64> running = ProcessTable::pidsNamed(executableName());
    if (running.isEmpty())
        return;
    if (m_askBeforeClose && !m_sessionEnding &&
        MessageBoxService::ask(QStringLiteral("Tervalo"), tr("Czy zamknąć otwarte okna programu Kalendarz?"),
                               MessageBoxService::Icon::Question,
                               MessageBoxService::Buttons::YesNo) != MessageBoxService::Answer::Yes)
        return;
    if (m_windows)
        m_windows->requestClose(running);
}
