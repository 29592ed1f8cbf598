#pragma once

#include "ContactKeyIndex.h"
#include "ContactSearchText.h"
#include "ContactStore.h"

#include "db/S_CONTACT.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <map>
#include <optional>
#include <vector>

// One contact base: the central one (owner "0") or the user's own (owner = the
// user's id). Holds every contact, compactly, in the order last sorted, the
// contacts that pass the filter, the base's groups, and indexes of telephone
// numbers and ids kept in step with the list, so that a number is found without
// walking 100,000 rows.
class ContactBase
{
public:
    // The list's columns: ID, Grupa, Firma, Stanowisko, Nazwisko, Imię, Tel. praca,
    // Tel. dom, Tel. kom., E-mail, www, Adres, Miasto, Kod.
    enum Column {
        Id,
        Group,
        Company,
        JobPosition,
        Name,
        FirstName,
        Phone,
        Home,
        Mobile,
        Mail,
        Www,
        Address,
        City,
        Postcode,
        ColumnCount
    };

    explicit ContactBase(const QString &owner = QStringLiteral("0"));

    QString owner() const { return m_owner; }
    void setOwner(const QString &owner) { m_owner = owner; }
    bool isLoaded() const { return m_loaded; }
    void setLoaded(bool loaded) { m_loaded = loaded; }

    // Replaces the contents (after a load from the database).
    void reset(const std::vector<S_CONTACT> &contacts, std::map<int, QString> groups);
    void replaceContents(ContactStore contacts, std::map<int, QString> groups);
    // Takes the contents of a base read elsewhere; the owner and the filter stay.
    void takeContents(ContactBase &&read);
    void clear();

    // Every contact, in list order.
    int size() const { return m_store.size(); }
    S_CONTACT contact(int position) const { return m_store.contact(position); }
    // A copy of every contact.
    std::vector<S_CONTACT> contactList() const;

    const std::map<int, QString> &groups() const { return m_groups; }
    QString groupName(qint32 id) const;
    // The id of the group with that name, or -1.
    int groupId(const QString &name) const;
    void addGroup(int id, const QString &name);
    void removeGroup(int id);

    // The rows shown: the filtered ones while a filter is set, else all.
    int rowCount() const;
    int positionOfRow(int index) const;
    S_CONTACT row(int index) const { return contact(positionOfRow(index)); }
    // The text of a column of a shown row.
    QString text(int index, Column column) const;
    // The text of a column of the contact at a position in the full list.
    QString textAt(int position, Column column) const;
    static QString text(const S_CONTACT &contact, Column column, const QString &group);

    // Filters with the locale's upper-casing; an empty text shows every contact.
    void setFilter(const QString &text);
    QString filter() const { return m_filter; }
    // Sorts the list by a column (ID byte-wise, Grupa by group name, the others
    // with the locale's case-sensitive comparison), then re-applies the filter.
    void sort(Column column, bool ascending);

    void append(const S_CONTACT &contact);
    // Replaces the contact with the same id; false when there is none.
    bool update(const S_CONTACT &contact);
    // Removes the contacts with these ids.
    void remove(const QStringList &ids);

    // A burst of changes (the other clients' notices) taken in one go: between
    // these, a change is found by id and number at once, a removed contact no
    // longer is, but the list's rows only grow (a view may still read a removed
    // row) until endChanges() compacts the list and re-applies the filter once.
    void beginChanges() { m_batching = true; }
    void endChanges();
    bool inChanges() const { return m_batching; }
    // The position in the full list of the contact with that id, or -1.
    int indexOfId(const QString &id) const;

    // The number and its variants: with a leading "0" or "00" added, or dropped.
    static QStringList numberVariants(const QString &number);
    // The first contact in list order whose work, home or mobile number equals the
    // number or one of its variants.
    std::optional<S_CONTACT> findByNumber(const QString &number) const;
    int positionOfNumber(const QString &number) const;
    // The first contact in list order whose work, home or mobile number is exactly
    // the number (no variants), or -1.
    int positionOfExactNumber(const QString &number) const;

    // Bytes the contacts, their search text and indexes take.
    size_t bytesUsed() const;

private:
    struct VariantShape
    {
        int zerosBefore;
        int dropped;
    };
    static QVarLengthArray<VariantShape, 5> variantShapes(const QString &number);
    // The fields a filter searches, joined: the group's name and every field but the id.
    QString searchedFields(int position) const;
    void rebuildIndexes();
    void indexContact(int position);
    void rebuildSearchText();
    bool holdsNumber(int position, QByteArrayView number) const;
    bool removedInChanges(int position) const;
    void applyFilter();
    void forgetChanges();

    QString m_owner;
    bool m_loaded = false;
    ContactStore m_store;
    ContactSearchText m_search;
    std::vector<int> m_filtered; // positions in m_store
    std::map<int, QString> m_groups;
    ContactKeyIndex m_numbers;
    ContactKeyIndex m_ids;
    QString m_filter;
    QByteArray m_searched; // the filter as searched for
    // The burst of changes under way: the positions removed, whether a change
    // left the search text behind, and the index entries an edit left stale.
    bool m_batching = false;
    std::vector<bool> m_removed;
    int m_removedCount = 0;
    bool m_searchStale = false;
    int m_staleEntries = 0;
};
