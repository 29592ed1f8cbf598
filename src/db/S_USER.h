#pragma once

#include <QString>

// One user of the installation as the users panel lists it.
struct S_USER
{
    QString userId;
    QString groupName;
    QString userName;                         // sUserName
    QString userLastName;                     // sUserLastName
    QString status;                           // sStatus, the user's description
    QString onlineText = QStringLiteral(" "); // "ONLINE" or " "
    QString presenceText;                     // "OBECNY", "WYJ. SŁUŻB.", ...
    QString lastSeenDate;                     // yyyy-mm-dd, last stamped or seen leaving
    QString lastSeenTime;
};
