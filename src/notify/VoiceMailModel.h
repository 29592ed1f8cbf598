#pragma once

#include <QAbstractTableModel>

class NumberNames;
class VoiceMail;
struct VMmessage;

// The "Poczta głos." list: date and time, the caller, the caller's name and
// whether the message is new or saved; playable rows carry their picture.
class VoiceMailModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { When = 0, Caller, Name, Attribute, ColumnCount };

    VoiceMailModel(VoiceMail &voiceMail, const NumberNames &names, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const VMmessage &message(int row) const;
    static QString attributeText(int attribute);

private:
    VoiceMail &m_voiceMail;
    const NumberNames &m_names;
};
