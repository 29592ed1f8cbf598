#pragma once

#include <QString>

// The result codes of recording and playback, and the texts shown after them.
class AudioErrors
{
public:
    enum Code {
        None = 0,
        AlreadyPlaying = -1,
        InputBuffer = 50000,
        InputOpen = 50001,
        InputStart = 50002,
        OutputOpen = 50003,
        OutputBuffer = 50004,
        OutputStart = 50005,
        UnknownFormat = 50100,
        FileCreate = 50101,
        FileWrite = 50102,
        FileOpen = 50103,
        FileRead = 50104,
        PlaybackMemory = 50105
    };

    // The text of a code; empty for a code without one.
    static QString text(int code);
};
