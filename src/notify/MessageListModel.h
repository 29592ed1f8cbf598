#pragma once

#include "db/StoredMessage.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

// One page of stored messages as the "Wiadomości CTI" list shows it: the date,
// the time, the id, the sender's and the recipient's names, the text, and
// (kept out of sight) the sender, recipient and deleted-by ids and the global
// flag. The names are looked up when the page arrives, not when a row is painted.
class MessageListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        Date,
        Time,
        Id,
        SenderName,
        RecipientName,
        Body,
        SenderId,
        RecipientId,
        DeletedBy,
        Global,
        ColumnCount
    };

    struct Row
    {
        StoredMessage message;
        QString senderName;
        QString recipientName;
    };
    // The name of a user id, empty for one not known.
    using NameOf = std::function<QString(const QString &userId)>;

    explicit MessageListModel(QObject *parent = nullptr);

    // The name a message to all users shows as its recipient.
    static QString allUsersName();
    // A row with the names of its sender and recipient.
    static Row makeRow(StoredMessage message, const NameOf &nameOf);
    // A new page, named, in the list's sort order.
    void setMessages(std::vector<StoredMessage> messages, const NameOf &nameOf);
    void clear();
    const Row &row(int index) const { return m_rows[size_t(index)]; }
    void removeRow(int index);
    void renameAll(const NameOf &nameOf);
    // Lists are off while a page loads.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void enabledChanged(bool enabled);

private:
    static void name(Row &row, const NameOf &nameOf);
    QString text(const Row &row, int column) const;
    void sortRows();

    std::vector<Row> m_rows;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_enabled = true;
};
