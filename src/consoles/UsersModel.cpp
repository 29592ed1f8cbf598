/*
 * Turns the directory's records into table rows through three lists of positions: m_order holds
 * the sort order, m_shown the part of it that is displayed, and m_rowOfRecord the way back from a
 * record to its row. rebuild makes them all after a load or a new login, setFilter chooses the
 * shown rows again, and sort reorders them while keeping the same users. userChanged first enters
 * records added since, then repaints one row. Whatever changes m_shown must leave m_rowOfRecord
 * matching it.
 */
#include "UsersModel.h"

#include "UsersDirectory.h"

#include "telephony/CallEvents.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

// Between the fields of a search text, so that a filter never matches across two
// fields: a field's own separators become blanks, a filter holding one finds nothing.
constexpr QChar kSeparator(0x1F);

} // namespace

UsersModel::UsersModel(UsersDirectory &directory, CallEvents &calls, QObject *parent)
    : QAbstractTableModel(parent)
    , m_directory(directory)
{
    // A read or a new login moves the records: the rows are made again.
    connect(&directory, &UsersDirectory::loaded, this, &UsersModel::rebuild);
    connect(&directory, &UsersDirectory::cleared, this, &UsersModel::rebuild);
    connect(&calls, &CallEvents::usersChanged, this, &UsersModel::userChanged);
    rebuild();
}

void UsersModel::setFilter(const QString &text)
{
    beginResetModel();
    m_filter = text;
    applyFilter();
    endResetModel();
}

// A record made by an event may lie beyond m_rowOfRecord until takeNewRecords has run; it counts
// as not shown.
int UsersModel::rowOfUser(const QString &userId) const
{
    const int record = m_directory.indexOf(userId);
    return record >= 0 && size_t(record) < m_rowOfRecord.size() ? m_rowOfRecord[size_t(record)] : -1;
}

int UsersModel::recordAt(int row) const
{
    if (row < 0 || size_t(row) >= m_shown.size())
        return -1;
    // The records may have shrunk since the rows were made, as between a reset and the rebuild;
    // such a row has no record.
    const int record = m_shown[size_t(row)];
    return size_t(record) < m_directory.users().size() ? record : -1;
}

const S_USER *UsersModel::userAt(int row) const
{
    const int record = recordAt(row);
    return record < 0 ? nullptr : &m_directory.users()[size_t(record)];
}

QString UsersModel::userIdAt(int row) const
{
    const S_USER *user = userAt(row);
    return user ? user->userId : QString();
}

void UsersModel::setRowColours(const QVariant &loggedIn, const QVariant &other)
{
    m_loggedInColour = loggedIn;
    m_otherColour = other;
    if (!m_shown.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::ForegroundRole});
}

void UsersModel::userChanged(const QString &userId)
{
    // Comes first, so that a user made by this very event already has his entries in the lists
    // used below.
    takeNewRecords();
    const int record = m_directory.indexOf(userId);
    if (record < 0 || size_t(record) >= m_rowOfRecord.size())
        return;
    // The search text is made again only when a filter next needs it.
    m_searchStale[size_t(record)] = true;
    const int row = m_rowOfRecord[size_t(record)];
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

bool UsersModel::isLoggedIn(const S_USER &user)
{
    return user.onlineText == QLatin1String("ONLINE");
}

// The steps depend on each other: the search lists are sized before searchText writes into them,
// and sorting precedes the filter, which takes over the sequence of m_order.
void UsersModel::rebuild()
{
    beginResetModel();
    const size_t count = m_directory.users().size();
    m_order.resize(count);
    std::iota(m_order.begin(), m_order.end(), 0);
    m_search.assign(count, QString());
    m_searchStale.assign(count, true);
    // Made now, so that the first keystroke after a load does not wait for them.
    for (size_t record = 0; record < count; ++record)
        searchText(int(record));
    sortRecords();
    applyFilter();
    endResetModel();
}

void UsersModel::sortRecords()
{
    if (m_sortColumn < 0)
        return;
    const std::vector<S_USER> &users = m_directory.users();
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    if (m_sortColumn == Id) {
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            const int c = users[size_t(a)].userId.compare(users[size_t(b)].userId);
            return ascending ? c < 0 : c > 0;
        });
        return;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // One key for each record, at the record's position: making the keys once is cheaper than
    // collating the texts anew in every comparison.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(users.size());
    for (const S_USER &user : users)
        keys.push_back(collator.sortKey(text(user, m_sortColumn)));
    // Stable, so that users with equal texts keep the order they had: sorting by name and then by
    // group leaves the users of a group in name order.
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        const int c = keys[size_t(a)].compare(keys[size_t(b)]);
        return ascending ? c < 0 : c > 0;
    });
}

// With m_order [2, 0, 1] and only records 0 and 1 passing, m_shown becomes [0, 1]. An empty filter
// shows everyone, one holding the separator nobody.
void UsersModel::applyFilter()
{
    m_wanted = QLocale().toUpper(m_filter);
    m_shown.clear();
    if (m_wanted.isEmpty()) {
        m_shown = m_order;
    } else if (!m_wanted.contains(kSeparator)) {
        for (int record : m_order)
            if (passes(record))
                m_shown.push_back(record);
    }
    indexRows();
}

// After a sort: the rows shown stay the same users, in the new order.
void UsersModel::keepShownOnly()
{
    // m_rowOfRecord still describes the rows before the sort; indexRows may overwrite it only
    // after this loop has read it.
    m_shown.clear();
    for (int record : m_order)
        if (m_rowOfRecord[size_t(record)] >= 0)
            m_shown.push_back(record);
    indexRows();
}

// The reverse of m_shown: with three records and [2, 0] shown it becomes [1, -1, 0].
void UsersModel::indexRows()
{
    m_rowOfRecord.assign(m_order.size(), -1);
    for (size_t row = 0; row < m_shown.size(); ++row)
        m_rowOfRecord[size_t(m_shown[row])] = int(row);
}

// Records a presence event made while a read is under way: shown at the end
// (when the filter lets them through) until the read arrives and rows are made again.
void UsersModel::takeNewRecords()
{
    const size_t count = m_directory.users().size();
    const size_t known = m_rowOfRecord.size();
    if (count <= known)
        return;
    std::vector<int> passing;
    // With 5 records known and 7 held, records 5 and 6 are entered in the lists, hidden ones too,
    // so that the per-record lists stay as long as the records.
    for (size_t record = known; record < count; ++record) {
        m_order.push_back(int(record));
        m_search.emplace_back();
        m_searchStale.push_back(true);
        m_rowOfRecord.push_back(-1);
        if (m_wanted.isEmpty() || passes(int(record)))
            passing.push_back(int(record));
    }
    if (passing.empty())
        return;
    const int first = int(m_shown.size());
    // The range is inclusive: two rows added after five shown are 5 to 6. It must be announced
    // before m_shown grows, because the model may not change ahead of the notice.
    beginInsertRows(QModelIndex(), first, first + int(passing.size()) - 1);
    for (int record : passing) {
        m_rowOfRecord[size_t(record)] = int(m_shown.size());
        m_shown.push_back(record);
    }
    endInsertRows();
}

bool UsersModel::passes(int record)
{
    // The joined texts hold separators themselves, so a filter with one could match them;
    // takeNewRecords relies on this refusal.
    return !m_wanted.contains(kSeparator) && searchText(record).contains(m_wanted);
}

const QString &UsersModel::searchText(int record)
{
    const size_t at = size_t(record);
    if (m_searchStale[at]) {
        const S_USER &user = m_directory.users()[at];
        QString joined;
        for (const QString *field : {&user.groupName, &user.userName, &user.userLastName, &user.status,
                                     &user.onlineText, &user.presenceText}) {
            joined += field->contains(kSeparator) ? QString(*field).replace(kSeparator, u' ') : *field;
            joined += kSeparator;
        }
        m_search[at] = QLocale().toUpper(joined);
        m_searchStale[at] = false;
    }
    return m_search[at];
}

// userName stands under the heading "Nazwisko" and userLastName under "Imię"; sorting uses the
// same texts as the display.
QString UsersModel::text(const S_USER &user, int column)
{
    switch (column) {
    case Id: return user.userId;
    case Group: return user.groupName;
    case Name: return user.userName;
    case FirstName: return user.userLastName;
    case Status: return user.status;
    case Online: return user.onlineText;
    case Presence: return user.presenceText;
    default: return {};
    }
}

int UsersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int UsersModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant UsersModel::data(const QModelIndex &index, int role) const
{
    const S_USER *user = index.isValid() ? userAt(index.row()) : nullptr;
    if (!user)
        return {};
    if (role == Qt::DisplayRole)
        return text(*user, index.column());
    if (role == Qt::ForegroundRole)
        return isLoggedIn(*user) ? m_loggedInColour : m_otherColour;
    return {};
}

QVariant UsersModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Id: return tr("ID");
    case Group: return tr("Grupa");
    case Name: return tr("Nazwisko");
    case FirstName: return tr("Imię");
    case Status: return tr("Status");
    case Online: return tr("Stan");
    case Presence: return tr("Stan RCP");
    default: return {};
    }
}

void UsersModel::sort(int column, Qt::SortOrder order)
{
    // A column of -1, meaning no sort column, is refused here too, so the present order stays.
    if (column < 0 || column >= ColumnCount)
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    // The selection follows its users to their new rows.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read after the signal, since selection models may make persistent indexes in answer to it.
    // Their records are noted now, while m_shown still has the old rows.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> records;
    records.reserve(size_t(before.size()));
    for (const QModelIndex &index : before)
        records.push_back(recordAt(index.row()));
    sortRecords();
    keepShownOnly();
    // Entry i of both lists must mean the same cell: an index on row 2 showing record 7 goes to
    // row 0 if record 7 is now first, in the same column.
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int record = records[size_t(i)];
        const int row = record >= 0 ? m_rowOfRecord[size_t(record)] : -1;
        after.append(row >= 0 ? index(row, before[i].column()) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
