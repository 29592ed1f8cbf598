/*
 * Presents the user's telephones as a two-column table whose first column has check boxes that act
 * like radio buttons. The choice is kept as a single row index, m_current, and the check marks are
 * derived from it, so two rows cannot be checked at once. Only a new choice made through setData()
 * emits currentPhoneChosen; filling the list does not.
 */
#include "OwnPhonesModel.h"

#include <QCoreApplication>

void OwnPhonesModel::setPhones(std::vector<Phone> phones, const QString &preferred)
{
    // List and index change together inside the reset, so views do not pair the old index with the
    // new list.
    beginResetModel();
    m_phones = std::move(phones);
    // -1 stands for an empty list. Otherwise row 0 holds unless a number equals preferred; among
    // duplicates the first match wins.
    m_current = m_phones.empty() ? -1 : 0;
    for (size_t i = 0; i < m_phones.size(); ++i) {
        if (m_phones[i].number == preferred) {
            m_current = int(i);
            break;
        }
    }
    endResetModel();
}

void OwnPhonesModel::clear()
{
    setPhones({}, QString());
}

QString OwnPhonesModel::currentNumber() const
{
    return m_current >= 0 ? m_phones[size_t(m_current)].number : QString();
}

int OwnPhonesModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(m_phones.size());
}

int OwnPhonesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant OwnPhonesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_phones.size()))
        return {};
    const Phone &phone = m_phones[size_t(index.row())];
    if (role == Qt::DisplayRole)
        return index.column() == 0 ? phone.number : phone.name;
    if (role == Qt::CheckStateRole && index.column() == 0)
        return index.row() == m_current ? Qt::Checked : Qt::Unchecked;
    return {};
}

QVariant OwnPhonesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QCoreApplication::translate("TOkno", "Numer") : QCoreApplication::translate("TOkno", "Nazwa");
}

Qt::ItemFlags OwnPhonesModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool OwnPhonesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != 0)
        return false;
    const int row = index.row();
    if (value.toInt() != Qt::Checked || row == m_current) {
        // Unchecking the current telephone: it stays checked.
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return false;
    }
    const int previous = m_current;
    // Moved before the signals, so a view that rereads the previous row already gets Unchecked.
    m_current = row;
    if (previous >= 0)
        emit dataChanged(this->index(previous, 0), this->index(previous, 0), {Qt::CheckStateRole});
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit currentPhoneChosen(m_phones[size_t(row)].number);
    return true;
}
