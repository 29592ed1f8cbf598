/*
 * Builds the stored-messages table with its two buttons and passes what the user does there to the
 * objects it was given. The table shows the list of StoredMessages directly, with no proxy between
 * them, so a row number taken from the view is the row number used for opening and for deleting.
 * Opening and writing go on to MessageWindows, deleting goes to StoredMessages, and each failure
 * that comes back is shown in a box.
 */
#include "MessagesPage.h"

#include "MessageWindows.h"
#include "StoredMessages.h"
#include "TFormRecipients.h"
#include "UserMessages.h"

#include "consoles/UsersDirectory.h"
#include "foundation/MessageBoxService.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

MessagesPage::MessagesPage(StoredMessages &stored, MessageWindows &windows, UserMessages &messages,
                           UsersDirectory &users, QWidget *parent)
    : QWidget(parent)
    , m_stored(stored)
    , m_windows(windows)
    , m_messages(messages)
    , m_users(users)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("lvMessages"));
    m_list->setModel(&stored.list());
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    m_list->horizontalHeader()->setSectionsMovable(true);
    m_list->horizontalHeader()->setMinimumSectionSize(0);
    // Turning sorting on makes the view sort at once by the section the indicator names. With -1
    // set first, no column is picked for that first sort; in the other order the view would begin
    // sorted by whichever section the header named.
    m_list->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_list->setSortingEnabled(true);
    // These columns are hidden in the view but stay in the model. Hiding comes after setModel,
    // since the header has no sections to hide before it knows the model's columns.
    for (int column : {MessageListModel::Id, MessageListModel::SenderId, MessageListModel::RecipientId,
                       MessageListModel::DeletedBy, MessageListModel::Global})
        m_list->setColumnHidden(column, true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_list, 1);

    auto *row = new QHBoxLayout;
    m_new = new QPushButton(tr("Nowa wiadomość"), this);
    m_new->setToolTip(tr("Wiadomość do użytkownika/ów"));
    m_all = new QPushButton(tr("Wiadomość do wszystkich"), this);
    row->addWidget(m_new);
    row->addWidget(m_all);
    row->addStretch(1);
    layout->addLayout(row);

    connect(&stored.list(), &MessageListModel::enabledChanged, m_list, &QWidget::setEnabled);
    connect(m_list, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            showMessage(index.row());
    });
    connect(m_list, &QTableView::customContextMenuRequested, this, &MessagesPage::showContextMenu);
    connect(m_new, &QPushButton::clicked, this, &MessagesPage::writeToChosen);
    connect(m_all, &QPushButton::clicked, &windows, &MessageWindows::openToAll);
}

void MessagesPage::showMessage(int row)
{
    // The row may come from any caller, so it is checked against the present length of the list; a
    // row outside it opens nothing.
    if (row >= 0 && row < m_stored.list().rowCount())
        m_windows.openStored(m_stored.list().row(row));
}

void MessagesPage::deleteSelected()
{
    // The menu hides its entry from users who may not delete, but this method is public, so the
    // right is checked here again.
    if (!m_stored.mayDelete())
        return;
    // The row numbers are copied out before anything is deleted, because the selection's indexes
    // need not stay valid once the model changes.
    std::vector<int> rows;
    for (const QModelIndex &index : m_list->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The loop's range is evaluated once, so the deletion has finished before the first box
    // appears.
    for (const QString &failure : m_stored.deleteRows(rows))
        MessageBoxService::ask(tr("Ostrel"), failure, MessageBoxService::Icon::Warning);
}

void MessagesPage::writeToChosen()
{
    // The chooser is given the list of users when it is built, so they are loaded before that.
    // Cancelling the chooser opens no window.
    m_users.ensureLoaded();
    TFormRecipients chooser(m_users.users(), m_messages.ownUserId(), this);
    if (chooser.exec() == QDialog::Accepted)
        m_windows.openToUsers(chooser.chosen());
}

void MessagesPage::showContextMenu(const QPoint &at)
{
    // Over the empty part of the table the index is invalid and "Pokaż wiadomość" is disabled.
    // Deleting works on the selected rows, not on the row under the pointer.
    const QModelIndex index = m_list->indexAt(at);
    QMenu menu;
    QAction *show = menu.addAction(tr("Pokaż wiadomość"));
    menu.addSeparator();
    QAction *remove = menu.addAction(tr("Usuń zaznaczone wiadomości"));
    show->setEnabled(index.isValid());
    remove->setVisible(m_stored.mayDelete());
    remove->setEnabled(!m_list->selectionModel()->selectedRows().isEmpty());
    connect(show, &QAction::triggered, this, [this, index] { showMessage(index.row()); });
    connect(remove, &QAction::triggered, this, &MessagesPage::deleteSelected);
    // The point is in the viewport's coordinates, hence the mapping through the viewport. The call
    // blocks until the menu closes, so the menu can live on the stack.
    menu.exec(m_list->viewport()->mapToGlobal(at));
}
