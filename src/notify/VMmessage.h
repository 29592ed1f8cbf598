#pragma once

#include <QString>

// One recorded message of the exchange's voice mail.
struct VMmessage
{
    static constexpr int kNew = 1;
    static constexpr int kSaved = 2;
    static constexpr int kNotPlayable = -1;

    qint32 id = 0;
    QString date; // "20YY.MM.DD"
    QString time;
    QString box;    // the telephone whose box holds it
    QString caller; // may be empty
    qint32 attribute = 0;
    qint32 playable = kNotPlayable;
};
