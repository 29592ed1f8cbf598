#pragma once

#include "QueryResult.h"
#include "SessionDB.h"

// Writes the recommended installers (table Inst).
class ServiceInstDB : public SessionDB
{
public:
    using SessionDB::SessionDB;

    QString id;
    QString name;
    QString table = QStringLiteral("Inst");

    // Takes a new id from ID_INST first; the id field then holds it.
    int InsertData();
    // Every installer: rows of id and name.
    int ReadAll(QueryResult &rows);
};
