/*
 * Holds one process-wide flag that tells sessions whether an attach may be tried. A failed attach
 * clears the flag and starts a single-shot timer; its time-out, or reset, sets the flag again. The
 * flag is atomic, so sessions on different threads can read and clear it, while attachFailed and
 * reportMissingDatabase hand the rest of their work to the gate's thread through its event queue
 * when called from another one.
 */
#include "DbReconnectGate.h"

#include <QCoreApplication>
#include <QThread>

std::atomic<bool> DbReconnectGate::s_allowed{true};

DbReconnectGate &DbReconnectGate::instance()
{
    // Never destroyed: a background read the program left running when it
    // ended may still fail to attach during the end and report it here.
    static DbReconnectGate *const gate = new DbReconnectGate;
    return *gate;
}

DbReconnectGate::DbReconnectGate()
{
    if (QCoreApplication *app = QCoreApplication::instance(); app && thread() != app->thread())
        moveToThread(app->thread());
    m_tmrDBreconnect.setObjectName(QStringLiteral("tmrDBreconnect"));
    m_tmrDBreconnect.setSingleShot(true);
    m_tmrDBreconnect.setInterval(kReconnectIntervalMs);
    connect(&m_tmrDBreconnect, &QTimer::timeout, this, [] { s_allowed.store(true, std::memory_order_release); });
}

void DbReconnectGate::attachFailed()
{
    // Cleared before the timer is dealt with, so other threads stop attaching even while the
    // restart still waits in the event queue.
    s_allowed.store(false, std::memory_order_release);
    if (QThread::currentThread() == thread())
        restartTimer();
    else
        QMetaObject::invokeMethod(this, &DbReconnectGate::restartTimer, Qt::QueuedConnection);
}

void DbReconnectGate::restartTimer()
{
    // Each failure starts the period afresh: with the default 90 s, failures at 0 s and 60 s
    // reopen the gate at 150 s.
    m_tmrDBreconnect.stop();
    m_tmrDBreconnect.start();
}

void DbReconnectGate::setInterval(int ms)
{
    m_tmrDBreconnect.setInterval(ms);
}

void DbReconnectGate::reset()
{
    m_tmrDBreconnect.stop();
    s_allowed.store(true, std::memory_order_release);
}

void DbReconnectGate::reportMissingDatabase()
{
    if (QThread::currentThread() == thread())
        emit databaseMissing();
    else
        QMetaObject::invokeMethod(this, &DbReconnectGate::databaseMissing, Qt::QueuedConnection);
}
