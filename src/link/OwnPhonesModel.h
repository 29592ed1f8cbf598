#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

// The user's own telephones (lvMojeTelefony): number and name, exactly one of
// them checked as the current telephone.
class OwnPhonesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Phone
    {
        QString number;
        QString name;
    };

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the list; checks the telephone numbered `preferred`, or the first.
    void setPhones(std::vector<Phone> phones, const QString &preferred);
    void clear();
    const std::vector<Phone> &phones() const { return m_phones; }
    int count() const { return int(m_phones.size()); }
    QString currentNumber() const;
    int currentRow() const { return m_current; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Checking a telephone makes it the current one; the checked one cannot be unchecked.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    // The user chose another telephone (stored as "DefaultPhoneNumber").
    void currentPhoneChosen(const QString &number);

private:
    std::vector<Phone> m_phones;
    int m_current = -1;
};
