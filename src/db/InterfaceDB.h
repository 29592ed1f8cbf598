#pragma once

#include "DatabaseAddress.h"
#include "QueryResult.h"
#include "S_CONTACT.h"
#include "S_USER.h"
#include "SMSMSG.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <map>
#include <vector>

class SessionDB;

// The reading facade: holds the four connection texts and runs one query per
// call in a session of its own, delivering the rows to a list view, a string list
// or a typed container.
class InterfaceDB
{
public:
    int SetConnectionParams(const DatabaseAddress &address);
    int SetListView(QueryResult *target);
    int SetStringList(QStringList *target);

    // "Select <columns> from <table> [WHERE <column> = <value>]" into the targets;
    // returns 0 whatever happened (the caller judges by what arrived).
    int WyswietlBazeDB(const QString &table, const QString &columns, const QString &filterColumn,
                       const QString &filterValue);
    int WyswietlBazeDB(const QString &table, const QString &columns, std::vector<S_CONTACT> &contacts,
                       const QString &filterColumn, const QString &filterValue);
    int WyswietlBazeDB(const QString &table, const QString &columns, std::vector<S_USER> &users,
                       const QString &filterColumn, const QString &filterValue);
    int WyswietlBazeDB(const QString &table, const QString &columns, const QString &filterColumn,
                       const QString &filterValue, std::map<int, QString> &idNameMap);
    // A complete query into SMS records.
    int FillSmsVector(const QString &statement, std::vector<SMSMSG> &sms, const QVariantList &parameters = {});

    // The query of WyswietlBazeDB and its parameter (the filter value, when there is a filter).
    struct Query
    {
        QString text;
        QVariantList parameters;
    };
    static Query queryText(const QString &table, const QString &columns, const QString &filterColumn,
                           const QString &filterValue, bool listViewForm);

private:
    template <typename Fill>
    int runTyped(const QString &table, const QString &columns, const QString &filterColumn, const QString &filterValue,
                 const char *failure, Fill fill);

    DatabaseAddress m_address;
    QueryResult *m_listView = nullptr;
    QStringList *m_stringList = nullptr;
};
