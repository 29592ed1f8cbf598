/*
 * Shows the users' telephones or one of the two contact bases as a filtered and sorted table.
 * Changing the page, typing, clicking a header and news from the sources all lead to refill, which
 * gathers the rows, sorts them and builds the cells anew. Reading a source can itself announce new
 * contents, so m_refilling keeps refill from entering itself. When an auto-hide time is set, each
 * showing starts a countdown that hides the window.
 */
#include "TfrmPhoneBook.h"

#include "ContactBase.h"
#include "ContactBases.h"

#include "consoles/UsersDirectory.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

TfrmPhoneBook::TfrmPhoneBook(ContactBases &bases, UsersDirectory &users, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_bases(bases)
    , m_users(users)
    , m_tabs(new QTabBar(this))
    , m_filter(new QLineEdit(this))
    , m_list(new QTableWidget(this))
    , m_countdown(new QTimer(this))
{
    setObjectName(QStringLiteral("frmPhoneBook"));
    setWindowTitle(tr("Książka telefoniczna"));
    // The tab index serves as the page number, so the tabs must be added in the order of the Page
    // enum.
    m_tabs->addTab(tr("Użytkownicy"));
    m_tabs->addTab(tr("Baza własna"));
    m_tabs->addTab(tr("Baza centralna"));
    m_filter->setPlaceholderText(tr("Szukaj"));
    m_filter->setClearButtonEnabled(true);
    m_list->setObjectName(QStringLiteral("lvPhoneBook"));
    m_list->setColumnCount(PhoneBook::ColumnCount);
    m_list->setHorizontalHeaderLabels({tr("ID"), tr("Firma"), tr("Nazwisko"), tr("Imię"), tr("Telefon")});
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setShowGrid(true);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->horizontalHeader()->setSortIndicatorShown(true);
    // Width 0 hides a column (the id, and the company on the users' page).
    m_list->horizontalHeader()->setMinimumSectionSize(0);
    m_list->setColumnWidth(PhoneBook::Id, 0);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_filter);
    layout->addWidget(m_list, 1);
    resize(420, 360);

    // Connected after the tabs are added, because QTabBar reports its first tab as a change, which
    // would refill the list during construction.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int page) {
        refill();
        emit pageChanged(page);
    });
    connect(m_filter, &QLineEdit::textChanged, this, &TfrmPhoneBook::refill);
    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // From ascending by name, a click on the name header gives descending, and a click on the
        // number header then gives ascending by number.
        m_ascending = column == m_sortColumn ? !m_ascending : true;
        m_sortColumn = column;
        refill();
    });
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        // item() is not null here, because refill sets an item in each column of every row.
        emit dialRequested(m_list->item(row, PhoneBook::Number)->text(),
                           m_list->item(row, PhoneBook::FirstName)->text() + QLatin1Char(' ') +
                               m_list->item(row, PhoneBook::Name)->text());
    });
    connect(&m_users, &UsersDirectory::loaded, this, [this] { refillIfShowing(Users); });
    // Both signals carry the base, so one handler serves them; a base that is not the own one
    // counts as the central one.
    for (auto signal : {&ContactBases::baseLoaded, &ContactBases::baseChanged})
        connect(&m_bases, signal, this,
                [this](ContactBase *base) { refillIfShowing(base == &m_bases.own() ? OwnBase : CentralBase); });
    m_countdown->setInterval(1000);
    connect(m_countdown, &QTimer::timeout, this, [this] {
        // With m_left at 3 the window hides on the third tick, about three seconds after it was
        // shown.
        if (--m_left <= 0) {
            m_countdown->stop();
            hide();
        }
    });
}

void TfrmPhoneBook::setPage(int page)
{
    // A new page refills through the tab bar's change.
    if (page == m_tabs->currentIndex())
        refill();
    else
        m_tabs->setCurrentIndex(page);
}

int TfrmPhoneBook::page() const
{
    return m_tabs->currentIndex();
}

void TfrmPhoneBook::refill()
{
    // Reading a base or the users announces the new contents, which would refill again.
    if (m_refilling)
        return;
    // The flag falls back to false on every way out of the method, so an early return added later
    // cannot block further refills.
    const QScopedValueRollback<bool> refilling(m_refilling, true);
    std::vector<S_PHONE> rows;
    if (page() == Users) {
        rows = PhoneBook::fromUsers(userPhones(), m_filter->text());
    } else {
        ContactBase &base = page() == OwnBase ? m_bases.own() : m_bases.central();
        // No second read is asked for while one is running. The page then shows what the base
        // holds now, and baseLoaded fills it again.
        if (!base.isLoaded() && !m_bases.isLoading())
            m_bases.ensureLoaded(base);
        rows = PhoneBook::fromBase(base, m_filter->text());
    }
    PhoneBook::sort(rows, PhoneBook::Column(m_sortColumn), m_ascending);
    m_list->setUpdatesEnabled(false);
    m_list->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < PhoneBook::ColumnCount; ++c)
            m_list->setItem(r, c, new QTableWidgetItem(PhoneBook::text(rows[size_t(r)], PhoneBook::Column(c))));
    // The company column is hidden on the users' page.
    m_list->setColumnWidth(PhoneBook::Company, page() == Users ? 0 : 70);
    m_list->horizontalHeader()->setSortIndicator(m_sortColumn, m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_list->setUpdatesEnabled(true);
}

std::vector<PhoneBook::UserPhone> TfrmPhoneBook::userPhones()
{
    m_users.ensureLoaded();
    std::vector<PhoneBook::UserPhone> phones;
    phones.reserve(m_users.phones().size());
    for (const UsersDirectory::Phone &phone : m_users.phones()) {
        // A telephone whose user is not known is still listed, with empty names.
        const S_USER *owner = m_users.user(phone.userId);
        phones.push_back(
            {phone.userId, owner ? owner->userName : QString(), owner ? owner->userLastName : QString(), phone.number});
    }
    return phones;
}

void TfrmPhoneBook::refillIfShowing(int shownPage)
{
    if (page() == shownPage)
        refill();
}

void TfrmPhoneBook::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_autoHideSeconds > 0) {
        // A new showing starts again from the full time, and start() restarts a timer still
        // running from the showing before.
        m_left = m_autoHideSeconds;
        m_countdown->start();
    }
}
