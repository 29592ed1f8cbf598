#pragma once

#include <QString>

// One SMS, named after the columns of the sms table.
struct SMSMSG
{
    qint32 nId = 0;
    qint32 nForward = 0; // the user who forwarded it here; 0 when not forwarded
    int nDir = 0;        // 0 received, 1 sent
    int nState = -1;     // 0 new, 1 sent or read, 2 error, 3 delivered, 4 queued
    QString sDate;
    QString sTime;
    QString sNumber;
    QString name; // display name of sNumber, filled when first shown
    QString sLine;
    QString sBody;
};
