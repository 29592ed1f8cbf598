/*
 * Draws a cell in layers: the style's item panel, then the elided text, then the focus frame if
 * the cell has focus. The index supplies only the display text; colours, font and state come from
 * the option.
 */
#include "ContactCellDelegate.h"

#include <QApplication>
#include <QPainter>

void ContactCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);

    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        const bool enabled = option.state & QStyle::State_Enabled;
        // Disabled takes precedence over the window's active state.
        const QPalette::ColorGroup group =
            !enabled ? QPalette::Disabled
                     : (option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive);
        const bool selected = option.state & QStyle::State_Selected;
        // With a style margin of 2 the text starts 3 pixels in on both sides, so a 100-pixel cell
        // elides at 94.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
        // The painter is shared with the other cells, so the font and pen set here must be undone.
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width()));
        painter->restore();
    }

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Assigns only the base part (rectangle, palette, state), as the two option classes differ
        // beyond it.
        focus.QStyleOption::operator=(option);
        // Some styles draw the frame only when the keyboard-focus state is set.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            option.palette.color(option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                 option.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}
