#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

// The engine's one thread: it runs the queued entry points one at a time and,
// between them, the SIP stack's periodic work every 20 ms. The stack is not
// thread-safe, so nothing touches it from any other thread.
class EngineThread
{
public:
    static constexpr int kTickMs = 20;

    explicit EngineThread(std::function<void()> tick);
    ~EngineThread();
    EngineThread(const EngineThread &) = delete;
    EngineThread &operator=(const EngineThread &) = delete;

    // Runs `task` on the engine thread and returns its result; from the engine
    // thread itself (a notification calling back in) it runs at once.
    template <typename Result>
    Result run(std::function<Result()> task)
    {
        if (std::this_thread::get_id() == m_thread.get_id())
            return task();
        auto job = std::make_shared<std::packaged_task<Result()>>(std::move(task));
        std::future<Result> result = job->get_future();
        post([job] { (*job)(); });
        return result.get();
    }
    // Ends the loop after `last` ran on the engine thread, and waits for it.
    void stop(std::function<void()> last);

private:
    void post(std::function<void()> job);
    void loop();

    std::function<void()> m_tick;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};
