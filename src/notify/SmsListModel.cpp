/*
 * Presents the SMS held by SmsStore as a table without keeping a copy: each cell is worked out
 * from the store when a view asks. Row numbers are positions in the store's messages. Whenever the
 * store reports a change the whole model is reset.
 */
#include "SmsListModel.h"

#include "SmsStore.h"

#include <QApplication>
#include <QFont>
#include <QStyle>

SmsListModel::SmsListModel(SmsStore &store, QObject *parent)
    : QAbstractTableModel(parent)
    , m_store(store)
{
    connect(&store, &SmsStore::changed, this, [this] {
        // A reset makes the views drop their indexes and selection and read everything again, so
        // nobody has to work out which rows changed.
        beginResetModel();
        endResetModel();
    });
}

int SmsListModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent, which would be a cell, has no rows below it.
    return parent.isValid() ? 0 : int(m_store.messages().size());
}

int SmsListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString SmsListModel::stateText(int state, int direction)
{
    // The direction matters for state 1 alone. A state without a text shows as its number, so 7
    // appears as "7".
    switch (state) {
    case 1: return direction == 1 ? tr("Wysłany") : tr("Odebrany");
    case 2: return tr("Błąd!");
    case 3: return tr("Dostarczony");
    case 4: return tr("W kolejce");
    default: return QString::number(state);
    }
}

QVariant SmsListModel::data(const QModelIndex &index, int role) const
{
    // Guards against an index that is older than the store's present, shorter list.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const SMSMSG &sms = m_store.messages().at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case When: return sms.sDate + QStringLiteral(", ") + sms.sTime;
        case Line: return sms.sLine;
        case Number: return sms.sNumber;
        case Name: return sms.name;
        // Line breaks become spaces in a copy, so the text fits one table line and the stored SMS
        // stays unchanged.
        case Body: return QString(sms.sBody).replace(QLatin1Char('\n'), QLatin1Char(' '));
        case ForwardedBy:
            // An id of 0 or less shows the dashes. With a real id but no userName function set,
            // the cell stays empty.
            return sms.nForward <= 0 ? QStringLiteral(" --- ") : (userName ? userName(sms.nForward) : QString());
        case State: return stateText(sms.nState, sms.nDir);
        default: return {};
        }
    }
    if (role == Qt::DecorationRole && index.column() == When)
        return QApplication::style()->standardIcon(sms.nDir == 1 ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown);
    // Bold marks a new SMS that was received; one with direction 1 stays in the normal font
    // whatever its state.
    if (role == Qt::FontRole && sms.nState == SmsStore::kStateNew && sms.nDir == 0) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}

QVariant SmsListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The titles are indexed by Column, so their order must follow that enum. They are only marked
    // for translation here and translated when asked for.
    static const char *const titles[ColumnCount] = {
        QT_TR_NOOP("Data, godzina"), QT_TR_NOOP("Linia GSM"), QT_TR_NOOP("Numer"), QT_TR_NOOP("Nazwa"),
        QT_TR_NOOP("Treść"),         QT_TR_NOOP("Przekazał"), QT_TR_NOOP("Stan")};
    return section >= 0 && section < ColumnCount ? tr(titles[section]) : QVariant();
}
