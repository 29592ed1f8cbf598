/*
 * Lets the user pick a telephone number from the users directory or type one, and hands it to the
 * console controller. Two radio buttons switch between a table and an edit panel that share one
 * rectangle, so exactly one of them is on view. The button, Enter in the edit and a double click
 * on a row all end in the same final step, which drops empty numbers. The table is filled anew on
 * each showing and sorted by the remembered column, and the focus follows the visible half.
 */
#include "TBazaUz.h"

#include "ConsoleController.h"
#include "UsersDirectory.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

namespace {

const QSize kClientSize(281, 248);
const QRect kListRect(8, 56, 265, 152);
// Widths for the columns before the telephone column, indexed by the Column values; fitPhoneColumn
// gives that last one the room left over.
constexpr int kFixedColumns[] = {0, 43, 90, 60};

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

TBazaUz::TBazaUz(ConsoleController &controller, const UsersDirectory &users, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_controller(controller)
    , m_users(users)
{
    setObjectName(QStringLiteral("BazaUz"));
    setWindowTitle(tr("Dodawanie numerów do konsoli"));
    setFixedSize(kClientSize);
    // These three create the widgets that choiceChanged shows, hides and focuses, so it is called
    // only at the end of the constructor.
    buildChoice();
    buildList();
    buildEdit();
    m_button1 = new QPushButton(tr("Dodaj"), this);
    m_button1->setObjectName(QStringLiteral("Button1"));
    m_button1->setGeometry(112, 216, 75, 25);
    m_button2 = new QPushButton(tr("Zamknij"), this);
    m_button2->setObjectName(QStringLiteral("Button2"));
    m_button2->setGeometry(198, 216, 75, 25);
    // Enter belongs to the edit ("Dodaj" there), not to a default button.
    m_button1->setAutoDefault(false);
    m_button2->setAutoDefault(false);
    connect(m_button1, &QPushButton::clicked, this, &TBazaUz::addSelected);
    connect(m_button2, &QPushButton::clicked, this, &QDialog::close);
    choiceChanged();
}

void TBazaUz::buildChoice()
{
    auto *box = new QGroupBox(tr("Dodaj numer do grupy w konsoli"), this);
    box->setObjectName(QStringLiteral("RadioGroup"));
    box->setGeometry(8, 4, 265, 46);
    auto *row = new QHBoxLayout(box);
    m_rbtnList = new QRadioButton(tr("Z listy użytkowników"), box);
    m_rbtnList->setObjectName(QStringLiteral("rbtnList"));
    m_rbtnOther = new QRadioButton(tr("Inny"), box);
    m_rbtnOther->setObjectName(QStringLiteral("rbtnOther"));
    row->addWidget(m_rbtnList);
    row->addWidget(m_rbtnOther);
    // Checked before the signal is connected, because choiceChanged would otherwise run while the
    // table and the edit panel do not exist yet.
    m_rbtnList->setChecked(true);
    connect(m_rbtnList, &QRadioButton::toggled, this, &TBazaUz::choiceChanged);
}

void TBazaUz::buildList()
{
    m_lvPhoneBook = new QTableWidget(0, ColumnCount, this);
    m_lvPhoneBook->setObjectName(QStringLiteral("lvPhoneBook"));
    m_lvPhoneBook->setGeometry(kListRect);
    m_lvPhoneBook->setHorizontalHeaderLabels({tr("ID"), tr("Grupa"), tr("Nazwisko"), tr("Imię"), tr("Telefon")});
    m_lvPhoneBook->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lvPhoneBook->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lvPhoneBook->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lvPhoneBook->setShowGrid(true);
    m_lvPhoneBook->setWordWrap(false);
    m_lvPhoneBook->verticalHeader()->hide();
    m_lvPhoneBook->verticalHeader()->setDefaultSectionSize(18);
    m_lvPhoneBook->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView *header = m_lvPhoneBook->horizontalHeader();
    header->setSectionsClickable(true);
    header->setMinimumSectionSize(0);
    for (int column = Id; column < Phone; ++column)
        m_lvPhoneBook->setColumnWidth(column, kFixedColumns[column]);
    m_lvPhoneBook->setColumnHidden(Id, true);
    connect(header, &QHeaderView::sectionClicked, this, &TBazaUz::sortBy);
    // A double click on whichever cell adds the number in that row's telephone column, without
    // touching the "Dodaj" button.
    connect(m_lvPhoneBook, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (const QTableWidgetItem *item = m_lvPhoneBook->item(row, Phone))
            addNumber(item->text());
    });
}

void TBazaUz::buildEdit()
{
    // The panel covers the same rectangle as the table; choiceChanged hides one of the two.
    m_editPanel = new QWidget(this);
    m_editPanel->setGeometry(kListRect);
    auto *label = new QLabel(tr("Numer"), m_editPanel);
    label->setGeometry(0, 12, 50, 21);
    m_numerWewEdit = new QLineEdit(m_editPanel);
    m_numerWewEdit->setObjectName(QStringLiteral("NumerWewEdit"));
    m_numerWewEdit->setGeometry(52, 12, 100, 21);
    m_numerWewEdit->setMaxLength(kNumberLength);
    // Digits and the dialling characters; the editing keys pass anyway.
    m_numerWewEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.#,*]*")), m_numerWewEdit));
    label->setBuddy(m_numerWewEdit);
    // A line edit reports Enter only for text its validator accepts. The pattern also accepts
    // empty text, so Enter on an empty edit arrives here too and addNumber ignores it.
    connect(m_numerWewEdit, &QLineEdit::returnPressed, this, &TBazaUz::addSelected);
}

void TBazaUz::choiceChanged()
{
    // Watching one radio button is enough: the two exclude each other, so the list button toggles
    // with every change of choice.
    const bool fromList = m_rbtnList->isChecked();
    m_lvPhoneBook->setVisible(fromList);
    m_editPanel->setVisible(!fromList);
    focusShown();
}

void TBazaUz::focusShown()
{
    if (m_rbtnList->isChecked())
        m_lvPhoneBook->setFocus();
    else
        m_numerWewEdit->setFocus();
}

void TBazaUz::fillList()
{
    m_lvPhoneBook->clearContents();
    m_lvPhoneBook->setRowCount(0);
    // Counts the rows really inserted, not the telephones read, so a telephone skipped for want of
    // an owner leaves no gap.
    int row = 0;
    for (const UserPhone &phone : m_users.phones()) {
        const S_USER *owner = m_users.user(phone.userId);
        if (!owner)
            continue;
        m_lvPhoneBook->insertRow(row);
        m_lvPhoneBook->setItem(row, Id, cell(owner->userId));
        m_lvPhoneBook->setItem(row, Group, cell(owner->groupName));
        m_lvPhoneBook->setItem(row, Name, cell(owner->userName));
        m_lvPhoneBook->setItem(row, FirstName, cell(owner->userLastName));
        m_lvPhoneBook->setItem(row, Phone, cell(phone.number));
        ++row;
    }
    // Sorting waits until the rows are complete; sorting during the fill could move a row between
    // two setItem calls.
    applySort();
}

// A header click sorts by its column, a second click the other way round.
void TBazaUz::sortBy(int column)
{
    // Clicking "Telefon" twice gives ascending and then descending order; a click on "Nazwisko"
    // after that starts ascending again.
    if (column == m_sortColumn)
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    else
        m_sortOrder = Qt::AscendingOrder;
    m_sortColumn = column;
    applySort();
}

void TBazaUz::applySort()
{
    QHeaderView *header = m_lvPhoneBook->horizontalHeader();
    header->setSortIndicatorShown(m_sortColumn >= 0);
    // Until a header is clicked the column is -1 and the rows keep the directory's order. The
    // cells hold text, so 100 sorts before 20.
    if (m_sortColumn < 0)
        return;
    header->setSortIndicator(m_sortColumn, m_sortOrder);
    m_lvPhoneBook->sortItems(m_sortColumn, m_sortOrder);
}

void TBazaUz::fitPhoneColumn()
{
    // With a viewport 263 wide the visible fixed columns take 43 + 90 + 60 = 193 and the telephone
    // column gets 70. If the others already fill the width, it gets 0 and not a negative value.
    int used = 0;
    for (int column = Id; column < Phone; ++column)
        used += m_lvPhoneBook->isColumnHidden(column) ? 0 : m_lvPhoneBook->columnWidth(column);
    m_lvPhoneBook->setColumnWidth(Phone, qMax(0, m_lvPhoneBook->viewport()->width() - used));
}

void TBazaUz::addSelected()
{
    QString number;
    if (m_rbtnOther->isChecked()) {
        number = m_numerWewEdit->text();
        m_numerWewEdit->clear();
    } else {
        // Selection is by single whole rows, so there is at most one index; with none the number
        // stays empty and nothing is added.
        const QModelIndexList rows = m_lvPhoneBook->selectionModel()->selectedRows(Phone);
        if (!rows.isEmpty())
            number = rows.first().data().toString();
    }
    addNumber(number);
}

void TBazaUz::addNumber(const QString &number)
{
    if (!number.isEmpty())
        m_controller.AddNumber(number);
}

void TBazaUz::showEvent(QShowEvent *event)
{
    // The rows come first because enough of them bring a vertical scroll bar, which narrows the
    // viewport that fitPhoneColumn measures.
    fillList();
    QDialog::showEvent(event);
    fitPhoneColumn();
    focusShown();
}

void TBazaUz::changeEvent(QEvent *event)
{
    // This event also comes when the window loses activation, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        focusShown();
    QDialog::changeEvent(event);
}
