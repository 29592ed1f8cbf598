#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

// Runs one call on a thread of its own, as the client's news thread would,
// while the test's (GUI) thread keeps its event loop turning: the call may hand
// a dialog to the GUI thread and wait for it. The dialog then runs inside
// wait()'s event loop, so only a timer (NewsDialogWatcher) can close it.
class WorkerCall
{
public:
    explicit WorkerCall(std::function<int()> call);
    // Waits for the call, rejecting any dialog still open so the call can end.
    ~WorkerCall();

    // Turns the event loop until the call has ended; false on time-out.
    bool wait(int timeoutMs = 10000);
    bool finished() const { return m_finished.load(); }
    int result() const { return m_result.load(); }
    // How long the call itself took.
    qint64 elapsedMs() const { return m_elapsedMs.load(); }

    WorkerCall(const WorkerCall &) = delete;
    WorkerCall &operator=(const WorkerCall &) = delete;

private:
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_finished{false};
    std::atomic<int> m_result{-1};
    std::atomic<qint64> m_elapsedMs{0};
};
