/*
 * Passes accepted descriptors on with their time, creating no QTcpSocket.
 */
#include "SoakListener.h"

#include "SoakClock.h"

void SoakListener::incomingConnection(qintptr descriptor)
{
    emit accepted(int(descriptor), SoakClock::nowMs());
}
