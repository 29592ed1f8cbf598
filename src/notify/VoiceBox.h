#pragma once

#include <QString>

// The voice box of one of the user's telephones and its state in the exchange.
struct VoiceBox
{
    enum State : quint8 { Unknown = 0, Disabled = 1, On = 2, Off = 3 };

    QString number;
    State state = Unknown;
    // Disabled because the server named a state this client does not know.
    bool unrecognised = false;
};
