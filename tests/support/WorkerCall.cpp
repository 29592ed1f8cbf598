/*
 * Runs the call on a new thread and publishes its outcome through atomics.
 */
#include "WorkerCall.h"

#include "NewsDialogWatcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <utility>

WorkerCall::WorkerCall(std::function<int()> call)
{
    m_thread.reset(QThread::create([this, call = std::move(call)] {
        QElapsedTimer timer;
        timer.start();
        m_result.store(call());
        m_elapsedMs.store(timer.elapsed());
        // Stored last, so whoever sees it true also reads the final result and time.
        m_finished.store(true);
    }));
    m_thread->start();
}

WorkerCall::~WorkerCall()
{
    if (m_thread->isFinished())
        return;
    const NewsDialogWatcher rejecting;
    // Waiting in short steps leaves room for events, without which a call waiting on a dialog here
    // would never end.
    while (!m_thread->wait(10))
        QCoreApplication::processEvents();
}

bool WorkerCall::wait(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!finished()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return m_thread->wait(timeoutMs);
}
