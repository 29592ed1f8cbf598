#pragma once

#include <QTableView>

// The table a contact base is listed in: whole rows selected, several at a
// time, no editing in place, no row numbers, movable columns of which a width
// of 0 hides one ("Pokazywane pola bazy danych"), the ID column hidden at
// first, and cells painted as single lines of text.
class ContactListView : public QTableView
{
    Q_OBJECT
public:
    explicit ContactListView(QWidget *parent = nullptr);
    void setModel(QAbstractItemModel *model) override;
};
