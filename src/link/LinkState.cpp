/*
 * Names the link states for the log and sorts them into logged-in states and states that permit
 * sending, the second set being built on the first.
 */
#include "LinkState.h"

const char *linkStateName(LinkState state)
{
    static const char *const names[] = {
        "",           "INIT",       "PODŁĄCZONY",   "LOGOWANIE", "ZALOGOWANY", "KOMENDA",     "KOM_ERROR",
        "ROZŁĄCZONY", "OTWIERANIE", "SOCKET_ERROR", "OBSLUGA",   "PING",       "ROZŁĄCZANIE", "WYBIERANIE",
    };
    const int index = static_cast<int>(state);
    // Entry 0 is a filler because the states start at 1: KOMENDA, 5, reads names[5].
    return index >= 1 && index <= 13 ? names[index] : "?";
}

bool isLoggedInState(LinkState state)
{
    switch (state) {
    case LinkState::ZALOGOWANY:
    case LinkState::KOMENDA:
    case LinkState::OBSLUGA:
    case LinkState::PING:
    case LinkState::WYBIERANIE: return true;
    default: return false;
    }
}

bool isSendAllowed(LinkState state)
{
    return state == LinkState::LOGOWANIE || isLoggedInState(state);
}
