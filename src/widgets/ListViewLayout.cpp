/*
 * Saves a header's column order, sort indicator and widths as settings values and puts them back.
 * Both directions count widths by visible position, not by logical column, so restore has to move
 * the columns before it sizes them. The three parts are read independently: a missing order or
 * sort value leaves that part of the header as it was and the rest still applies.
 */
#include "ListViewLayout.h"

#include "foundation/ColumnLayout.h"
#include "foundation/RegistryToolbox.h"

#include <QHeaderView>

namespace ListViewLayout {
namespace {

const QString kOrderKey = QStringLiteral("GUI\\ListViewColumnOrder");
const QString kSortKey = QStringLiteral("GUI\\ListViewSortType");
const QString kWidthKey = QStringLiteral("GUI\\ListViewColumnWidth");

} // namespace

void store(const QHeaderView &header, const QString &name, RegistryToolbox &settings)
{
    const int columns = header.count();
    QList<int> order;
    // With columns 0, 1, 2 and the last dragged to the front, the list is 2, 0, 1.
    for (int position = 0; position < columns; ++position)
        order.append(header.logicalIndex(position));
    RegistryToolbox orderKey = settings.openSubKey(kOrderKey);
    orderKey.writeString(name + QStringLiteral("Order"), ColumnLayout::formatOrder(order));

    // No sort indicator stores 0, as the first column ascending does.
    int sortValue = 0;
    if (header.isSortIndicatorShown() && header.sortIndicatorSection() >= 0 &&
        header.sortIndicatorSection() < columns) {
        const int direction = header.sortIndicatorOrder() == Qt::AscendingOrder ? 0 : 1;
        sortValue = ColumnLayout::formatSort({header.sortIndicatorSection(), direction});
    }
    RegistryToolbox sortKey = settings.openSubKey(kSortKey);
    sortKey.writeInteger(name + QStringLiteral("SortType"), sortValue);

    RegistryToolbox widthKey = settings.openSubKey(kWidthKey);
    for (int position = 0; position < columns; ++position)
        widthKey.writeInteger(name + QString::number(position), header.sectionSize(header.logicalIndex(position)));
}

void restore(QHeaderView &header, const QString &name, RegistryToolbox &settings)
{
    const int columns = header.count();

    if (header.sectionsMovable()) {
        RegistryToolbox orderKey = settings.openSubKey(kOrderKey);
        if (const auto order = ColumnLayout::parseOrder(orderKey.rawValue(name + QStringLiteral("Order")), columns)) {
            // Positions are filled from the left, and a move shifts only columns at or right of
            // the target, so finished ones stay. For 2, 0, 1 the first step brings column 2 to the
            // front and the rest are then in place.
            for (int position = 0; position < columns; ++position)
                header.moveSection(header.visualIndex(order->at(position)), position);
        }
    }

    RegistryToolbox sortKey = settings.openSubKey(kSortKey);
    bool ok = false;
    const int sortValue = sortKey.rawValue(name + QStringLiteral("SortType")).trimmed().toInt(&ok);
    // A missing or non-numeric value fails here, so the indicator keeps its state.
    if (ok) {
        if (const auto sort = ColumnLayout::parseSort(sortValue, columns)) {
            header.setSortIndicatorShown(true);
            header.setSortIndicator(sort->column, sort->direction == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
        }
    }

    // Widths by position; the first missing or unreadable value ends the restore.
    RegistryToolbox widthKey = settings.openSubKey(kWidthKey);
    for (int position = 0; position < columns; ++position) {
        bool valid = false;
        const int width = widthKey.rawValue(name + QString::number(position)).trimmed().toInt(&valid);
        // Zero is accepted; after the break the remaining columns keep their present widths.
        if (!valid || width < 0)
            break;
        header.resizeSection(header.logicalIndex(position), width);
    }
}

} // namespace ListViewLayout
