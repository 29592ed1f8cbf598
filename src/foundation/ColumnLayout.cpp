/*
 * Converts a list view's column order and sort to stored values and back, refusing stored values
 * that the current column count cannot hold.
 */
#include "ColumnLayout.h"

#include <QStringList>

namespace ColumnLayout {

QString formatOrder(const QList<int> &columnAtPosition)
{
    QString text;
    for (int column : columnAtPosition)
        text += QString::number(column) + QLatin1Char(';');
    return text;
}

std::optional<QList<int>> parseOrder(const QString &text, int columns)
{
    // formatOrder() ends each column with ";", so a text without a final one is refused.
    if (!text.endsWith(QLatin1Char(';')))
        return std::nullopt;
    const QStringList parts = text.left(text.size() - 1).split(QLatin1Char(';'));
    if (parts.size() != columns)
        return std::nullopt;
    QList<int> order;
    QList<bool> seen(columns, false);
    for (const QString &part : parts) {
        bool ok = false;
        const int column = part.trimmed().toInt(&ok);
        // With the count already equal, refusing repeats leaves a full permutation.
        if (!ok || column < 0 || column >= columns || seen[column])
            return std::nullopt;
        seen[column] = true;
        order.append(column);
    }
    return order;
}

int formatSort(const Sort &sort)
{
    return 2 * sort.column + sort.direction;
}

std::optional<Sort> parseSort(int value, int columns)
{
    if (value < 0 || value >= 2 * columns)
        return std::nullopt;
    // 7 gives column 3, descending.
    return Sort{value / 2, value % 2};
}

} // namespace ColumnLayout
