/*
 * Presents VoiceMail's list as a read-only table without keeping a copy: each cell is worked out
 * from the live message when a view asks for it. A change in VoiceMail reaches the views as a full
 * model reset.
 */
#include "VoiceMailModel.h"

#include "VoiceMail.h"

#include "contacts/NumberNames.h"

#include <QApplication>
#include <QFont>
#include <QStyle>

VoiceMailModel::VoiceMailModel(VoiceMail &voiceMail, const NumberNames &names, QObject *parent)
    : QAbstractTableModel(parent)
    , m_voiceMail(voiceMail)
    , m_names(names)
{
    // The list has already changed when this runs, so row-wise insert or remove notices are not
    // possible. A reset makes views drop their selection and current row.
    connect(&voiceMail, &VoiceMail::changed, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int VoiceMailModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(m_voiceMail.messages().size());
}

int VoiceMailModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// The row must be within the list. The reference points into VoiceMail's storage, so copy the
// message if it has to outlive a list change.
const VMmessage &VoiceMailModel::message(int row) const
{
    return m_voiceMail.messages().at(row);
}

QString VoiceMailModel::attributeText(int attribute)
{
    if (attribute == VMmessage::kNew)
        return tr("nowa");
    if (attribute == VMmessage::kSaved)
        return tr("zachowana");
    return QString();
}

QVariant VoiceMailModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const VMmessage &item = message(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case When: return item.date + QStringLiteral(", ") + item.time;
        case Caller: return item.caller;
        // The name is looked up at each request, so it is not stored with the message.
        case Name: return item.caller.isEmpty() ? QString() : m_names.NameOfNumber(item.caller);
        case Attribute: return attributeText(item.attribute);
        default: return {};
        }
    }
    // Any value other than kNotPlayable (-1) gets the picture, 0 included.
    if (role == Qt::DecorationRole && index.column() == When && item.playable != VMmessage::kNotPlayable)
        return QApplication::style()->standardIcon(QStyle::SP_MediaPlay);
    if (role == Qt::FontRole && item.attribute == VMmessage::kNew) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}

QVariant VoiceMailModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case When: return tr("Data, godzina");
    case Caller: return tr("Numer tel.");
    case Name: return tr("Nazwa wywołującego");
    case Attribute: return tr("Atrybut");
    default: return {};
    }
}
