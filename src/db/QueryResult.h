#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a query delivers to a list view: its columns (unless the view keeps its
// own) and one row per fetched record, the first value being the caption.
struct QueryResult
{
    struct Column
    {
        QString name;
        int width = 0;
    };
    // Set for a list view that keeps its designed columns and only gets rows.
    bool keepColumns = false;
    QList<Column> columns;
    QList<QStringList> rows;
};
