#pragma once

#include "SessionDB.h"

// Writes the stored messages between users (table Msg).
class ServiceMsgDB : public SessionDB
{
public:
    using SessionDB::SessionDB;

    QString id;
    QString senderId;
    QString recipientId;
    QString date;
    QString time;
    QString body;
    qint32 global = 0; // 1: to all users
    QString table = QStringLiteral("Msg");

    int InsertData();
    int DeleteData();
    // One column of the message; -1 without running anything when the id is empty.
    int UpdateData(const QString &column, const QString &value);
};
