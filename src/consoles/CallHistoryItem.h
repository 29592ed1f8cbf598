#pragma once

#include <QTableWidgetItem>

class QDateTime;

// A cell of the console's history list. Rows sort by their column: "Data" and
// "Godzina" as the date and time of the call read back from both cells' texts
// (a text that does not read compares as equal, and is logged), the other
// columns as text regardless of case.
class CallHistoryItem : public QTableWidgetItem
{
public:
    enum Column { Icon, Date, Time, Duration, Number, Name, ColumnCount };

    // `date` and `time` are the row's "Data" and "Godzina" texts.
    CallHistoryItem(Column column, const QString &text, const QString &date, const QString &time);

    bool operator<(const QTableWidgetItem &other) const override;

private:
    // The row's moment; false (logged, as the left or right side) when a text does not read.
    bool moment(QDateTime &when, bool left) const;

    Column m_column;
    QString m_date;
    QString m_time;
};
