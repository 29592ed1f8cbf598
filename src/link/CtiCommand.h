#pragma once

#include <cstdint>

// Codes the receive loop recognises on the TCP road. The values are the indexes
// of the command-name table printed in the log.
enum class CommandCode : std::uint8_t {
    None = 0,
    WI = 1,
    DW = 2,
    DM = 3,
    RW = 4,
    HW = 6,
    HM = 7,
    KO = 8,
    ZJ = 10,
    LP = 12,
    RL = 13,
    VM = 14,
    ST = 15,
    SMS = 16,
    GSM = 17,
    VB = 18,
    GWW = 19,
};

constexpr int kCommandCodeSlots = 20;

// One command inside a received block. Handlers read from `fields` (inside the
// block, NUL-terminated at the block's end) and may cut fields in place; `next`
// was computed before the handler ran. `frameEnd` is where the command's own
// bytes end (the next command, else the block's end): a handler that reads no
// further than that costs time in proportion to its own command, whatever the
// size of the block. VM, SMS and GSM handlers report their action code through
// `action`.
struct CtiCommand
{
    // A VM handler's action asking the server to send its list again ("!VM&CLR").
    static constexpr int kVmClearAction = 2;

    CommandCode code = CommandCode::None;
    char *fields = nullptr;
    char *next = nullptr;
    const char *blockEnd = nullptr;
    const char *frameEnd = nullptr;
    int action = 0;
};

// The Polish name of a command in the log ("dzwonienia wewnętrznego", ...), by index 1..19.
const char *commandLogName(CommandCode code);
// The code as text ("DW", "SMS", ...).
const char *commandCodeText(CommandCode code);
