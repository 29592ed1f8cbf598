#pragma once

#include "db/S_CONTACT.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// One contact base: the central one (owner "0") or the user's own (owner = the
// user's id). Holds every contact in the order last sorted, the contacts that
// pass the filter, the base's groups, and an index of telephone numbers kept in
// step with the list, so that a number is found without walking 100,000 rows.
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
    void reset(std::vector<S_CONTACT> contacts, std::map<int, QString> groups);
    void clear();

    const std::vector<S_CONTACT> &contacts() const { return m_all; }
    const std::map<int, QString> &groups() const { return m_groups; }
    QString groupName(qint32 id) const;
    // The id of the group with that name, or -1.
    int groupId(const QString &name) const;
    void addGroup(int id, const QString &name);
    void removeGroup(int id);

    // The rows shown: the filtered ones while a filter is set, else all.
    int rowCount() const;
    const S_CONTACT &row(int index) const;
    // The text of a column of a shown row.
    QString text(int index, Column column) const;
    static QString text(const S_CONTACT &contact, Column column, const QString &group);

    // Filters with the locale's upper-casing; an empty text shows every contact.
    void setFilter(const QString &text);
    QString filter() const { return m_filter; }
    // Sorts both lists by a column (ID byte-wise, Grupa by group name, the others
    // with the locale's case-sensitive comparison), then re-applies the filter.
    void sort(Column column, bool ascending);

    void append(const S_CONTACT &contact);
    // Replaces the contact with the same id; false when there is none.
    bool update(const S_CONTACT &contact);
    // Removes the contacts with these ids.
    void remove(const QStringList &ids);
    // The index in the full list of the contact with that id, or -1.
    int indexOfId(const QString &id) const;

    // The number and its variants: with a leading "0" or "00" added, or dropped.
    static QStringList numberVariants(const QString &number);
    // The first contact in list order whose work, home or mobile number equals the
    // number or one of its variants; nullptr when none does.
    const S_CONTACT *findByNumber(const QString &number) const;

private:
    void rebuildIndex();
    void indexContact(int position);
    void rebuildSearchText();
    // The upper-cased text a filter searches: the group's name and every field but the id.
    QString searchTextOf(const S_CONTACT &c) const;
    void applyFilter();

    QString m_owner;
    bool m_loaded = false;
    std::vector<S_CONTACT> m_all;
    std::vector<QString> m_searchText; // upper-cased searched fields of m_all, by position
    std::vector<int> m_filtered;       // positions in m_all
    std::map<int, QString> m_groups;
    QHash<QString, int> m_numbers; // number -> first position holding it
    QHash<QString, int> m_ids;     // id -> position
    QString m_filter;
    QString m_filterUpper;
};
