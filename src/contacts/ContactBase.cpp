#include "ContactBase.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

// Fields of one contact joined for the filter; the separator never occurs in typed text.
constexpr QChar kSeparator = u'\x1f';

QString upper(const QString &text)
{
    return QLocale().toUpper(text);
}

} // namespace

ContactBase::ContactBase(const QString &owner)
    : m_owner(owner)
{
}

void ContactBase::reset(std::vector<S_CONTACT> contacts, std::map<int, QString> groups)
{
    m_all = std::move(contacts);
    m_groups = std::move(groups);
    rebuildIndex();
    rebuildSearchText();
    applyFilter();
}

void ContactBase::clear()
{
    reset({}, {});
    m_loaded = false;
}

QString ContactBase::groupName(qint32 id) const
{
    const auto found = m_groups.find(id);
    return found != m_groups.end() ? found->second : QString();
}

int ContactBase::groupId(const QString &name) const
{
    for (const auto &[id, groupName] : m_groups)
        if (groupName == name)
            return id;
    return -1;
}

void ContactBase::addGroup(int id, const QString &name)
{
    m_groups[id] = name;
    rebuildSearchText();
    applyFilter();
}

void ContactBase::removeGroup(int id)
{
    m_groups.erase(id);
    rebuildSearchText();
    applyFilter();
}

int ContactBase::rowCount() const
{
    return m_filter.isEmpty() ? int(m_all.size()) : int(m_filtered.size());
}

const S_CONTACT &ContactBase::row(int index) const
{
    return m_filter.isEmpty() ? m_all[size_t(index)] : m_all[size_t(m_filtered[size_t(index)])];
}

QString ContactBase::text(const S_CONTACT &c, Column column, const QString &group)
{
    switch (column) {
    case Id: return c.id;
    case Group: return group;
    case Company: return c.company;
    case JobPosition: return c.jobPosition;
    case Name: return c.name;
    case FirstName: return c.firstName;
    case Phone: return c.phone;
    case Home: return c.home;
    case Mobile: return c.mobile;
    case Mail: return c.mail;
    case Www: return c.www;
    case Address: return c.address;
    case City: return c.city;
    case Postcode: return c.postcode;
    case ColumnCount: break;
    }
    return {};
}

QString ContactBase::text(int index, Column column) const
{
    const S_CONTACT &c = row(index);
    return text(c, column, column == Group ? groupName(c.groupId) : QString());
}

QString ContactBase::searchTextOf(const S_CONTACT &c) const
{
    const QString fields[] = {groupName(c.groupId),
                              c.jobPosition,
                              c.name,
                              c.firstName,
                              c.phone,
                              c.home,
                              c.mobile,
                              c.mail,
                              c.www,
                              c.company,
                              c.address,
                              c.city,
                              c.postcode};
    QString joined;
    for (const QString &field : fields) {
        joined += field;
        joined += kSeparator;
    }
    return upper(joined);
}

void ContactBase::rebuildSearchText()
{
    m_searchText.resize(m_all.size());
    for (size_t i = 0; i < m_all.size(); ++i)
        m_searchText[i] = searchTextOf(m_all[i]);
}

void ContactBase::setFilter(const QString &text)
{
    const QString upperText = upper(text);
    // Typing on: a row that holds the longer text held the shorter one too, so
    // only the rows shown so far are searched again.
    const bool narrows = !m_filter.isEmpty() && !text.isEmpty() && upperText.contains(m_filterUpper);
    m_filter = text;
    m_filterUpper = upperText;
    if (narrows)
        std::erase_if(m_filtered, [this](int i) { return !m_searchText[size_t(i)].contains(m_filterUpper); });
    else
        applyFilter();
}

void ContactBase::applyFilter()
{
    m_filtered.clear();
    if (m_filter.isEmpty())
        return;
    for (size_t i = 0; i < m_all.size(); ++i)
        if (m_searchText[i].contains(m_filterUpper))
            m_filtered.push_back(int(i));
}

void ContactBase::sort(Column column, bool ascending)
{
    std::vector<int> order(m_all.size());
    std::iota(order.begin(), order.end(), 0);
    if (column == Id) {
        // Byte by byte: "10" before "9".
        std::vector<QByteArray> keys(m_all.size());
        for (size_t i = 0; i < m_all.size(); ++i)
            keys[i] = m_all[i].id.toUtf8();
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int c = keys[size_t(a)].compare(keys[size_t(b)]);
            return ascending ? c < 0 : c > 0;
        });
    } else {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseSensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(m_all.size());
        for (const S_CONTACT &c : m_all)
            keys.push_back(collator.sortKey(text(c, column, column == Group ? groupName(c.groupId) : QString())));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int c = keys[size_t(a)].compare(keys[size_t(b)]);
            return ascending ? c < 0 : c > 0;
        });
    }
    std::vector<S_CONTACT> sorted;
    std::vector<QString> searchText;
    sorted.reserve(m_all.size());
    searchText.reserve(m_all.size());
    for (int i : order) {
        sorted.push_back(std::move(m_all[size_t(i)]));
        searchText.push_back(std::move(m_searchText[size_t(i)]));
    }
    m_all = std::move(sorted);
    m_searchText = std::move(searchText);
    rebuildIndex();
    applyFilter();
}

void ContactBase::rebuildIndex()
{
    m_numbers.clear();
    m_ids.clear();
    m_numbers.reserve(qsizetype(m_all.size()) * 2);
    m_ids.reserve(qsizetype(m_all.size()));
    for (int i = 0; i < int(m_all.size()); ++i)
        indexContact(i);
}

void ContactBase::indexContact(int position)
{
    const S_CONTACT &c = m_all[size_t(position)];
    for (const QString *number : {&c.phone, &c.home, &c.mobile})
        if (!number->isEmpty() && !m_numbers.contains(*number))
            m_numbers.insert(*number, position);
    if (!m_ids.contains(c.id))
        m_ids.insert(c.id, position);
}

void ContactBase::append(const S_CONTACT &contact)
{
    m_all.push_back(contact);
    m_searchText.push_back(searchTextOf(m_all.back()));
    indexContact(int(m_all.size()) - 1);
    applyFilter();
}

bool ContactBase::update(const S_CONTACT &contact)
{
    const int position = indexOfId(contact.id);
    if (position < 0)
        return false;
    m_all[size_t(position)] = contact;
    rebuildIndex();
    rebuildSearchText();
    applyFilter();
    return true;
}

void ContactBase::remove(const QStringList &ids)
{
    if (ids.isEmpty())
        return;
    std::vector<S_CONTACT> kept;
    kept.reserve(m_all.size());
    for (S_CONTACT &c : m_all)
        if (!ids.contains(c.id))
            kept.push_back(std::move(c));
    m_all = std::move(kept);
    rebuildIndex();
    rebuildSearchText();
    applyFilter();
}

int ContactBase::indexOfId(const QString &id) const
{
    return m_ids.value(id, -1);
}

QStringList ContactBase::numberVariants(const QString &n)
{
    QStringList variants{n};
    if (n.size() > 7) {
        variants.append(QStringLiteral("0") + n);
        variants.append(QStringLiteral("00") + n);
    }
    if (n.size() > 8 && n.at(0) == u'0' && n.at(1).isDigit() && n.at(1) != u'0')
        variants.append(n.mid(1));
    if (n.size() > 9 && n.startsWith(QStringLiteral("00")) && n.at(2).isDigit() && n.at(2) != u'0')
        variants.append(n.mid(2));
    return variants;
}

const S_CONTACT *ContactBase::findByNumber(const QString &number) const
{
    int best = -1;
    for (const QString &variant : numberVariants(number)) {
        const auto found = m_numbers.constFind(variant);
        if (found != m_numbers.cend() && (best < 0 || *found < best))
            best = *found;
    }
    return best < 0 ? nullptr : &m_all[size_t(best)];
}
