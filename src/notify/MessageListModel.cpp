/*
 * Holds one page of messages as table rows, with the names already resolved beside each message.
 * setMessages() replaces the page and sorts it by the column last chosen through sort(), so the
 * order outlives a change of page. Views read cells through data(), which takes its strings from
 * text(), and the sort compares those same strings. renameAll() resolves the names again when the
 * caller's lookup has changed.
 */
#include "MessageListModel.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>

MessageListModel::MessageListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

QString MessageListModel::allUsersName()
{
    return QCoreApplication::translate("TOkno", "[ WSZYSCY ]");
}

MessageListModel::Row MessageListModel::makeRow(StoredMessage message, const NameOf &nameOf)
{
    Row row;
    row.message = std::move(message);
    name(row, nameOf);
    return row;
}

void MessageListModel::name(Row &row, const NameOf &nameOf)
{
    const StoredMessage &message = row.message;
    row.senderName = nameOf(message.senderId);
    // The global flag decides first, so a message to all shows the common label whatever its
    // recipient id holds.
    row.recipientName = message.global == QLatin1String("1") ? allUsersName() : nameOf(message.recipientId);
}

void MessageListModel::setMessages(std::vector<StoredMessage> messages, const NameOf &nameOf)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(messages.size());
    for (StoredMessage &message : messages)
        m_rows.push_back(makeRow(std::move(message), nameOf));
    // Sorting stays inside the reset, so views do not see the page in its unsorted order.
    sortRows();
    endResetModel();
}

void MessageListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void MessageListModel::removeRow(int index)
{
    if (index < 0 || index >= int(m_rows.size()))
        return;
    beginRemoveRows({}, index, index);
    m_rows.erase(m_rows.begin() + index);
    endRemoveRows();
}

void MessageListModel::renameAll(const NameOf &nameOf)
{
    // Without rows the last index below would be -1, and there would be no cell to report.
    if (m_rows.empty())
        return;
    for (Row &row : m_rows)
        name(row, nameOf);
    // New names can break the order when a name column is the sort key, so the rows are sorted
    // again and the model is reset. Otherwise the rows stay in place, and reporting the two
    // adjacent name columns is enough.
    if (m_sortColumn == SenderName || m_sortColumn == RecipientName)
        sort(m_sortColumn, m_sortOrder);
    else
        emit dataChanged(index(0, SenderName), index(int(m_rows.size()) - 1, RecipientName));
}

void MessageListModel::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(enabled);
}

int MessageListModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MessageListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString MessageListModel::text(const Row &row, int column) const
{
    const StoredMessage &message = row.message;
    switch (column) {
    case Date: return message.date;
    case Time: return message.time;
    case Id: return message.id;
    case SenderName: return row.senderName;
    case RecipientName: return row.recipientName;
    case Body: return message.body;
    case SenderId: return message.senderId;
    case RecipientId: return message.recipientId;
    case DeletedBy: return message.deletedBy;
    case Global: return message.global;
    default: return {};
    }
}

QVariant MessageListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row &row = m_rows[size_t(index.row())];
    // The cell shows the body on a single line, "a\nb  c" becoming "a b c", while the tooltip
    // below keeps the line breaks.
    if (role == Qt::DisplayRole)
        return index.column() == Body ? text(row, Body).simplified() : text(row, index.column());
    if (role == Qt::ToolTipRole)
        return text(row, index.column());
    return {};
}

QVariant MessageListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The titles are indexed by Column, so a new or moved column must change here in the same
    // place. The macro only marks the strings for translation; the lookup happens at each call.
    static const char *const titles[ColumnCount] = {
        QT_TRANSLATE_NOOP("TOkno", "Data"),       QT_TRANSLATE_NOOP("TOkno", "Godzina"),
        QT_TRANSLATE_NOOP("TOkno", "ID"),         QT_TRANSLATE_NOOP("TOkno", "Nadawca"),
        QT_TRANSLATE_NOOP("TOkno", "Odbiorca"),   QT_TRANSLATE_NOOP("TOkno", "Treść"),
        QT_TRANSLATE_NOOP("TOkno", "ID nadawcy"), QT_TRANSLATE_NOOP("TOkno", "ID odbiorcy"),
        QT_TRANSLATE_NOOP("TOkno", "Usunięta"),   QT_TRANSLATE_NOOP("TOkno", "Globalna"),
    };
    return section >= 0 && section < ColumnCount ? QCoreApplication::translate("TOkno", titles[section]) : QVariant();
}

void MessageListModel::sort(int column, Qt::SortOrder order)
{
    // A column outside the table is ignored and the former sort order stays in force.
    if (column < 0 || column >= ColumnCount)
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    beginResetModel();
    sortRows();
    endResetModel();
}

void MessageListModel::sortRows()
{
    // Until a column has been chosen the rows keep the order in which they were handed over.
    if (m_sortColumn < 0)
        return;
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    // Ids compare by number, so "9" comes before "10"; plain text comparison would reverse them.
    const bool numeric = m_sortColumn == Id || m_sortColumn == SenderId || m_sortColumn == RecipientId;
    QCollator collator;
    collator.setNumericMode(numeric);
    // Rows with equal keys keep their relative order in both directions. Descending order needs
    // the strict c > 0, because negating c < 0 would call equal rows ordered and break the sort's
    // precondition.
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const Row &a, const Row &b) {
        const int c = collator.compare(text(a, m_sortColumn), text(b, m_sortColumn));
        return ascending ? c < 0 : c > 0;
    });
}
