/*
 * Counts milliseconds from the first call, which starts the one shared timer.
 */
#include "SoakClock.h"

#include <QElapsedTimer>

namespace SoakClock {

qint64 nowMs()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace SoakClock
