#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

// The engine's one thread: it runs the queued entry points one at a time and,
// between them, the SIP stack's periodic work: every 20 ms while nothing
// happens, every millisecond for a while after an entry point or a state change,
// so that an answer the stack must react to (a challenge, a 200 OK) is not left
// waiting for the next slow tick. The stack is not thread-safe, so nothing
// touches it from any other thread.
class EngineThread
{
public:
    static constexpr int kTickMs = 20;
    static constexpr int kBusyTickMs = 1;
    static constexpr int kBusyMs = 3000;

    explicit EngineThread(std::function<void()> tick);
    ~EngineThread();
    EngineThread(const EngineThread &) = delete;
    EngineThread &operator=(const EngineThread &) = delete;

    // Runs `task` on the engine thread and returns its result; from the engine
    // thread itself (a notification calling back in) it runs at once.
    template <typename Result>
    Result run(std::function<Result()> task)
    {
        if (std::this_thread::get_id() == m_thread.get_id()) {
            hurry();
            return task();
        }
        hurry();
        auto job = std::make_shared<std::packaged_task<Result()>>(std::move(task));
        std::future<Result> result = job->get_future();
        post([job] { (*job)(); });
        return result.get();
    }
    // The stack has work coming: tick quickly for the next kBusyMs.
    void hurry();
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
    std::chrono::steady_clock::time_point m_busyUntil{};
    std::thread m_thread;
};
