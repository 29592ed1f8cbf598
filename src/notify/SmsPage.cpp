/*
 * Shows the user's SMS beside the list of GSM lines and connects both to the objects behind them.
 * A row of the table is a position in the store, used for opening and for deleting. The line list
 * mirrors GsmLines: a tick by the user goes to it, and its change signal rebuilds the list here.
 * The same rebuild also refreshes the button for a new SMS, which depends on the lines as well as
 * on the user's privilege.
 */
#include "SmsPage.h"

#include "GsmLines.h"
#include "SmsListModel.h"
#include "SmsStore.h"
#include "SmsWindows.h"
#include "StoredSms.h"

#include "foundation/MessageBoxService.h"
#include "link/LoginSession.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

SmsPage::SmsPage(SmsStore &store, StoredSms &stored, SmsWindows &windows, GsmLines &lines, LoginSession &session,
                 QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_stored(stored)
    , m_windows(windows)
    , m_gsm(lines)
    , m_session(session)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout;
    layout->addLayout(column, 3);
    m_model = new SmsListModel(store, this);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("lvSms"));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->setVisible(false);
    m_list->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(m_list, 1);
    auto *buttons = new QHBoxLayout;
    m_new = new QPushButton(tr("Nowa wiad."), this);
    m_delete = new QPushButton(tr("Usuń zaznaczone"), this);
    buttons->addWidget(m_new);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    column->addLayout(buttons);

    auto *side = new QVBoxLayout;
    layout->addLayout(side, 1);
    m_lineNote = new QLabel(this);
    m_lineNote->setWordWrap(true);
    m_lines = new QListWidget(this);
    m_lines->setObjectName(QStringLiteral("lbGsmLines"));
    side->addWidget(m_lineNote);
    side->addWidget(m_lines, 1);

    // Sorting is not switched on for this table and no proxy stands between, so the view's row can
    // index the store's messages directly.
    connect(m_list, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { m_windows.openSms(m_store.messages().at(index.row())); });
    connect(m_new, &QPushButton::clicked, &m_windows, &SmsWindows::openNew);
    connect(m_delete, &QPushButton::clicked, this, &SmsPage::deleteSelected);
    connect(&lines, &GsmLines::changed, this, &SmsPage::refreshLines);
    connect(&session, &LoginSession::privilegesChanged, this, &SmsPage::updateButtons);
    // This signal comes for changes made by code as well as by the user, so those made during a
    // fill are ignored. Clearing a tick is not passed on either; just a newly ticked row is.
    connect(m_lines, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (!m_filling && item->checkState() == Qt::Checked)
            m_gsm.tickItem(m_lines->row(item));
    });
    // The first fill also sets the state of the button for a new SMS, since refreshLines ends with
    // updateButtons.
    refreshLines();
}

void SmsPage::updateButtons()
{
    // Both conditions can change while the page is open, so this runs after each refresh of the
    // lines and each change of privileges.
    m_new->setEnabled(!m_gsm.unavailable() && m_session.hasPrivilege(LoginSession::SendSms));
}

void SmsPage::refreshLines()
{
    // An item joins the list as soon as it is built, so setting its flags and tick below raises
    // itemChanged. Without this flag the fill would pass the tick back to m_gsm as if the user had
    // made it.
    m_filling = true;
    m_lines->clear();
    const QStringList items = m_gsm.items();
    for (int i = 0; i < items.size(); ++i) {
        auto *item = new QListWidgetItem(items[i], m_lines);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The tick is matched by position: with tickedItem() at 1 and three lines, the second row
        // is checked. If no position matches, none is.
        item->setCheckState(i == m_gsm.tickedItem() ? Qt::Checked : Qt::Unchecked);
    }
    m_lineNote->setText(m_gsm.unavailable() ? tr("Linie GSM nie są dostępne.")
                                            : tr("Zaznaczona linia jest preferowaną do wysyłania SMS"));
    // Without lines the empty list is hidden and the note above it tells the user why.
    m_lines->setVisible(!m_gsm.unavailable());
    m_filling = false;
    updateButtons();
}

void SmsPage::deleteSelected()
{
    // Plain row numbers are taken before the deletion, because a change in the store resets the
    // model and clears the selection.
    std::vector<int> rows;
    for (const QModelIndex &index : m_list->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The deletion is done before the first box opens, and each failure gets its own box.
    const QStringList failures = m_stored.deleteRows(rows);
    for (const QString &failure : failures)
        MessageBoxService::ask(tr("Ostrel"), failure, MessageBoxService::Icon::Warning);
}
