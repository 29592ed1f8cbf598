/*
 * Shows the call history as four sub-pages over one paging panel and turns clicks into requests to
 * CallHistory and CallControl. The tab index is cast to CallHistory::SubPage and back, so the
 * order of the tabs has to follow that enum. A paging button or a tab change asks CallHistory for
 * the active sub-page; the answer returns through its pageChanged and loadingChanged signals and
 * through the models the two tables show. Row actions look the number up in the same model by row.
 * The three objects passed in are held by reference and must outlive the widget.
 */
#include "HistoryTab.h"

#include "foundation/MessageBoxService.h"
#include "link/OwnPhonesModel.h"
#include "telephony/CallControl.h"
#include "widgets/Pictures.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTabWidget>
#include <QVBoxLayout>

HistoryTab::HistoryTab(CallHistory &history, OwnPhonesModel &ownPhones, CallControl &control, QWidget *parent)
    : QWidget(parent)
    , m_history(history)
    , m_ownPhones(ownPhones)
    , m_control(control)
{
    auto *layout = new QVBoxLayout(this);
    m_subPages = new QTabWidget(this);
    m_subPages->setObjectName(QStringLiteral("pcHisto"));
    m_subPages->setDocumentMode(true);
    m_incoming = makeCallList(CallHistory::Incoming, QStringLiteral("lvIncoming"));
    m_outgoing = makeCallList(CallHistory::Outgoing, QStringLiteral("lvOutgoing"));
    // These four addTab calls fix the indexes that activeSubPage() casts and setSubPageWidget()
    // replaces; a tab inserted between them would shift the later pages.
    m_subPages->addTab(m_incoming, tr("Poł. przychodzące"));
    m_subPages->addTab(m_outgoing, tr("Poł. wychodzące"));
    // Filled by the messages and SMS pages.
    m_subPages->addTab(new QWidget(m_subPages), tr("Wiadomości CTI"));
    m_subPages->addTab(new QWidget(m_subPages), tr("Wiadomości SMS"));
    layout->addWidget(m_subPages, 1);
    layout->addWidget(makePagingPanel());

    history.calls(CallHistory::Incoming).setUnansweredDecoration(Pictures::historyIcon(3));
    history.calls(CallHistory::Outgoing).setUnansweredDecoration(Pictures::historyIcon(5));
    // Connected after the tabs are in place: adding the first tab makes it current and emits
    // currentChanged, which would start a reload from inside the constructor.
    connect(m_subPages, &QTabWidget::currentChanged, this, &HistoryTab::reloadActive);
    // The label is shared by the sub-pages, so an answer for a page that is not in front is
    // dropped. Coming back to that page reloads it and brings its text again.
    connect(&history, &CallHistory::pageChanged, this, [this](CallHistory::SubPage page, const QString &text) {
        if (page == activeSubPage())
            m_pageLabel->setText(text);
    });
    connect(&history, &CallHistory::loadingChanged, this, [this](bool loading) {
        for (QPushButton *button : {m_older, m_newer, m_newest})
            button->setEnabled(!loading);
    });
}

// Builds one table directly on the history's model, without a proxy, so a row of the view is also
// the row that numberAt() and deleteRows() take.
QTableView *HistoryTab::makeCallList(CallHistory::SubPage page, const QString &name)
{
    auto *view = new QTableView(this);
    view->setObjectName(name);
    view->setModel(&m_history.calls(page));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    view->horizontalHeader()->setSectionsMovable(true);
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->horizontalHeader()->setStretchLastSection(true);
    // The server's order (newest first) until a column is clicked.
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the current indicator, which is why the indicator is
    // cleared first.
    view->setSortingEnabled(true);
    // Width 0 keeps the column out of sight while it stays in the model.
    view->setColumnWidth(CallListModel::Id, 0);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QTableView::doubleClicked, this, [this, page](const QModelIndex &index) {
        if (index.isValid())
            dialBack(page, index.row());
    });
    connect(view, &QTableView::customContextMenuRequested, this,
            [this, page](const QPoint &at) { showContextMenu(page, at); });
    return view;
}

QWidget *HistoryTab::makePagingPanel()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    m_pageLabel = new QLabel(tr("Strona 1"), panel);
    m_pageLabel->setObjectName(QStringLiteral("lblStronaHisto"));
    // "Previous" and "next" are meant in time: the first leads to older events, the second to
    // newer ones.
    m_older = new QPushButton(tr("Poprzednie"), panel);
    m_older->setToolTip(tr("Starsze zdarzenia"));
    m_newer = new QPushButton(tr("Następne"), panel);
    m_newer->setToolTip(tr("Nowsze zdarzenia"));
    m_newest = new QPushButton(tr("Najnowsze"), panel);
    m_newest->setToolTip(tr("Przewiń do najnowszych zdarzeń"));
    row->addWidget(m_pageLabel);
    row->addStretch(1);
    for (QPushButton *button : {m_older, m_newer, m_newest})
        row->addWidget(button);
    // The sub-page is asked for at the moment of the click, which lets one set of buttons serve
    // whichever tab is in front.
    connect(m_older, &QPushButton::clicked, this, [this] { m_history.older(activeSubPage()); });
    connect(m_newer, &QPushButton::clicked, this, [this] { m_history.newer(activeSubPage()); });
    connect(m_newest, &QPushButton::clicked, this, [this] { m_history.newest(activeSubPage()); });
    return panel;
}

// Gives nullptr for the messages and SMS pages, which have no call table here; a caller that
// accepts any page has to check.
QTableView *HistoryTab::list(CallHistory::SubPage page) const
{
    return page == CallHistory::Outgoing ? m_outgoing : page == CallHistory::Incoming ? m_incoming : nullptr;
}

// Falls back to Incoming when no tab is current (index -1) or the index lies past the enum's
// pages, so the result can be used as a page without a check.
CallHistory::SubPage HistoryTab::activeSubPage() const
{
    const int index = m_subPages->currentIndex();
    return index >= 0 && index < CallHistory::SubPageCount ? CallHistory::SubPage(index) : CallHistory::Incoming;
}

// Swaps the widget of a message page and keeps its title and position; the two call pages are
// refused because m_incoming and m_outgoing point to their tables.
void HistoryTab::setSubPageWidget(CallHistory::SubPage page, QWidget *widget)
{
    if (page != CallHistory::Messages && page != CallHistory::Sms)
        return;
    const QString title = m_subPages->tabText(page);
    // Removing and inserting tabs can move the current index, and each move would trigger a
    // reload. With tab 2 in front, removing it brings a neighbour forward until setCurrentIndex(2)
    // restores the position, all without a signal.
    const QSignalBlocker quiet(m_subPages);
    const int current = m_subPages->currentIndex();
    QWidget *old = m_subPages->widget(page);
    m_subPages->removeTab(page);
    m_subPages->insertTab(page, widget, title);
    m_subPages->setCurrentIndex(current);
    // removeTab() takes the page out without deleting it, so the replaced widget is freed here;
    // pointers to it are invalid afterwards.
    delete old;
}

void HistoryTab::reloadActive()
{
    // The label follows through pageChanged.
    m_history.reload(activeSubPage());
}

// An empty string stands for "no number": the range check covers row -1 of an invalid index as
// well as a row beyond the end of the page now loaded.
QString HistoryTab::numberAt(CallHistory::SubPage page, int row) const
{
    const CallListModel &calls = m_history.calls(page);
    return row >= 0 && row < calls.rowCount() ? calls.call(row).number : QString();
}

bool HistoryTab::hasTelephone() const
{
    return m_ownPhones.count() > 0;
}

void HistoryTab::dialBack(CallHistory::SubPage page, int row)
{
    // Checked before the number, so a user without a telephone gets the explanation even on a call
    // that carries no number. With a telephone, such a call is passed over silently.
    if (!hasTelephone()) {
        MessageBoxService::ask(tr("Ostrel"),
                               tr("Nie posiadasz przypisanego numeru telefonu.\nSkontaktuj się z administratorem"),
                               MessageBoxService::Icon::Information);
        return;
    }
    const QString number = numberAt(page, row);
    if (!number.isEmpty())
        m_control.dial(number);
}

// The right to delete is tested here too, since this method is public and can be reached without
// the menu that hides the action.
void HistoryTab::deleteSelected(CallHistory::SubPage page)
{
    QTableView *view = list(page);
    if (!view || !m_history.mayDelete())
        return;
    // selectedRows() gives one index per fully selected row. The row numbers are copied before
    // deleteRows() starts, because deleting can change the model and with it the selection.
    std::vector<int> rows;
    for (const QModelIndex &index : view->selectionModel()->selectedRows())
        rows.push_back(index.row());
    for (const QString &failure : m_history.deleteRows(page, rows))
        MessageBoxService::ask(tr("Ostrel"), failure, MessageBoxService::Icon::Warning);
}

// The number is read before the menu opens, so adding and ordering use the one that was clicked
// even if the list changes meanwhile. Dialling goes through dialBack() by row and so repeats the
// telephone check.
void HistoryTab::showContextMenu(CallHistory::SubPage page, const QPoint &at)
{
    QTableView *view = list(page);
    const QModelIndex index = view->indexAt(at);
    const QString number = index.isValid() ? numberAt(page, index.row()) : QString();
    QMenu menu;
    QAction *own = menu.addAction(tr("Dodaj do bazy własnej / Edytuj wpis"));
    QAction *central = menu.addAction(tr("Dodaj do bazy centralnej / Edytuj wpis"));
    QAction *dial = menu.addAction(tr("Wybierz numer"));
    QAction *order = menu.addAction(tr("Zamów połączenie z numerem"));
    menu.addSeparator();
    QAction *remove = menu.addAction(tr("Usuń połączenie z historii"));
    for (QAction *action : {own, central, dial})
        action->setEnabled(!number.isEmpty());
    // A call is ordered on one of the user's own telephones.
    order->setEnabled(!number.isEmpty() && hasTelephone());
    remove->setVisible(m_history.mayDelete());
    // Deletion goes by the selection, which may span several rows, and not by the row under the
    // cursor.
    remove->setEnabled(!view->selectionModel()->selectedRows().isEmpty());
    connect(own, &QAction::triggered, this, [this, number] { emit addToBaseRequested(number, false); });
    connect(central, &QAction::triggered, this, [this, number] { emit addToBaseRequested(number, true); });
    connect(dial, &QAction::triggered, this, [this, page, index] { dialBack(page, index.row()); });
    connect(order, &QAction::triggered, this, [this, number] { m_control.order(number); });
    connect(remove, &QAction::triggered, this, [this, page] { deleteSelected(page); });
    // The position arrives in viewport coordinates, hence the viewport's mapping. exec() returns
    // after the chosen action's slot has run, so the menu can live on the stack.
    menu.exec(view->viewport()->mapToGlobal(at));
}

// Choosing another page reloads it through currentChanged; choosing the page already in front does
// nothing.
void HistoryTab::showSubPage(CallHistory::SubPage page)
{
    m_subPages->setCurrentIndex(int(page));
}
