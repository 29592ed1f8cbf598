#pragma once

#include "QuorixVoipApi.h"

#include <linphone/types.h>

#include <map>
#include <string>

// The audio codecs as the client sees them: "mime-rate" names ("-channels" added
// when not mono), a priority each (0 disables, higher comes first in the offer,
// 128 when unset).
class CodecTable
{
public:
    static constexpr int kDefaultPriority = 128;

    // Fills at most `room` records; returns how many were filled.
    static int fill(LinphoneCore *core, const std::map<std::string, int> &priorities, pjdll_codec *records, int room);
    // Enables and orders the stack's audio codecs by their priorities.
    static void apply(LinphoneCore *core, const std::map<std::string, int> &priorities);
};
