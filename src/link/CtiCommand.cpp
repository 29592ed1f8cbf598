/*
 * Turns command codes into text for the log: a Polish description looked up by the code's number,
 * and the short code itself chosen by a switch. Both give an empty string, not null, for None and
 * for values they don't know.
 */
#include "CtiCommand.h"

const char *commandLogName(CommandCode code)
{
    // The position is the enum value, so entries must not move. Slots 5, 9 and 11 have no enum
    // member but keep the later ones in place: ST is 15 and finds "startu rozmowy".
    static const char *const names[kCommandCodeSlots] = {
        "",
        "odebrania wiadomości",
        "dzwonienia wewnętrznego",
        "dzwonienia miejskiego",
        "końca rozmowy",
        "testowy",
        "dzwonienia wewnętrznego z historii",
        "dzwonienia miejskiego z historii",
        "odebranie komunikatu",
        "odebranie opisu",
        "odebranie tablicy zajetosci",
        "",
        "odebranie informacji o uprawnieniach",
        "aktualizacji uprawnien",
        "info o poczcie głosowej",
        "startu rozmowy",
        "SMS",
        "listy numerów własnych GSM",
        "info o poczcie głosowej",
        "info o GWW",
    };
    const int index = static_cast<int>(code);
    return index > 0 && index < kCommandCodeSlots ? names[index] : "";
}

const char *commandCodeText(CommandCode code)
{
    // With no default branch, a compiler can warn when a new code is missing here.
    switch (code) {
    case CommandCode::WI: return "WI";
    case CommandCode::DW: return "DW";
    case CommandCode::DM: return "DM";
    case CommandCode::RW: return "RW";
    case CommandCode::HW: return "HW";
    case CommandCode::HM: return "HM";
    case CommandCode::KO: return "KO";
    case CommandCode::ZJ: return "ZJ";
    case CommandCode::LP: return "LP";
    case CommandCode::RL: return "RL";
    case CommandCode::VM: return "VM";
    case CommandCode::ST: return "ST";
    case CommandCode::SMS: return "SMS";
    case CommandCode::GSM: return "GSM";
    case CommandCode::VB: return "VB";
    case CommandCode::GWW: return "GWW";
    case CommandCode::None: break;
    }
    return "";
}
