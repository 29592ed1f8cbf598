#pragma once

#include "db/UserPhone.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

class UsersDirectory;

// The telephones of the user selected in the users panel: number and
// description, in the order of all users' telephones. Follows the directory, so
// telephones read after the user was chosen still show.
class UserPhonesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Number, Description, ColumnCount };

    explicit UserPhonesModel(UsersDirectory &directory, QObject *parent = nullptr);

    // The user whose telephones are shown; empty for none.
    void setUser(const QString &userId);
    QString userId() const { return m_userId; }
    const std::vector<UserPhone> &phones() const { return m_phones; }
    // The number of a row, or empty.
    QString number(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    UsersDirectory &m_directory;
    QString m_userId;
    std::vector<UserPhone> m_phones;
};
