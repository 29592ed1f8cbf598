#pragma once

#include <QtGlobal>

// Milliseconds on the monotonic clock, shared by every time stamp of a run.
namespace SoakClock {

qint64 nowMs();

} // namespace SoakClock
