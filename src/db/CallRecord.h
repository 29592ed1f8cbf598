#pragma once

#include <QString>

// One call of the history (the views HistoryIn and HistoryOut), as the lists show it.
struct CallRecord
{
    QString date; // yyyy-mm-dd
    QString time; // hh:mm:ss
    quint32 id = 0;
    QString length; // the talk time in seconds; "0" for a call nobody answered
    QString number;
};
