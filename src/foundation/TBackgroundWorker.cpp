/*
 * Runs a job on a fresh QThread and brings its end back to the worker's thread. RunWorkerAsync
 * makes a Run shared by the worker, the job's thread and the finished handler, so the job still
 * has valid state after Terminate has let go of it. The worker's side reaches the run through
 * m_run, the job itself through the thread-local t_run.
 */
#include "TBackgroundWorker.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <stdexcept>

struct TBackgroundWorker::Run
{
    std::atomic<bool> terminated{false};
    QMutex mutex;
    QWaitCondition resumed;
    bool suspended = false;
    std::uint8_t result = 0;
    QThread *thread = nullptr;
};

namespace {
// The run whose job this thread executes.
thread_local std::shared_ptr<void> t_run;
} // namespace

TBackgroundWorker::TBackgroundWorker(QObject *parent)
    : QObject(parent)
{
}

TBackgroundWorker::~TBackgroundWorker()
{
    if (m_run) {
        const std::shared_ptr<Run> run = m_run;
        Terminate();
        // The thread object must not outlive its run unfinished.
        if (run->thread)
            run->thread->wait();
    }
}

void TBackgroundWorker::RunWorkerAsync()
{
    if (m_run)
        throw std::runtime_error("BackgroundWorker is busy");
    m_result = 0;
    m_secondFlag = 0;

    auto run = std::make_shared<Run>();
    // A copy, so assigning DoWork during the run leaves the job in progress alone.
    Event work = DoWork;
    QThread *thread = QThread::create([this, run, work] {
        t_run = run;
        std::uint8_t byte = 0;
        if (work)
            work(this, byte);
        run->result = byte;
        t_run.reset();
    });
    run->thread = thread;
    m_run = run;
    connect(thread, &QThread::finished, this, [this, run] { complete(run); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void TBackgroundWorker::complete(const std::shared_ptr<Run> &run)
{
    // The thread object deletes itself after finishing, so the destructor must not find this
    // pointer.
    run->thread = nullptr;
    if (run != m_run)
        return; // terminated: no completion
    m_result = run->result;
    std::uint8_t copy = m_result;
    // Cleared before the callback, so that RunWorkerCompleted can start the next run without the
    // busy exception.
    m_run.reset();
    if (RunWorkerCompleted)
        RunWorkerCompleted(this, copy);
}

std::shared_ptr<TBackgroundWorker::Run> TBackgroundWorker::currentRun() const
{
    if (QThread::currentThread() != thread())
        return std::static_pointer_cast<Run>(t_run);
    return m_run;
}

void TBackgroundWorker::SynchronizeVCL(const std::function<void()> &method)
{
    const std::shared_ptr<Run> run = currentRun();
    if (!run || run->terminated)
        return;
    // A blocking queued call to the caller's own thread would deadlock, so the method runs
    // directly.
    if (QThread::currentThread() == thread()) {
        method();
        return;
    }
    WaitWhileSuspended();
    // The flag is read again on the worker's thread, since Terminate may come while the call is
    // queued. Blocking keeps the captured reference to method valid.
    QMetaObject::invokeMethod(
        this,
        [run, &method] {
            if (!run->terminated)
                method();
        },
        Qt::BlockingQueuedConnection);
}

void TBackgroundWorker::Suspend()
{
    if (!m_run)
        return;
    QMutexLocker lock(&m_run->mutex);
    m_run->suspended = true;
}

void TBackgroundWorker::Resume()
{
    if (!m_run)
        return;
    QMutexLocker lock(&m_run->mutex);
    m_run->suspended = false;
    m_run->resumed.wakeAll();
}

void TBackgroundWorker::Terminate()
{
    if (!m_run)
        return;
    // Moving the pointer out makes the worker idle at once; the local one keeps the mutex alive
    // until the locker has released it.
    const std::shared_ptr<Run> run = std::move(m_run);
    QMutexLocker lock(&run->mutex);
    run->terminated = true;
    run->suspended = false;
    run->resumed.wakeAll();
}

bool TBackgroundWorker::WaitWhileSuspended()
{
    const std::shared_ptr<Run> run = std::static_pointer_cast<Run>(t_run);
    if (!run)
        return true;
    QMutexLocker lock(&run->mutex);
    // A condition wait can wake without cause, hence the loop.
    while (run->suspended && !run->terminated)
        run->resumed.wait(&run->mutex);
    return !run->terminated;
}

bool TBackgroundWorker::IsTerminated() const
{
    const std::shared_ptr<Run> run = std::static_pointer_cast<Run>(t_run);
    return run && run->terminated;
}
