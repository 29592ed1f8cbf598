/*
 * Holds one page of calls with their names and gives it to a Qt view as a table. setCalls puts
 * each call and its name into one Row, so sorting and removing cannot part them, and the last
 * chosen sort is applied to every new page. The same text() feeds both the cells and the
 * comparison in sortRows, so rows are ordered by what the user sees.
 */
#include "CallListModel.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>

CallListModel::CallListModel(bool incoming, QObject *parent)
    : QAbstractTableModel(parent)
    , m_incoming(incoming)
{
}

QString CallListModel::timeText(const QString &time)
{
    QString text = time.trimmed();
    // "09:15" becomes "9:15" and "00:15" becomes "0:15", while "0:15" stays, because the character
    // after the zero must be a digit.
    if (text.size() > 1 && text.at(0) == u'0' && text.at(1).isDigit())
        text.remove(0, 1);
    return text;
}

void CallListModel::setCalls(std::vector<CallRecord> calls, const std::vector<QString> &names)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(calls.size());
    // names may be shorter than calls; a call without one gets an empty name.
    for (size_t i = 0; i < calls.size(); ++i)
        m_rows.push_back({std::move(calls[i]), i < names.size() ? names[i] : QString()});
    sortRows();
    endResetModel();
}

void CallListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void CallListModel::removeRow(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void CallListModel::renameAll(const std::function<QString(const QString &number)> &nameOf)
{
    // On an empty list the range below would end at row -1.
    if (m_rows.empty())
        return;
    for (Row &row : m_rows)
        row.name = nameOf(row.call.number);
    // New names can change the order of a list sorted by them, which takes a full reset. Otherwise
    // the rows stay put and only one column is repainted, so the view keeps its selection.
    if (m_sortColumn == Name)
        sort(Name, m_sortOrder);
    else
        emit dataChanged(index(0, Name), index(int(m_rows.size()) - 1, Name));
}

int CallListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CallListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString CallListModel::text(const Row &row, int column) const
{
    switch (column) {
    case Date: return row.call.date;
    case Time: return timeText(row.call.time);
    case Id: return QString::number(row.call.id);
    case Length: return row.call.length;
    case Number: return row.call.number;
    case Name: return row.name;
    default: return {};
    }
}

QVariant CallListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row &row = m_rows[size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return text(row, index.column());
    // The length is text, so exactly "0" marks a call as unanswered; an empty length does not.
    if (role == Qt::DecorationRole && index.column() == Date && row.call.length == QLatin1String("0"))
        return m_unanswered;
    return {};
}

QVariant CallListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Date: return QCoreApplication::translate("TOkno", "Data");
    case Time: return QCoreApplication::translate("TOkno", "Godzina");
    case Id: return QCoreApplication::translate("TOkno", "ID");
    case Length: return QCoreApplication::translate("TOkno", "Czas [s]");
    case Number:
        return m_incoming ? QCoreApplication::translate("TOkno", "Wywołujący")
                          : QCoreApplication::translate("TOkno", "Wywoływany");
    case Name:
        return m_incoming ? QCoreApplication::translate("TOkno", "Nazwa wywołującego")
                          : QCoreApplication::translate("TOkno", "Nazwa wywoływanego");
    default: return {};
    }
}

void CallListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    // Stored before sorting, since sortRows reads both members, and kept for the pages that
    // follow.
    m_sortColumn = column;
    m_sortOrder = order;
    beginResetModel();
    sortRows();
    endResetModel();
}

void CallListModel::sortRows()
{
    // The column is -1 until the first sort; until then calls stay in the order they were handed
    // over.
    if (m_sortColumn < 0)
        return;
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    // Numbers (and the hours of a time) by value, the rest with the locale's order.
    const bool numeric = m_sortColumn == Id || m_sortColumn == Length || m_sortColumn == Time;
    QCollator collator;
    // In numeric mode "9:15" comes before "10:02" and "95" before "120"; compared as plain text
    // both pairs would turn round.
    collator.setNumericMode(numeric);
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row &a, const Row &b) {
        const int c = collator.compare(text(a, m_sortColumn), text(b, m_sortColumn));
        // Descending tests c > 0 rather than negating the ascending test: equal rows must compare
        // false both ways, or std::stable_sort has no valid order.
        return ascending ? c < 0 : c > 0;
    });
}
