#pragma once

#include "SessionDB.h"

// Records a customer redirected to an installer (table InstRedir).
class ServiceInstRedirDB : public SessionDB
{
public:
    using SessionDB::SessionDB;

    qint32 userId = 0;
    qint32 exchangeType = 0;
    QString number;
    qint32 installerId = -1; // -1: a new installer, named in the comment
    QString comment;
    QString table = QStringLiteral("InstRedir");

    int InsertData();
};
