#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

class QThread;

// Runs one job off the main thread and reports its end on the main thread.
// The job (DoWork) gets the worker and a result byte; RunWorkerCompleted gets a
// copy of that byte once the job has returned. One job at a time; the worker can
// be run again after the completion.
//
// Suspend and Terminate are cooperative, so that no job is ever stopped half-way
// through a database attachment or while holding a lock: Suspend parks the job at
// its next SynchronizeVCL or WaitWhileSuspended; Terminate forgets the run at once
// (no completion, the worker is idle and can run again), and the old job finishes
// on its own thread without touching the main thread again.
class TBackgroundWorker : public QObject
{
    Q_OBJECT
public:
    using Event = std::function<void(TBackgroundWorker *, std::uint8_t &)>;

    explicit TBackgroundWorker(QObject *parent = nullptr);
    ~TBackgroundWorker() override;

    Event DoWork;
    Event RunWorkerCompleted;

    // Throws std::runtime_error("BackgroundWorker is busy") while a run goes on.
    void RunWorkerAsync();
    bool isBusy() const { return m_run != nullptr; }
    std::uint8_t result() const { return m_result; }

    // From inside DoWork: runs the method on the main thread and waits for it.
    // Does nothing without a run, or for a run that has been terminated.
    void SynchronizeVCL(const std::function<void()> &method);
    void Suspend();
    void Resume();
    void Terminate();

    // From inside DoWork: waits here while suspended; false once terminated.
    bool WaitWhileSuspended();
    // From inside DoWork: whether the run has been terminated.
    bool IsTerminated() const;

private:
    struct Run;
    void complete(const std::shared_ptr<Run> &run);
    std::shared_ptr<Run> currentRun() const;

    std::shared_ptr<Run> m_run;
    std::uint8_t m_result = 0;
    std::uint8_t m_secondFlag = 0;
};
