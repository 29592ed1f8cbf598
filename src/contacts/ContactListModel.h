#pragma once

#include <QAbstractTableModel>

class ContactBase;

// A contact base as a virtual list: rows come straight from the base's shown
// contacts, no item objects are made.
class ContactListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    ContactListModel(ContactBase &base, bool ownBase, QObject *parent = nullptr);

    ContactBase &base() { return m_base; }
    // After the base changed (load, filter, sort, edits).
    void refresh();
    void setFilter(const QString &text);
    void sortBy(int column, Qt::SortOrder order);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ContactBase &m_base;
    bool m_ownBase;
};
