#pragma once

#include "SessionDB.h"

// Writes the SMS kept for the users (table Sms).
class ServiceSmsDB : public SessionDB
{
public:
    using SessionDB::SessionDB;

    QString id;
    QString direction;
    QString date;
    QString time;
    QString number;
    QString line;
    QString body;
    QString state;
    QString userId;
    qint32 forwarded = 0;
    QString table = QStringLiteral("Sms");

    // Takes a new id from ID_<table> first; the id field then holds it.
    int InsertData();
    // The state of the SMS with the id.
    int UpdateData();
    int DeleteData();
};
