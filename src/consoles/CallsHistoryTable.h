#pragma once

#include "Call.h"

#include <QTableWidget>

#include <memory>
#include <vector>

class KonsolaPolaczenController;
class QMenu;
class Settings;

// The console's history list (lvCallsHistory): one row per call with its
// picture, date, time, talk time, number and name; sorted by a header click
// (the picture's column excepted), the sort kept in KonsPolHistSort (the
// column, negative for newest first); the row menu adds the number to a contact
// base, dials it, or takes the call out of the history.
class CallsHistoryTable : public QTableWidget
{
    Q_OBJECT
public:
    CallsHistoryTable(KonsolaPolaczenController &console, Settings &settings, QWidget *parent = nullptr);

    // The calls in history order; the list is sorted and the last one scrolled into view.
    void showCalls(const std::vector<CallPtr> &calls);
    // The sort stored in the settings put into force.
    void restoreSort();
    int sortColumn() const { return m_sortColumn; }
    bool ascending() const { return m_ascending; }
    // A click on a column's header.
    void headerClicked(int column);

    quint64 callIdOf(int row) const;
    QString numberOf(int row) const;
    // The row menu for the selected rows; null without a selected row.
    std::unique_ptr<QMenu> rowMenu();
    // The menu's actions on the selected rows (the first of them for a number).
    void addSelectedToBase(bool central);
    void dialSelected();
    void removeSelected();

    // "Dodaj do bazy ... / Edytuj wpis" takes numbers of 2 to 63 characters.
    static bool fitsContactBase(const QString &number);

signals:
    void dialRequested(const QString &number);
    void addToBaseRequested(const QString &number, bool central);

private:
    void sortNow();
    void showSortPicture();
    int firstSelectedRow() const;

    KonsolaPolaczenController &m_console;
    Settings &m_settings;
    int m_sortColumn = 2;
    bool m_ascending = false;
};
