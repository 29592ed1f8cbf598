#include "LocalDay.h"

#include <QDateTime>
#include <QTime>

#include <algorithm>

QDate LocalDay::today()
{
    constexpr qint64 kRecheckMs = 60 * 1000;
    // Per thread, so that no lock is needed; the main thread is the one that asks.
    thread_local QDate day;
    thread_local qint64 askedAt = 0;
    thread_local qint64 validUntil = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Also when the clock was set back.
    if (!day.isValid() || now >= validUntil || now < askedAt) {
        const QDateTime local = QDateTime::currentDateTime();
        day = local.date();
        askedAt = now;
        const qint64 midnight = QDateTime(day.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
        validUntil = std::min(now + kRecheckMs, midnight);
    }
    return day;
}
