// The background worker: the result byte, busy runs, the main-thread calls,
// suspension and termination.

#include "foundation/TBackgroundWorker.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <stdexcept>

// The test functions run on the main thread and the DoWork lambdas on the job's thread, both using
// the test's locals by reference. Completions come through the main thread's event loop, so the
// tests wait with QTRY_ macros, which keep it running.
class tst_BackgroundWorker : public QObject
{
    Q_OBJECT

private slots:
    void resultByteReachesTheCompletion_data();
    void resultByteReachesTheCompletion();
    void busyWhileRunningThenReusable();
    void synchronizeRunsOnTheMainThread();
    void synchronizeWhileIdleDoesNothing();
    void terminateEndsTheRunWithoutCompletion();
    void suspendParksTheJob();
};

void tst_BackgroundWorker::resultByteReachesTheCompletion_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("received");
    QTest::newRow("job sets 1") << 1 << 1;
    // -1 stands for a job that does not touch the result; the completion is then expected to get
    // 0.
    QTest::newRow("job leaves it") << -1 << 0;
}

void tst_BackgroundWorker::resultByteReachesTheCompletion()
{
    QFETCH(int, set);
    QFETCH(int, received);
    TBackgroundWorker worker;
    Qt::HANDLE jobThread = nullptr;
    worker.DoWork = [&](TBackgroundWorker *, std::uint8_t &result) {
        jobThread = QThread::currentThreadId();
        if (set >= 0)
            result = std::uint8_t(set);
    };
    int completions = 0;
    int got = -1;
    Qt::HANDLE completionThread = nullptr;
    worker.RunWorkerCompleted = [&](TBackgroundWorker *, std::uint8_t &result) {
        ++completions;
        got = result;
        completionThread = QThread::currentThreadId();
    };
    worker.RunWorkerAsync();
    // The locals written by the job are read after this wait, when the job has finished with them.
    QTRY_COMPARE(completions, 1);
    QCOMPARE(got, received);
    QVERIFY(jobThread != QThread::currentThreadId());
    QCOMPARE(completionThread, QThread::currentThreadId());
    QVERIFY(!worker.isBusy());
}

void tst_BackgroundWorker::busyWhileRunningThenReusable()
{
    TBackgroundWorker worker;
    QSemaphore release;
    // The job blocks on the semaphore, so the worker is certain to be busy at the second
    // RunWorkerAsync, however fast the threads are.
    worker.DoWork = [&](TBackgroundWorker *, std::uint8_t &) { release.acquire(); };
    int completions = 0;
    worker.RunWorkerCompleted = [&](TBackgroundWorker *, std::uint8_t &) { ++completions; };
    worker.RunWorkerAsync();
    try {
        worker.RunWorkerAsync();
        QFAIL("a second run started while busy");
    } catch (const std::runtime_error &e) {
        QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("BackgroundWorker is busy"));
    }
    release.release();
    QTRY_COMPARE(completions, 1);
    // Each run takes one permit. This one is given in advance, so the second job passes straight
    // through.
    release.release();
    worker.RunWorkerAsync(); // reusable after the completion
    QTRY_COMPARE(completions, 2);
}

void tst_BackgroundWorker::synchronizeRunsOnTheMainThread()
{
    TBackgroundWorker worker;
    Qt::HANDLE ranOn = nullptr;
    std::atomic<bool> afterSync{false};
    worker.DoWork = [&](TBackgroundWorker *w, std::uint8_t &result) {
        w->SynchronizeVCL([&] { ranOn = QThread::currentThreadId(); });
        afterSync = ranOn != nullptr; // the job waited for the method
        result = 7;
    };
    std::uint8_t got = 0;
    worker.RunWorkerCompleted = [&](TBackgroundWorker *, std::uint8_t &result) { got = result; };
    worker.RunWorkerAsync();
    // The wait has to run events: the job stands in SynchronizeVCL until the main thread has
    // carried out its call, and a plain blocking wait here would hold up both.
    QTRY_COMPARE(got, std::uint8_t(7));
    QCOMPARE(ranOn, QThread::currentThreadId());
    QVERIFY(afterSync);
}

void tst_BackgroundWorker::synchronizeWhileIdleDoesNothing()
{
    TBackgroundWorker worker;
    bool ran = false;
    // With no run in progress the call is dropped, not carried out in place.
    worker.SynchronizeVCL([&] { ran = true; });
    QVERIFY(!ran);
}

void tst_BackgroundWorker::terminateEndsTheRunWithoutCompletion()
{
    TBackgroundWorker worker;
    QSemaphore release;
    std::atomic<bool> oldJobSawTermination{false};
    std::atomic<int> mainThreadCalls{0};
    // The first job is held until the second run has completed. It must then still see its own run
    // as terminated, and its main-thread call must not be carried out.
    worker.DoWork = [&](TBackgroundWorker *w, std::uint8_t &) {
        release.acquire();
        oldJobSawTermination = w->IsTerminated();
        w->SynchronizeVCL([&] { ++mainThreadCalls; });
    };
    int completions = 0;
    worker.RunWorkerCompleted = [&](TBackgroundWorker *, std::uint8_t &) { ++completions; };
    worker.RunWorkerAsync();
    worker.Terminate();
    QVERIFY(!worker.isBusy());

    // A new run starts at once, while the old job is still winding down.
    worker.DoWork = [&](TBackgroundWorker *, std::uint8_t &result) { result = 1; };
    worker.RunWorkerAsync();
    QTRY_COMPARE(completions, 1);
    QCOMPARE(worker.result(), std::uint8_t(1));

    // The old job wakes up only now, after the new run's completion has been counted.
    release.release();
    QTRY_VERIFY(oldJobSawTermination);
    // An absence cannot be waited for, so 50 ms of events give a stray completion or main-thread
    // call the time to show up before the counts are compared.
    QTest::qWait(50);
    QCOMPARE(completions, 1);
    QCOMPARE(mainThreadCalls.load(), 0);
}

void tst_BackgroundWorker::suspendParksTheJob()
{
    TBackgroundWorker worker;
    std::atomic<int> steps{0};
    QSemaphore started;
    worker.DoWork = [&](TBackgroundWorker *w, std::uint8_t &) {
        started.release();
        for (int i = 0; i < 3; ++i) {
            // A false return makes the job leave early instead of taking its next step.
            if (!w->WaitWhileSuspended())
                return;
            ++steps;
            QThread::msleep(20);
        }
    };
    worker.Suspend(); // idle: nothing to suspend
    worker.RunWorkerAsync();
    // The job may pass its first check before this suspension takes hold, so one step is allowed
    // below, but not two.
    worker.Suspend();
    started.acquire();
    // Without the suspension three steps of 20 ms would be over in about 60 ms, so 100 ms is long
    // enough to show that the job is held.
    QTest::qWait(100);
    QVERIFY(steps.load() <= 1);
    QVERIFY(worker.isBusy());
    worker.Resume();
    QTRY_VERIFY(!worker.isBusy());
    QCOMPARE(steps.load(), 3);
}

QTEST_GUILESS_MAIN(tst_BackgroundWorker)
#include "tst_backgroundworker.moc"
