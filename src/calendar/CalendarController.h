#pragma once

#include "foundation/TBackgroundWorker.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CalendarWindows;

// The maker's calendar application, Tervalo: where it is installed (the machine
// key's PathToExe), whether it runs, starting it on a background worker (three
// attempts, five seconds apart) or bringing a running one forward, and closing
// its windows when the client ends.
class CalendarController : public QObject
{
    Q_OBJECT
public:
    static inline const QString kMachineKey = QStringLiteral("Software\\Quorix\\Tervalo");
    static constexpr int kRetryDelayMs = 5000;

    explicit CalendarController(QObject *parent = nullptr);
    ~CalendarController() override;

    // Called on the main thread.
    std::function<void()> OnStartFailed;
    std::function<void()> OnStarted;

    // The path stored for the application; empty when the key, the value or the read fails.
    static QString PathToExe();
    // The file-name part of the path.
    QString executableName() const;
    bool IsInstalled() const;
    int RunningCount() const;
    void StartOrActivate();
    // Asks unless told not to or the session is ending, then closes the windows.
    void CloseCalendarWindows();

    bool autoStart() const { return m_autoStart; }
    void setAutoStart(bool on) { m_autoStart = on; }
    void setSessionEnding(bool ending) { m_sessionEnding = ending; }
    void setActivateIfRunning(bool on) { m_activateIfRunning = on; }
    void setAskBeforeClose(bool ask) { m_askBeforeClose = ask; }
    void setAttempts(int attempts) { m_attempts = attempts; }
    // The wait after a failed attempt (tests shorten it).
    void setRetryDelay(int ms) { m_retryDelayMs = ms; }
    // How the windows of another process are reached; without it they are not.
    void setWindows(CalendarWindows *windows) { m_windows = windows; }
    bool isStarting() const { return m_worker != nullptr; }

private:
    void startWorker(const QString &path);
    void finishStart(bool started);

    bool m_autoStart = true;
    bool m_activateIfRunning = true;
    bool m_askBeforeClose = true;
    bool m_sessionEnding = false;
    int m_attempts = 3;
    int m_retryDelayMs = kRetryDelayMs;
    CalendarWindows *m_windows = nullptr;
    QPointer<TBackgroundWorker> m_worker;
};
