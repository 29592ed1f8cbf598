#pragma once

#include "db/CallRecord.h"

#include <QAbstractTableModel>
#include <QVariant>

#include <functional>
#include <vector>

// One page of incoming or outgoing calls as the history's list shows it:
// "Data", "Godzina", "ID" (kept out of sight), "Czas [s]", the other party's
// number and its name. The names are looked up when the page arrives, not when
// a row is painted.
class CallListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Date, Time, Id, Length, Number, Name, ColumnCount };

    explicit CallListModel(bool incoming, QObject *parent = nullptr);

    bool incoming() const { return m_incoming; }
    // A new page: the calls with their numbers' names, in the list's sort order.
    void setCalls(std::vector<CallRecord> calls, const std::vector<QString> &names);
    void clear();
    const CallRecord &call(int row) const { return m_rows[size_t(row)].call; }
    void removeRow(int row);
    // Every row's name looked up again.
    void renameAll(const std::function<QString(const QString &number)> &nameOf);
    // What an unanswered call's row shows beside its date (the view's picture).
    void setUnansweredDecoration(const QVariant &decoration) { m_unanswered = decoration; }

    // The time as the list shows it: trimmed, the hour without a leading zero.
    static QString timeText(const QString &time);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    struct Row
    {
        CallRecord call;
        QString name;
    };
    QString text(const Row &row, int column) const;
    void sortRows();

    bool m_incoming;
    std::vector<Row> m_rows;
    QVariant m_unanswered;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
