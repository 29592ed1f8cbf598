#pragma once

#include "SessionDB.h"

// Writes the contact groups (table ContactGroups, generator ID_ContactGroups).
class ServiceContactGroupsDB : public SessionDB
{
public:
    using SessionDB::SessionDB;

    QString table = QStringLiteral("ContactGroups");
    QString groupId;
    QString ownerId;
    QString groupName;

    // Takes a new id from ID_<table> first; the group id then holds it.
    int InsertData();
    int DeleteData(qint32 group);
};
