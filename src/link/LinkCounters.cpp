/*
 * Zeroes the counters and maps each one to its two debug window texts. Both tables are indexed by
 * the enum value, so their entries must keep the order of Counter.
 */
#include "LinkCounters.h"

void LinkCounters::resetAllButSocket()
{
    for (int c = 0; c < Count; ++c) {
        if (c == Socket)
            continue;
        m_values[c] = 0;
        // Emitted even for a counter that already stood at 0.
        emit changed(c, 0);
    }
}

const char *LinkCounters::fieldName(Counter counter)
{
    static const char *const names[Count] = {
        "ED_Odebrane", "ED_Wyslane", "ED_PotwierdzeniaWyslane", "ED_Potwierdzenia", "ED_BigFrame",
        "ED_NoData",   "ED_ERROR",   "ED_ShortFrame",           "ED_Service",       "ED_FRAME",
        "ED_Socket",
    };
    // Count itself, or a number outside the enum, gives an empty text.
    return counter >= 0 && counter < Count ? names[counter] : "";
}

const char *LinkCounters::caption(Counter counter)
{
    static const char *const captions[Count] = {
        "Komendy odebrane",
        "Komendy wysłane",
        "Potwierdzenia wysłane",
        "Potwierdzenia odebrane",
        "BigFrame",
        "NoData",
        "ERROR",
        "ShortFrame",
        "Service",
        "FRAME",
        "Socket",
    };
    return counter >= 0 && counter < Count ? captions[counter] : "";
}
