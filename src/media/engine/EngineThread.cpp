/*
 * Runs queued jobs and the periodic tick on one thread. Callers put jobs in under the lock and
 * wake the loop, which takes one job per round and ticks only when none is waiting. Stopping lets
 * the queue drain first, so a final job still runs.
 */
#include "EngineThread.h"

// The thread is the last member declared, so the lock, queue and flags exist before the loop uses
// them.
EngineThread::EngineThread(std::function<void()> tick)
    : m_tick(std::move(tick))
    , m_thread([this] { loop(); })
{
}

EngineThread::~EngineThread()
{
    stop({});
}

void EngineThread::post(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void EngineThread::hurry()
{
    // Does not wake the loop: the faster pace applies from the next interval computed after a
    // tick.
    std::lock_guard<std::mutex> guard(m_lock);
    m_busyUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyMs);
}

void EngineThread::stop(std::function<void()> last)
{
    // A repeated stop does nothing, so the destructor may follow an explicit one; a job passed
    // then is not run.
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (last)
            m_jobs.push_back(std::move(last));
        m_stopping = true;
    }
    m_wake.notify_one();
    // A thread cannot join itself.
    if (std::this_thread::get_id() != m_thread.get_id())
        m_thread.join();
    else
        m_thread.detach();
}

void EngineThread::loop()
{
    auto nextTick = std::chrono::steady_clock::now();
    for (;;) {
        std::function<void()> job;
        bool stopping = false;
        {
            std::unique_lock<std::mutex> guard(m_lock);
            m_wake.wait_until(guard, nextTick, [this] { return !m_jobs.empty() || m_stopping; });
            if (!m_jobs.empty()) {
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            stopping = m_stopping && m_jobs.empty() && !job;
        }
        if (job) {
            // Runs without the lock, so other threads can queue jobs meanwhile.
            job();
            continue;
        }
        if (stopping)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now >= nextTick) {
            if (m_tick)
                m_tick();
            std::chrono::steady_clock::time_point busyUntil;
            {
                std::lock_guard<std::mutex> guard(m_lock);
                busyUntil = m_busyUntil;
            }
            const int interval = now < busyUntil ? kBusyTickMs : kTickMs;
            // Counted from the end of the tick, so a slow one is not followed by a burst of
            // catch-up ticks.
            nextTick = std::chrono::steady_clock::now() + std::chrono::milliseconds(interval);
        }
    }
}
