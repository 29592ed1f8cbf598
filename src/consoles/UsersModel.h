#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVariant>

#include <vector>

class CallEvents;
class UsersDirectory;
struct S_USER;

// The users panel's list over the users directory's records: the users in the
// order last sorted, the rows the filter lets through, and a row's texts
// repainted alone when a presence or description event changes its user. Rows
// refer to the records by position, nothing is copied. The operator console
// finds a user's row through rowOfUser, so a user the filter hides is not found.
class UsersModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Id, Group, Name, FirstName, Status, Online, Presence, ColumnCount };

    UsersModel(UsersDirectory &directory, CallEvents &calls, QObject *parent = nullptr);

    // The filter edit's text: the rows whose group, names, status, online or
    // presence text hold it, case aside. Who passes is decided here; later events
    // change the rows' texts, not which rows are shown.
    void setFilter(const QString &text);
    QString filter() const { return m_filter; }
    // The row showing the user, or -1 (also for a user the filter hides).
    int rowOfUser(const QString &userId) const;
    const S_USER *userAt(int row) const;
    QString userIdAt(int row) const;
    // The text colours of a logged-in user's row and of any other, given by the window.
    void setRowColours(const QVariant &loggedIn, const QVariant &other);
    // A user's record changed: his row alone is repainted.
    void userChanged(const QString &userId);
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    static bool isLoggedIn(const S_USER &user);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // "ID" compares the ids' characters in order ("10" before "9"), the other
    // columns with the locale's case-sensitive order; the filter's rows stay.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void rebuild();
    void sortRecords();
    void applyFilter();
    void keepShownOnly();
    void indexRows();
    void takeNewRecords();
    int recordAt(int row) const;
    bool passes(int record);
    const QString &searchText(int record);
    static QString text(const S_USER &user, int column);

    UsersDirectory &m_directory;
    QString m_filter;
    // The filter upper-cased as the search texts are.
    QString m_wanted;
    // Record positions in the order last sorted.
    std::vector<int> m_order;
    // Row i shows record m_shown[i].
    std::vector<int> m_shown;
    // Per record: its row, or -1 while the filter hides it.
    std::vector<int> m_rowOfRecord;
    // Per record: the searched fields upper-cased and joined, made again when
    // the filter next looks at a record an event changed.
    std::vector<QString> m_search;
    std::vector<bool> m_searchStale;
    QVariant m_loggedInColour;
    QVariant m_otherColour;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
