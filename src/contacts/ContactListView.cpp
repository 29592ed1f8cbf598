/*
 * Sets up a table view for contact lists: selection, row height and header behaviour in the
 * constructor, the hidden id column whenever a model is set.
 */
#include "ContactListView.h"

#include "ContactBase.h"
#include "ContactCellDelegate.h"

#include <QHeaderView>

ContactListView::ContactListView(QWidget *parent)
    : QTableView(parent)
{
    setItemDelegate(new ContactCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsMovable(true);
    // A minimum of 0 lets a column shrink until it is hidden.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSortIndicatorShown(true);
    // Section -1 puts the sort arrow on no column.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void ContactListView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    // Columns exist only once the model is set, so the width comes after the base class call.
    setColumnWidth(ContactBase::Id, 0);
}
