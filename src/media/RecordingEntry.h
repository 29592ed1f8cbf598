#pragma once

#include <QString>

#include <cstdint>

// One recording of the list: its file, the date text "yyyy.mm.dd, hh:mm:ss", the
// other party's number and name, its size in bytes, its length in seconds, and
// whether it is kept at exit.
struct RecordingEntry
{
    QString path;
    QString date;
    QString number;
    QString name;
    std::uint64_t size = 0;
    std::uint32_t seconds = 0;
    bool kept = true;
};
