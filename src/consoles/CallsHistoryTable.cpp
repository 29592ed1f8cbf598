/*
 * Builds the table's rows from the calls it is given and acts on them afterwards through the cells
 * alone: the call's id travels in the picture's cell and the number is read back from its text.
 * Sorting therefore may move rows freely. Dialling and adding to a base leave as signals, while
 * removal goes straight to the console controller. The sort column and direction are members,
 * applied again by showCalls() after each fill and loaded from the settings by restoreSort().
 */
#include "CallsHistoryTable.h"

#include "CallHistoryItem.h"
#include "KonsolaPolaczenController.h"

#include "foundation/ClientKeys.h"
#include "foundation/Settings.h"
#include "widgets/Pictures.h"

#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QStyle>

#include <set>

namespace {

// The picture of an ended call: 2 outgoing missed, 3 incoming missed, 4 incoming answered, 5 outgoing answered.
int pictureOf(const Call &call)
{
    const bool in = call.direction() == CallDirection::Incoming;
    if (call.status() == CallStatus::Missed)
        return in ? 3 : 2;
    if (call.status() == CallStatus::Answered)
        return in ? 4 : 5;
    // Zero stands for no picture; showCalls() then leaves the icon unset.
    return 0;
}

// Empty for a call that was not answered, so that it differs from an answered call of zero length.
QString talkTime(const Call &call)
{
    if (call.status() != CallStatus::Answered)
        return QString();
    // An end before the start counts as zero. The remainder by 86400 keeps the value within one
    // day, as QTime requires: 90061 seconds become 3661 and show as 01:01:01.
    const qint64 seconds = qMax<qint64>(0, call.start().secsTo(call.end()));
    return QTime(0, 0).addSecs(int(seconds % 86400)).toString(QStringLiteral("HH:mm:ss"));
}

// Blank parts are left out and the others trimmed, so a missing company leaves no leading or
// doubled space.
QString contactName(const S_CONTACT &contact)
{
    QStringList parts;
    for (const QString &part : {contact.company, contact.name, contact.firstName})
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed());
    return parts.join(u' ');
}

} // namespace

// The stored sort is not read here; until restoreSort() runs, the rows sort by column 2, the time,
// in descending order.
CallsHistoryTable::CallsHistoryTable(KonsolaPolaczenController &console, Settings &settings, QWidget *parent)
    : QTableWidget(0, CallHistoryItem::ColumnCount, parent)
    , m_console(console)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("lvCallsHistory"));
    setHorizontalHeaderLabels(
        {QString(), tr("Data"), tr("Godzina"), tr("Czas"), tr("Numer Abonenta"), tr("Nazwa abonenta")});
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionsClickable(true);
    setColumnWidth(CallHistoryItem::Icon, 25);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CallsHistoryTable::headerClicked);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // exec() returns once the menu is closed, and the pointer then deletes it, so menus do not
        // pile up as children of the table.
        if (std::unique_ptr<QMenu> menu = rowMenu())
            menu->exec(viewport()->mapToGlobal(at));
    });
}

void CallsHistoryTable::showCalls(const std::vector<CallPtr> &calls)
{
    // The old cells go before the new rows are made, so none of them is left to mix with the new
    // calls.
    clearContents();
    setRowCount(0);
    setRowCount(int(calls.size()));
    setUpdatesEnabled(false);
    for (int row = 0; row < int(calls.size()); ++row) {
        const Call &call = *calls[size_t(row)];
        const QDateTime start = call.start().toLocalTime();
        // These two texts are both what the row shows and what its cells sort by, so all six cells
        // get the same pair.
        const QString date = QLocale().toString(start.date(), QLocale::ShortFormat);
        const QString time = start.time().toString(QStringLiteral("HH:mm:ss"));
        auto *icon = new CallHistoryItem(CallHistoryItem::Icon, QString(), date, time);
        if (const int picture = pictureOf(call))
            icon->setIcon(Pictures::historyIcon(picture));
        // Row numbers change with every sort, so the id is stored with the row itself for
        // callIdOf().
        icon->setData(Qt::UserRole, call.id());
        setItem(row, CallHistoryItem::Icon, icon);
        const std::pair<CallHistoryItem::Column, QString> cells[] = {
            {CallHistoryItem::Date, date},
            {CallHistoryItem::Time, time},
            {CallHistoryItem::Duration, talkTime(call)},
            {CallHistoryItem::Number, call.number()},
            {CallHistoryItem::Name, contactName(call.contact())}};
        for (const auto &[column, text] : cells)
            setItem(row, column, new CallHistoryItem(column, text, date, time));
    }
    // Taken before the sort, while row order still is history order. The item moves along with its
    // row, so the pointer still finds the latest call wherever the sort puts it.
    QTableWidgetItem *last = calls.empty() ? nullptr : item(int(calls.size()) - 1, CallHistoryItem::Icon);
    sortNow();
    setUpdatesEnabled(true);
    if (last)
        scrollToItem(last);
}

void CallsHistoryTable::restoreSort()
{
    const int stored = m_settings.get(Keys::KonsPolHistSort);
    // A stored value that names no sortable column means the default: newest first.
    const bool usable = stored != 0 && qAbs(qint64(stored)) < CallHistoryItem::ColumnCount;
    const int value = usable ? stored : Keys::KonsPolHistSort.fallback;
    m_sortColumn = qAbs(value);
    m_ascending = value > 0;
    showSortPicture();
    sortNow();
}

// A second click on the same column turns the direction round, and a new column starts ascending.
// From the time descending, a click on the number's column stores 4, and another click stores -4.
void CallsHistoryTable::headerClicked(int column)
{
    // The picture's column is 0, which could not carry the sign that holds the direction in the
    // setting.
    if (column <= CallHistoryItem::Icon || column >= CallHistoryItem::ColumnCount)
        return;
    if (column == m_sortColumn) {
        m_ascending = !m_ascending;
    } else {
        // The arrow is taken off while m_sortColumn still names the old column; later it could no
        // longer be found.
        if (QTableWidgetItem *old = horizontalHeaderItem(m_sortColumn))
            old->setIcon(QIcon());
        m_sortColumn = column;
        m_ascending = true;
    }
    showSortPicture();
    m_settings.set(Keys::KonsPolHistSort, m_ascending ? m_sortColumn : -m_sortColumn);
    sortNow();
}

void CallsHistoryTable::showSortPicture()
{
    if (QTableWidgetItem *header = horizontalHeaderItem(m_sortColumn))
        header->setIcon(style()->standardIcon(m_ascending ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
}

void CallsHistoryTable::sortNow()
{
    sortItems(m_sortColumn, m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Gives 0 when the row has no picture cell, as for a row outside the table.
quint64 CallsHistoryTable::callIdOf(int row) const
{
    const QTableWidgetItem *icon = item(row, CallHistoryItem::Icon);
    return icon ? icon->data(Qt::UserRole).toULongLong() : 0;
}

QString CallsHistoryTable::numberOf(int row) const
{
    const QTableWidgetItem *number = item(row, CallHistoryItem::Number);
    return number ? number->text() : QString();
}

// Finds the topmost selected row by comparison, not relying on the order in which the selection
// lists its rows. Gives -1 when nothing is selected.
int CallsHistoryTable::firstSelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex &index : rows)
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

// The caller owns the menu although the table is its parent; deleting it first also takes it off
// the parent's list.
std::unique_ptr<QMenu> CallsHistoryTable::rowMenu()
{
    if (firstSelectedRow() < 0)
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("PopupMenuHistory"));
    menu->addAction(tr("Dodaj do bazy własnej / Edytuj wpis"), this, [this] { addSelectedToBase(false); });
    QAction *central =
        menu->addAction(tr("Dodaj do bazy centralnej / Edytuj wpis"), this, [this] { addSelectedToBase(true); });
    central->setVisible(m_console.commonBaseMenu());
    menu->addAction(tr("Wybierz numer"), this, &CallsHistoryTable::dialSelected);
    menu->addAction(tr("Usuń połączenie z historii"), this, &CallsHistoryTable::removeSelected);
    return menu;
}

bool CallsHistoryTable::fitsContactBase(const QString &number)
{
    return number.size() >= 2 && number.size() <= 63;
}

void CallsHistoryTable::addSelectedToBase(bool central)
{
    const int row = firstSelectedRow();
    if (row < 0)
        return;
    const QString number = numberOf(row);
    // A number of unfit length is dropped without a message: one character or 64 emit nothing.
    if (fitsContactBase(number))
        emit addToBaseRequested(number, central);
}

void CallsHistoryTable::dialSelected()
{
    const int row = firstSelectedRow();
    if (row >= 0 && !numberOf(row).isEmpty())
        emit dialRequested(numberOf(row));
}

void CallsHistoryTable::removeSelected()
{
    // The ids are gathered before anything is removed, because a removal can rebuild the table and
    // leave the selected indexes pointing at other rows. The set also merges equal ids.
    std::set<quint64> ids;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        ids.insert(callIdOf(index.row()));
    // The history tells its view to show itself again after each removal.
    for (quint64 id : ids)
        m_console.removeFromHistory(id);
}
