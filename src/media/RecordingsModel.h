#pragma once

#include "RecordingEntry.h"

#include <QAbstractTableModel>
#include <QList>

#include <functional>

// The "Nagrania" list: one row per recording, with the date, the number, the
// caller's name (looked up once, when first shown) and the length as m:ss.
// Recordings not kept are drawn in grey.
class RecordingsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Date = 0, Number = 1, Name = 2, Length = 3, ColumnCount = 4 };

    explicit RecordingsModel(QObject *parent = nullptr);

    // The name of a number, asked when a row without one is first shown.
    std::function<QString(const QString &)> nameOf;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    static QString lengthText(std::uint32_t seconds);

    void setEntries(const QList<RecordingEntry> &entries);
    // A new recording, placed by the current order.
    void append(const RecordingEntry &entry);
    const RecordingEntry &entry(int row) const { return m_entries.at(row); }
    const QList<RecordingEntry> &entries() const { return m_entries; }
    int rowOfPath(const QString &path) const;
    void removeEntry(int row);
    void setKept(int row);
    // The oldest recording (the smallest date text); -1 with none.
    int oldestRow() const;

private:
    // Mutable so that a name looked up while a row is shown is remembered.
    mutable QList<RecordingEntry> m_entries;
    int m_sortColumn = Date;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
