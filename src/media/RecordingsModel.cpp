/*
 * Holds the recordings as a table for the view and keeps them in the chosen order. Sorting
 * rearranges the list itself, so a row number is an index into it and may point to another
 * recording after sort, setEntries or append. Both of those fill the list first and then sort
 * again with the remembered column and order. A recording that must be found again is looked up by
 * its path.
 */
#include "RecordingsModel.h"

#include <QColor>
#include <QCoreApplication>

#include <algorithm>

RecordingsModel::RecordingsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int RecordingsModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gets zero.
    return parent.isValid() ? 0 : int(m_entries.size());
}

int RecordingsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString RecordingsModel::lengthText(std::uint32_t seconds)
{
    // 125 seconds give "2:05"; minutes are not carried into hours, so 3725 give "62:05".
    return QString::number(seconds / 60) + QLatin1Char(':') +
           QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QVariant RecordingsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    RecordingEntry &entry = m_entries[index.row()];
    if (role == Qt::ForegroundRole)
        return entry.kept ? QColor(Qt::black) : QColor(128, 128, 128);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Date: return entry.date;
    case Number: return entry.number;
    case Name:
        // An empty answer leaves the name empty, so the number is asked again the next time the
        // cell is read.
        if (entry.name.isEmpty() && !entry.number.isEmpty() && nameOf) {
            entry.name = nameOf(entry.number);
        }
        return entry.name;
    case Length: return lengthText(entry.seconds);
    default: return {};
    }
}

QVariant RecordingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Date: return QCoreApplication::translate("TOkno", "Data, godzina");
    case Number: return QCoreApplication::translate("TOkno", "Numer tel.");
    case Name: return QCoreApplication::translate("TOkno", "Nazwa wywołującego");
    case Length: return QCoreApplication::translate("TOkno", "Długość");
    default: return {};
    }
}

namespace {

bool lessIn(int column, const RecordingEntry &a, const RecordingEntry &b)
{
    switch (column) {
    case RecordingsModel::Number: return a.number < b.number;
    case RecordingsModel::Name: return a.name.localeAwareCompare(b.name) < 0;
    case RecordingsModel::Length: return a.seconds < b.seconds;
    // The date column, and a column with no case of its own, compare the date as text.
    default: return a.date < b.date;
    }
}

} // namespace

void RecordingsModel::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    emit layoutAboutToBeChanged();
    std::stable_sort(m_entries.begin(), m_entries.end(), [column, order](const auto &a, const auto &b) {
        // Descending order swaps the arguments instead of negating the result: negation would put
        // equal rows before each other, which std::stable_sort does not allow. Equal rows keep
        // their former order.
        return order == Qt::AscendingOrder ? lessIn(column, a, b) : lessIn(column, b, a);
    });
    emit layoutChanged();
}

void RecordingsModel::setEntries(const QList<RecordingEntry> &entries)
{
    beginResetModel();
    m_entries = entries;
    endResetModel();
    // Sorted after the reset has ended, so the layout signals do not fall inside it.
    sort(m_sortColumn, m_sortOrder);
}

void RecordingsModel::append(const RecordingEntry &entry)
{
    // The row announced must be where the entry really goes, the end; the sort then moves it into
    // place.
    beginInsertRows({}, int(m_entries.size()), int(m_entries.size()));
    m_entries.append(entry);
    endInsertRows();
    sort(m_sortColumn, m_sortOrder);
}

int RecordingsModel::rowOfPath(const QString &path) const
{
    for (int row = 0; row < m_entries.size(); ++row)
        if (m_entries.at(row).path == path)
            return row;
    return -1;
}

void RecordingsModel::removeEntry(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    endRemoveRows();
}

void RecordingsModel::setKept(int row)
{
    if (row < 0 || row >= m_entries.size() || m_entries.at(row).kept)
        return;
    m_entries[row].kept = true;
    // The whole row is announced because the text colour changes in each column.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

int RecordingsModel::oldestRow() const
{
    // Searches all entries whatever the current order. Of equal dates the first row wins, and an
    // empty list yields the end iterator, hence -1.
    const auto oldest = std::min_element(m_entries.cbegin(), m_entries.cend(),
                                         [](const auto &a, const auto &b) { return a.date < b.date; });
    return oldest == m_entries.cend() ? -1 : int(oldest - m_entries.cbegin());
}
