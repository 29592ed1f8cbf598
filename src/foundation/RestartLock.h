#pragma once

#include <QLockFile>

#include <memory>

// Held by an instance that restarts itself until it has ended; the new instance
// waits for it before it starts.
class RestartLock
{
public:
    RestartLock();
    ~RestartLock();

    // Takes the lock for a restart; false when another restart is under way.
    bool hold();
    bool isHeld() const;
    void release();
    // The restarted instance: waits, without a time limit, until the previous
    // instance has let go of the lock.
    static void waitForPreviousInstance();

private:
    std::unique_ptr<QLockFile> m_lock;
};
