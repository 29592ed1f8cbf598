/*
 * The old instance holds a lock file that the new one blocks on.
 */
#include "RestartLock.h"

#include "SingleInstance.h"

namespace {

std::unique_ptr<QLockFile> makeLock()
{
    auto lock = std::make_unique<QLockFile>(SingleInstance::lockPath(QStringLiteral("restart")));
    // Zero turns off expiry by age, so a slow shutdown still keeps the lock.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

RestartLock::RestartLock() = default;

RestartLock::~RestartLock()
{
    release();
}

bool RestartLock::hold()
{
    if (!m_lock)
        m_lock = makeLock();
    // A QLockFile must not be locked twice, so a repeated call stops at isLocked().
    return m_lock->isLocked() || m_lock->tryLock(0);
}

bool RestartLock::isHeld() const
{
    return m_lock && m_lock->isLocked();
}

void RestartLock::release()
{
    if (m_lock)
        m_lock->unlock();
}

void RestartLock::waitForPreviousInstance()
{
    const auto lock = makeLock();
    if (lock->lock())
        lock->unlock();
}
