#pragma once

#include "SessionDB.h"

// Deletes call records that the CTI server wrote (table TalksIncoming).
class ServiceTalkInDB : public SessionDB
{
public:
    using SessionDB::SessionDB;

    QString table = QStringLiteral("TalksIncoming");

    int DeleteData(quint32 callId);
};
