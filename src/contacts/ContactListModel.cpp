/*
 * Presents a contact base to Qt views as a read-only table. Rows, cell texts, filter and order
 * live in the base, and the model keeps only a reference, so the base must outlive it. Filtering
 * and sorting change the base itself between the begin and end of a model reset, which makes
 * attached views drop their old indexes and read again.
 */
#include "ContactListModel.h"

#include "ContactBase.h"

#include <QCoreApplication>

ContactListModel::ContactListModel(ContactBase &base, bool ownBase, QObject *parent)
    : QAbstractTableModel(parent)
    , m_base(base)
    , m_ownBase(ownBase)
{
}

void ContactListModel::refresh()
{
    // The base has already changed when this is called; the empty reset only tells the views to
    // read everything again.
    beginResetModel();
    endResetModel();
}

void ContactListModel::setFilter(const QString &text)
{
    beginResetModel();
    // Only the first 63 characters of the text take part in the filter.
    m_base.setFilter(text.left(63));
    endResetModel();
}

void ContactListModel::sortBy(int column, Qt::SortOrder order)
{
    // Checked before the cast, so a column of -1, which a header uses for no sorting, leaves the
    // order as it is.
    if (column < 0 || column >= ContactBase::ColumnCount)
        return;
    beginResetModel();
    m_base.sort(ContactBase::Column(column), order == Qt::AscendingOrder);
    endResetModel();
}

int ContactListModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent gets 0 rows; the same holds for columns.
    return parent.isValid() ? 0 : m_base.rowCount();
}

int ContactListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ContactBase::ColumnCount;
}

QVariant ContactListModel::data(const QModelIndex &index, int role) const
{
    // An index may name a row beyond a base that has shrunk since; it gets an empty value instead
    // of reaching into the base.
    if (!index.isValid() || index.row() >= m_base.rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_base.text(index.row(), ContactBase::Column(index.column()));
    return {};
}

QVariant ContactListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The order must follow ContactBase::Column, as the section number is the array index. The
    // macro only marks the texts for translation; they are translated when asked for, so the
    // current language applies.
    static const char *const central[ContactBase::ColumnCount] = {
        QT_TRANSLATE_NOOP("TOkno", "ID"),         QT_TRANSLATE_NOOP("TOkno", "Grupa"),
        QT_TRANSLATE_NOOP("TOkno", "Firma"),      QT_TRANSLATE_NOOP("TOkno", "Stanowisko"),
        QT_TRANSLATE_NOOP("TOkno", "Nazwisko"),   QT_TRANSLATE_NOOP("TOkno", "Imię"),
        QT_TRANSLATE_NOOP("TOkno", "Tel. praca"), QT_TRANSLATE_NOOP("TOkno", "Tel. dom"),
        QT_TRANSLATE_NOOP("TOkno", "Tel. kom."),  QT_TRANSLATE_NOOP("TOkno", "E-mail"),
        QT_TRANSLATE_NOOP("TOkno", "www"),        QT_TRANSLATE_NOOP("TOkno", "Adres"),
        QT_TRANSLATE_NOOP("TOkno", "Miasto"),     QT_TRANSLATE_NOOP("TOkno", "Kod")};
    if (section < 0 || section >= ContactBase::ColumnCount)
        return {};
    if (m_ownBase && section == ContactBase::Home)
        return QCoreApplication::translate("TOkno", "Tel. dom.");
    return QCoreApplication::translate("TOkno", central[section]);
}
