#pragma once

#include <QStyledItemDelegate>

// Paints a contact list's cells: one line of plain text each, elided on the
// right, over the style's own row panel (selection, hover, focus). A cell goes
// straight to the painter instead of through a full text layout, which is most
// of the time a list of 100,000 contacts takes to repaint after a keystroke.
class ContactCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
