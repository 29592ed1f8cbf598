/*
 * Presents the telephones of one user as table rows, number and description. setUser() is the
 * single place where the rows change; the directory's signals lead there too, and the other
 * methods read the list it stored.
 */
#include "UserPhonesModel.h"

#include "UsersDirectory.h"

UserPhonesModel::UserPhonesModel(UsersDirectory &directory, QObject *parent)
    : QAbstractTableModel(parent)
    , m_directory(directory)
{
    // A reload fetches the same user's telephones again. Clearing also forgets the user, so a
    // later load shows nothing until setUser() is called.
    connect(&directory, &UsersDirectory::loaded, this, [this] { setUser(m_userId); });
    connect(&directory, &UsersDirectory::cleared, this, [this] { setUser(QString()); });
}

void UserPhonesModel::setUser(const QString &userId)
{
    // The id and the list change inside the reset, so views drop their old indexes.
    beginResetModel();
    m_userId = userId;
    m_phones = userId.isEmpty() ? std::vector<UserPhone>() : m_directory.phonesOf(userId);
    endResetModel();
}

QString UserPhonesModel::number(int row) const
{
    // A row outside the list, such as -1 for no selection, gives an empty string.
    return row >= 0 && size_t(row) < m_phones.size() ? m_phones[size_t(row)].number : QString();
}

int UserPhonesModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_phones.size());
}

int UserPhonesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant UserPhonesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_phones.size())
        return {};
    const UserPhone &phone = m_phones[size_t(index.row())];
    if (role == Qt::DisplayRole)
        return index.column() == Number ? phone.number : phone.description;
    if (role == Qt::TextAlignmentRole && index.column() == Description)
        return int(Qt::AlignCenter);
    return {};
}

QVariant UserPhonesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Number: return tr("Telefon użytkownika");
    case Description: return tr("Opis telefonu");
    default: return {};
    }
}
