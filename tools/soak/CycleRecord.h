#pragma once

#include "ResourceSample.h"
#include "SoakWay.h"

// What one cycle measured.
struct CycleRecord
{
    int cycle = 0; // counted from 1
    SoakWay way;
    qint64 endedAtMs = -1;
    // From the server's end of the connection to the client's next connection;
    // -1 while (or when) there was none.
    qint64 reconnectMs = -1;
    // The client process right after that next connection.
    ResourceSample sample;
    // Half-close only: how soon the client closed its own end; -1: not (yet).
    qint64 peerClosedAfterMs = -1;

    bool reconnected() const { return reconnectMs >= 0; }
    // The client waits for its next tick before reconnecting, and that tick is
    // about a whole tick after its last connect or accepted command; far sooner
    // means it redialled without noticing the end.
    bool reconnectedAtOnce(int tickMs) const { return reconnected() && reconnectMs < tickMs / 2; }
};
