/*
 * Lays out the users' list, the selected user's telephones and a panel with the filter and message
 * buttons, and turns clicks and menu items into signals or calls to the call control. A change of
 * the selection or the current row reaches showSelectedPhones, which gives the telephones model
 * the user that selectedUserId returns. A filter edit resets the users model: keepSelection notes
 * the selected ids before the reset and restoreSelection selects their rows again after it.
 * Showing the page starts a background read when no users are loaded or being loaded.
 */
#include "UsersPage.h"

#include "UserPhonesModel.h"
#include "UsersDirectory.h"
#include "UsersModel.h"

#include "telephony/CallControl.h"

#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

UsersPage::UsersPage(UsersModel &users, UsersDirectory &directory, CallControl &control, QWidget *parent)
    : QWidget(parent)
    , m_users(users)
    , m_directory(directory)
    , m_control(control)
    , m_phones(new UserPhonesModel(directory, this))
{
    setObjectName(QStringLiteral("tabUsers"));
    m_users.setRowColours(QColor(Qt::black), QColor(Qt::gray));
    buildUsersList();
    buildPhonesList();
    buildMenus();
    // The users' list takes the page's height less the telephones and the button panel.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_phonesList);
    layout->addWidget(buildPanel());
}

QTableView *UsersPage::makeList(const QString &name)
{
    auto *view = new QTableView(this);
    view->setObjectName(name);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    // Without this the header's minimum could keep the identifier column from shrinking to width
    // 0.
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    return view;
}

void UsersPage::buildUsersList()
{
    m_list = makeList(QStringLiteral("lvUzytkownicy"));
    // The model is set first: this brings the selection model connected below and the columns
    // whose widths are set.
    m_list->setModel(&m_users);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->horizontalHeader()->setSectionsMovable(true);
    // The directory's order until a column is clicked (or a stored sort is restored).
    m_list->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorts at once by the header's indicator; at -1 the model's sort returns without
    // reordering.
    m_list->setSortingEnabled(true);
    const int widths[UsersModel::ColumnCount] = {0, 42, 75, 55, 148, 40, 40};
    for (int column = 0; column < UsersModel::ColumnCount; ++column)
        m_list->setColumnWidth(column, widths[column]);

    connect(m_list, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (const QString userId = m_users.userIdAt(index.row()); !userId.isEmpty())
            emit writeToUser(userId);
    });
    // The current row can move without the selection changing, and the reverse; selectedUserId
    // depends on both.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &UsersPage::showSelectedPhones);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, &UsersPage::showSelectedPhones);
    // A reset (a load, a filter) loses the selection without a signal: kept by id.
    connect(&m_users, &QAbstractItemModel::modelAboutToBeReset, this, &UsersPage::keepSelection);
    // Connected after setModel, so the view and its selection model have already handled the reset
    // when restoreSelection runs.
    connect(&m_users, &QAbstractItemModel::modelReset, this, &UsersPage::restoreSelection);
}

void UsersPage::buildPhonesList()
{
    m_phonesList = makeList(QStringLiteral("lvTelefonyUz"));
    m_phonesList->setModel(m_phones);
    m_phonesList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_phonesList->horizontalHeader()->setStretchLastSection(true);
    m_phonesList->setColumnWidth(UserPhonesModel::Number, 120);
    const int rows = 3;
    // Room for the header, three rows and the frame above and below: a header of 24 pixels, rows
    // of 20 and a frame of 1 give 24 + 60 + 2 = 86.
    m_phonesList->setFixedHeight(m_phonesList->horizontalHeader()->sizeHint().height() +
                                 rows * m_phonesList->verticalHeader()->defaultSectionSize() +
                                 2 * m_phonesList->frameWidth());
    connect(m_phonesList, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            dialPhone(index.row());
    });
}

QWidget *UsersPage::buildPanel()
{
    m_panel = new QWidget(this);
    m_panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(m_panel);
    row->setContentsMargins(0, 4, 0, 0);
    m_filter = new QLineEdit(m_panel);
    m_filter->setObjectName(QStringLiteral("edUzytkownicySearch"));
    m_filter->setPlaceholderText(tr("Filtruj dane"));
    m_filter->setMaxLength(63);
    m_filter->setClearButtonEnabled(true);
    m_write = new QPushButton(tr("Wiadomość do użytkownika/ów"), m_panel);
    m_write->setObjectName(QStringLiteral("btnWiadomosc"));
    m_writeAll = new QPushButton(tr("Wiadomość do wszystkich"), m_panel);
    m_writeAll->setObjectName(QStringLiteral("WiadDoWszystkich"));
    row->addWidget(m_filter, 1);
    row->addWidget(m_write);
    row->addWidget(m_writeAll);
    // textChanged also comes from the clear button and from text set by code, so these filter the
    // list as typing does.
    connect(m_filter, &QLineEdit::textChanged, this, &UsersPage::filterChanged);
    connect(m_write, &QPushButton::clicked, this, [this] { emit writeToUsers(selectedUserIds()); });
    connect(m_writeAll, &QPushButton::clicked, this, &UsersPage::writeToAll);
    return m_panel;
}

void UsersPage::buildMenus()
{
    m_usersMenu = new QMenu(this);
    m_usersMenu->setObjectName(QStringLiteral("popupMenuUzytkownicy"));
    // This item must stay the first one: rebuildUsersMenu deletes those that follow it.
    QAction *write = m_usersMenu->addAction(tr("Wyślij wiadomość"));
    connect(write, &QAction::triggered, this, [this] { emit writeToUsers(selectedUserIds()); });
    connect(m_usersMenu, &QMenu::aboutToShow, this, &UsersPage::rebuildUsersMenu);
    // The point is in the viewport's coordinates, which leave out the header, so the viewport maps
    // it to the screen.
    connect(m_list, &QTableView::customContextMenuRequested, this,
            [this](const QPoint &at) { m_usersMenu->popup(m_list->viewport()->mapToGlobal(at)); });

    m_phonesMenu = new QMenu(this);
    m_phonesMenu->setObjectName(QStringLiteral("popupTelefonyUz"));
    m_dialPhone = m_phonesMenu->addAction(tr("Wybierz numer"));
    QAction *find = m_phonesMenu->addAction(tr("Znajdź telefon"));
    m_addFastDial = m_phonesMenu->addAction(tr("Dopisz do numerów skróconych"));
    connect(m_addFastDial, &QAction::triggered, this, [this] {
        const QString userId = selectedUserId();
        // Without a current telephone the row is -1, number gives an empty text and nothing is
        // requested.
        const QString number = m_phones->number(m_phonesList->currentIndex().row());
        if (!userId.isEmpty() && !number.isEmpty())
            emit fastDialRequested(userName(userId), number, userId);
    });
    connect(m_dialPhone, &QAction::triggered, this, [this] { dialPhone(m_phonesList->currentIndex().row()); });
    connect(find, &QAction::triggered, this, &UsersPage::findPhoneRequested);
    connect(m_phonesMenu, &QMenu::aboutToShow, this, [this] {
        const bool selected = m_phonesList->selectionModel()->hasSelection();
        m_dialPhone->setEnabled(selected);
        m_addFastDial->setEnabled(selected && !selectedUserId().isEmpty());
    });
    connect(m_phonesList, &QTableView::customContextMenuRequested, this,
            [this](const QPoint &at) { m_phonesMenu->popup(m_phonesList->viewport()->mapToGlobal(at)); });
}

// The first item stays; one "Zadzwoń: " item follows for each telephone of the selected user.
void UsersPage::rebuildUsersMenu()
{
    // The list is a copy, so the menu can lose items while the loop walks it. Deleting an item
    // also ends its connection.
    const QList<QAction *> items = m_usersMenu->actions();
    for (qsizetype i = 1; i < items.size(); ++i) {
        m_usersMenu->removeAction(items[i]);
        delete items[i];
    }
    const QString userId = selectedUserId();
    if (userId.isEmpty())
        return;
    const QString name = userName(userId);
    for (const UserPhone &phone : m_directory.phonesOf(userId)) {
        const QString caption = tr("Zadzwoń: ") + phone.number;
        // Shown as written: an "&" of the number makes no access key.
        QAction *item = m_usersMenu->addAction(QString(caption).replace(u'&', QLatin1String("&&")));
        // The number is read from the unescaped caption: 1&2 is written "1&&2" for the menu, but
        // the call works from "1&2".
        connect(item, &QAction::triggered, this,
                [this, caption, name] { m_control.dialFromList(CallControl::numberOfItem(caption), name); });
    }
}

QStringList UsersPage::selectedUserIds() const
{
    // selectedRows promises no order; sorting makes the ids, and the first one taken by
    // selectedUserId, follow the list from the top.
    QModelIndexList rows = m_list->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList ids;
    ids.reserve(rows.size());
    for (const QModelIndex &index : std::as_const(rows))
        if (const QString userId = m_users.userIdAt(index.row()); !userId.isEmpty())
            ids.append(userId);
    return ids;
}

QString UsersPage::selectedUserId() const
{
    // With rows 2 and 5 selected and 5 current the answer is the user of row 5. If row 5 is
    // deselected but stays current, it is the user of row 2.
    const QItemSelectionModel *selection = m_list->selectionModel();
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->isRowSelected(current.row()))
        return m_users.userIdAt(current.row());
    const QStringList selected = selectedUserIds();
    return selected.isEmpty() ? QString() : selected.first();
}

void UsersPage::filterChanged(const QString &text)
{
    m_users.setFilter(text);
    // Emptying the filter keeps the selection that the reset within setFilter has just restored.
    if (text.isEmpty())
        return;
    // The only user found is chosen at once; any other count chooses nobody.
    if (m_users.rowCount() == 1)
        selectRow(0);
    else
        m_list->clearSelection();
}

void UsersPage::keepSelection()
{
    m_kept = selectedUserIds();
    // The current user first, so that he stays current.
    if (const QString current = selectedUserId(); !current.isEmpty()) {
        // Selected ids [A, B, C] with B current become [B, A, C].
        m_kept.removeOne(current);
        m_kept.prepend(current);
    }
}

void UsersPage::restoreSelection()
{
    QItemSelection selection;
    int currentRow = -1;
    for (const QString &userId : std::as_const(m_kept)) {
        // A user the filter hides has no row and drops out of the selection. The first kept user
        // with a row becomes current: of [B, A, C] with B hidden that is A.
        const int row = m_users.rowOfUser(userId);
        if (row < 0)
            continue;
        selection.select(m_users.index(row, 0), m_users.index(row, UsersModel::ColumnCount - 1));
        if (currentRow < 0)
            currentRow = row;
    }
    m_kept.clear();
    QItemSelectionModel *model = m_list->selectionModel();
    // NoUpdate moves the current cell alone; the select below then sets all the rows in one step.
    if (currentRow >= 0)
        model->setCurrentIndex(m_users.index(currentRow, 0), QItemSelectionModel::NoUpdate);
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    // Called directly because the reset dropped the old selection silently: if nothing is selected
    // now, no signal would empty the telephones.
    showSelectedPhones();
}

void UsersPage::selectRow(int row)
{
    const QModelIndex index = m_users.index(row, 0);
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_list->scrollTo(index);
}

void UsersPage::showUser(const QString &userId)
{
    // Cleared first, so that a hidden or unknown user leaves nobody selected instead of the
    // previous user.
    m_list->clearSelection();
    if (const int row = m_users.rowOfUser(userId); row >= 0)
        selectRow(row);
}

void UsersPage::showSelectedPhones()
{
    const QString userId = selectedUserId();
    // Both selection signals may arrive for one click; a user already shown is not set again.
    if (userId != m_phones->userId())
        m_phones->setUser(userId);
}

// The name is that of the user whose telephones are shown, taken from their model and not from the
// selection.
void UsersPage::dialPhone(int row)
{
    const QString number = m_phones->number(row);
    if (!number.isEmpty())
        m_control.dialFromList(number, userName(m_phones->userId()));
}

// Trimming drops the blank an empty part leaves: "A" and "" give "A". An unknown id gives an empty
// name.
QString UsersPage::userName(const QString &userId) const
{
    const S_USER *user = m_directory.user(userId);
    return user ? (user->userName + u' ' + user->userLastName).trimmed() : QString();
}

// Each showing tries again while no users are loaded, for example after loadInBackground returned
// because the connection was closed.
void UsersPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The identifiers stay out of sight whatever layout was stored.
    m_list->setColumnWidth(UsersModel::Id, 0);
    // The users are read when the page is first wanted, unless the login's read runs.
    if (!m_directory.usersLoaded() && !m_directory.isLoading())
        m_directory.loadInBackground();
}
