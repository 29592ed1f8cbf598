#pragma once

#include "SessionDB.h"

// Deletes call records that the CTI server wrote (table TalksOutgoing).
class ServiceTalkOutDB : public SessionDB
{
public:
    using SessionDB::SessionDB;

    QString table = QStringLiteral("TalksOutgoing");

    int DeleteData(quint32 callId);
};
