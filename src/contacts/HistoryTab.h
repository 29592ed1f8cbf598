#pragma once

#include "CallHistory.h"

#include <QWidget>

class CallControl;
class OwnPhonesModel;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

// The "Historia" tab: the sub-pages "Poł. przychodzące", "Poł. wychodzące",
// "Wiadomości CTI" and "Wiadomości SMS" over one paging panel ("Strona N",
// "Poprzednie", "Następne", "Najnowsze"). A call row is dialled back on a
// double click; its menu adds the number to a base, dials, orders a call and,
// for a user allowed to, deletes calls.
class HistoryTab : public QWidget
{
    Q_OBJECT
public:
    HistoryTab(CallHistory &history, OwnPhonesModel &ownPhones, CallControl &control, QWidget *parent = nullptr);

    QTabWidget *subPages() const { return m_subPages; }
    QTableView *list(CallHistory::SubPage page) const;
    QLabel *pageLabel() const { return m_pageLabel; }
    QPushButton *olderButton() const { return m_older; }
    QPushButton *newerButton() const { return m_newer; }
    QPushButton *newestButton() const { return m_newest; }
    CallHistory::SubPage activeSubPage() const;
    void showSubPage(CallHistory::SubPage page);
    // The messages and SMS sub-pages come from their own modules.
    void setSubPageWidget(CallHistory::SubPage page, QWidget *widget);

    // The tab was chosen: the active sub-page's current page is read again.
    void reloadActive();
    // Double click on a call row.
    void dialBack(CallHistory::SubPage page, int row);
    // "Usuń połączenie z historii" on the selected rows.
    void deleteSelected(CallHistory::SubPage page);

signals:
    // "Dodaj do bazy własnej / centralnej / Edytuj wpis".
    void addToBaseRequested(const QString &number, bool central);

private:
    QTableView *makeCallList(CallHistory::SubPage page, const QString &name);
    QWidget *makePagingPanel();
    void showContextMenu(CallHistory::SubPage page, const QPoint &at);
    QString numberAt(CallHistory::SubPage page, int row) const;
    bool hasTelephone() const;

    CallHistory &m_history;
    OwnPhonesModel &m_ownPhones;
    CallControl &m_control;
    QTabWidget *m_subPages = nullptr;
    QTableView *m_incoming = nullptr;
    QTableView *m_outgoing = nullptr;
    QLabel *m_pageLabel = nullptr;
    QPushButton *m_older = nullptr;
    QPushButton *m_newer = nullptr;
    QPushButton *m_newest = nullptr;
};
