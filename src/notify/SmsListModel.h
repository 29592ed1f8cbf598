#pragma once

#include <QAbstractTableModel>

#include <functional>

class SmsStore;

// The "Wiadomości SMS" list: when, line, number, name, text, who forwarded it
// and its state; a picture for sent and received.
class SmsListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { When = 0, Line, Number, Name, Body, ForwardedBy, State, ColumnCount };

    explicit SmsListModel(SmsStore &store, QObject *parent = nullptr);

    // The name of a user who forwarded an SMS.
    std::function<QString(qint32 userId)> userName;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QString stateText(int state, int direction);

private:
    SmsStore &m_store;
};
