#pragma once

#include <QList>
#include <QString>

#include <optional>

// The stored column layout of a list view: the order text ("2;0;1;": the column
// shown at each position), the sort value (2 × column + direction) and the
// widths by position. Values that do not fit the list are refused.
namespace ColumnLayout {

struct Sort
{
    int column = 0;
    int direction = 0; // 0 ascending, 1 descending
};

QString formatOrder(const QList<int> &columnAtPosition);
// The order for `columns` columns, or nothing when the text has the wrong count,
// a non-number, a column out of range or a column twice.
std::optional<QList<int>> parseOrder(const QString &text, int columns);

int formatSort(const Sort &sort);
// Nothing for a negative value or one that names no column (2 × columns or more).
std::optional<Sort> parseSort(int value, int columns);

} // namespace ColumnLayout
