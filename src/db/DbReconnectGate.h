#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>

// The back-off after a failed attach: while closed, every new session stays
// unattached and fails at once, so an unreachable server costs one time-out per
// period (90 s) instead of one per operation. The timer runs on the main thread;
// sessions on worker threads may close the gate too.
class DbReconnectGate : public QObject
{
    Q_OBJECT
public:
    static constexpr int kReconnectIntervalMs = 90000;

    static DbReconnectGate &instance();

    // dbConnectAllowed.
    static bool connectAllowed() { return s_allowed.load(std::memory_order_acquire); }
    // An attach failed: closed for a full period from now.
    void attachFailed();
    void setInterval(int ms);
    // Opens the gate at once (tests, a reconnect by the user).
    void reset();
    QTimer &timer() { return m_tmrDBreconnect; }

    // A transaction could not start for want of the database: the window puts
    // its notice at the top of the history tree.
    void reportMissingDatabase();

signals:
    void databaseMissing();

private:
    DbReconnectGate();
    void restartTimer();

    static std::atomic<bool> s_allowed;
    QTimer m_tmrDBreconnect;
};
