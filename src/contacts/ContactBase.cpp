/*
 * Keeps one list of contacts in memory, with a filter, sorting and lookup by id or telephone
 * number. m_store holds the contacts by position, and the search text, both indexes and m_filtered
 * refer to those positions, so whatever moves a contact must bring them into line before the next
 * lookup. rowCount and text count visible rows, which go through m_filtered only while a filter is
 * set; textAt and the lookups use positions. During a batch, updates and removals are only partly
 * applied, and endChanges does the costly rebuilding once.
 */
#include "ContactBase.h"

#include <QCollator>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <numeric>

namespace {

constexpr ContactStore::Field kNumberFields[] = {ContactStore::Phone, ContactStore::Home, ContactStore::Mobile};

// The store's field of a column; the group is not a field but a name looked up.
ContactStore::Field fieldOf(ContactBase::Column column)
{
    // Not to be called with Group, which would yield a neighbouring field; textAt answers that
    // column before it gets here.
    return ContactStore::Field(column < ContactBase::Group ? int(column) : int(column) - 1);
}

std::vector<int> identity(int size)
{
    std::vector<int> positions(size_t(std::max(size, 0)));
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}

} // namespace

ContactBase::ContactBase(const QString &owner)
    : m_owner(owner)
{
}

void ContactBase::reset(const std::vector<S_CONTACT> &contacts, std::map<int, QString> groups)
{
    ContactStore store;
    store.reserve(int(contacts.size()), 0);
    for (const S_CONTACT &contact : contacts)
        store.append(contact);
    replaceContents(std::move(store), std::move(groups));
}

// The order matters: the search text contains group names, so it needs both the store and the
// groups, and the filter then searches that text. Marks of a running batch belong to the old
// positions and go first.
void ContactBase::replaceContents(ContactStore contacts, std::map<int, QString> groups)
{
    forgetChanges();
    m_store = std::move(contacts);
    m_store.squeeze();
    m_groups = std::move(groups);
    rebuildIndexes();
    rebuildSearchText();
    applyFilter();
}

// Takes over the search text and indexes already built in read instead of building them again. The
// owner and the filter stay this base's own, so only the filter has to be applied to the new
// contacts.
void ContactBase::takeContents(ContactBase &&read)
{
    forgetChanges();
    m_store = std::move(read.m_store);
    m_search = std::move(read.m_search);
    m_groups = std::move(read.m_groups);
    m_numbers = std::move(read.m_numbers);
    m_ids = std::move(read.m_ids);
    m_loaded = read.m_loaded;
    applyFilter();
}

void ContactBase::clear()
{
    replaceContents(ContactStore(), {});
    m_loaded = false;
}

std::vector<S_CONTACT> ContactBase::contactList() const
{
    std::vector<S_CONTACT> contacts;
    contacts.reserve(size_t(size()));
    for (int position = 0; position < size(); ++position)
        contacts.push_back(contact(position));
    return contacts;
}

QString ContactBase::groupName(qint32 id) const
{
    const auto found = m_groups.find(id);
    return found != m_groups.end() ? found->second : QString();
}

int ContactBase::groupId(const QString &name) const
{
    // The map runs by rising id, so of two groups with the same name the lower id is returned.
    for (const auto &[id, groupName] : m_groups)
        if (groupName == name)
            return id;
    return -1;
}

void ContactBase::addGroup(int id, const QString &name)
{
    m_groups[id] = name;
    // Only contacts already in the group search its name.
    for (int position = 0; position < size(); ++position)
        if (m_store.groupId(position) == id) {
            // One rebuild covers all members of the group, so the first one found ends the loop.
            rebuildSearchText();
            applyFilter();
            return;
        }
}

void ContactBase::removeGroup(int id)
{
    // Setting an empty name first makes addGroup take the old name out of the search text; erasing
    // alone would leave the members findable by it. They keep the id, for which groupName then
    // returns an empty string.
    addGroup(id, QString());
    m_groups.erase(id);
}

int ContactBase::rowCount() const
{
    return m_filter.isEmpty() ? size() : int(m_filtered.size());
}

int ContactBase::positionOfRow(int index) const
{
    // The row is not checked here, so it must be below rowCount().
    return m_filter.isEmpty() ? index : m_filtered[size_t(index)];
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

QString ContactBase::textAt(int position, Column column) const
{
    if (column == Group)
        return groupName(m_store.groupId(position));
    if (column < 0 || column >= ColumnCount)
        return {};
    return m_store.text(position, fieldOf(column));
}

QString ContactBase::text(int index, Column column) const
{
    return textAt(positionOfRow(index), column);
}

QString ContactBase::searchedFields(int position) const
{
    static constexpr Column kSearched[] = {Group, JobPosition, Name,    FirstName, Phone, Home,    Mobile,
                                           Mail,  Www,         Company, Address,   City,  Postcode};
    // The separator after each field keeps a match from running across two of them: name "Nowak"
    // and first name "Jan" are not found as "nowakjan". The id is left out of the search.
    QString joined;
    for (Column column : kSearched) {
        joined += textAt(position, column);
        joined += QLatin1Char(ContactSearchText::kSeparator);
    }
    return joined;
}

void ContactBase::rebuildSearchText()
{
    m_search.clear();
    m_search.reserve(size(), 0);
    for (int position = 0; position < size(); ++position)
        m_search.append(searchedFields(position));
    m_search.squeeze();
}

void ContactBase::setFilter(const QString &text)
{
    const QByteArray searched = ContactSearchText::searchedForm(text);
    // Typing on: a row that holds the longer text held the shorter one too, so
    // only the rows shown so far are searched again.
    const bool narrows = !m_filter.isEmpty() && !text.isEmpty() && searched.contains(m_searched);
    m_filter = text;
    m_searched = searched;
    // Going back from "kowa" to "kow" must search all contacts, as the shorter text can match rows
    // already dropped. So must the first filter, because m_filtered is empty while none is set.
    if (narrows)
        m_search.narrow(m_filtered, m_searched);
    else
        applyFilter();
}

void ContactBase::applyFilter()
{
    m_filtered.clear();
    if (!m_filter.isEmpty())
        m_filtered = m_search.matching(m_searched);
}

void ContactBase::sort(Column column, bool ascending)
{
    // After sorting, order[i] is the old position of the contact that moves to position i.
    std::vector<int> order = identity(size());
    if (column == Id) {
        // Byte by byte: "10" before "9".
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int c = m_store.utf8(a, ContactStore::Id).compare(m_store.utf8(b, ContactStore::Id));
            return ascending ? c < 0 : c > 0;
        });
    } else {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseSensitive);
        std::vector<QCollatorSortKey> keys;
        // Keys are made once per contact rather than at each comparison. They stay indexed by old
        // position, which is what a and b are.
        keys.reserve(size_t(size()));
        for (int position = 0; position < size(); ++position)
            keys.push_back(collator.sortKey(textAt(position, column)));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int c = keys[size_t(a)].compare(keys[size_t(b)]);
            return ascending ? c < 0 : c > 0;
        });
    }
    m_store.reorder(order);
    // Sorting changes no contents, so the search text moves along with the store, while the
    // indexes hold positions and have to be made again.
    m_search.reorder(order);
    rebuildIndexes();
    applyFilter();
}

void ContactBase::rebuildIndexes()
{
    m_staleEntries = 0;
    m_numbers.clear();
    m_ids.clear();
    m_numbers.reserve(size_t(size()) * 2);
    m_ids.reserve(size_t(size()));
    for (int position = 0; position < size(); ++position)
        indexContact(position);
}

void ContactBase::indexContact(int position)
{
    // Empty numbers are not indexed: holdsNumber would accept an empty number against any contact
    // with an empty field.
    for (ContactStore::Field field : kNumberFields)
        if (const QByteArrayView number = m_store.utf8(position, field); !number.isEmpty())
            m_numbers.add(number, position);
    m_ids.add(m_store.utf8(position, ContactStore::Id), position);
}

void ContactBase::append(const S_CONTACT &contact)
{
    // The store comes first, because searchedFields and indexContact read the contact back from it
    // by position.
    m_store.append(contact);
    const int position = size() - 1;
    m_search.append(searchedFields(position));
    indexContact(position);
    // The new contact has the highest position, so a match goes to the end of the rows without
    // searching the others again.
    if (!m_filter.isEmpty() && m_search.holds(position, m_searched))
        m_filtered.push_back(position);
}

bool ContactBase::update(const S_CONTACT &contact)
{
    const int position = indexOfId(contact.id);
    if (position < 0)
        return false;
    m_store.replace(position, contact);
    if (m_batching) {
        // The old numbers' entries stay behind: a lookup confirms each candidate
        // against the contact, so they find nothing. The table is rebuilt once
        // they outnumber the contacts.
        indexContact(position);
        // rebuildIndexes sets the count back to 0. With 1000 contacts the rebuild comes at the
        // 1001st update of a batch.
        if (++m_staleEntries > size())
            rebuildIndexes();
        // The search text and the filtered rows keep their old state until endChanges.
        m_searchStale = true;
        return true;
    }
    m_search.replace(position, searchedFields(position));
    rebuildIndexes();
    applyFilter();
    return true;
}

void ContactBase::remove(const QStringList &ids)
{
    if (ids.isEmpty())
        return;
    if (m_batching) {
        for (const QString &id : ids) {
            const int position = indexOfId(id);
            if (position < 0)
                continue;
            // Contacts are only marked here, so positions hold still during the batch. The resize
            // makes room for contacts appended since the last mark and leaves earlier marks alone.
            m_removed.resize(size_t(size()), false);
            m_removed[size_t(position)] = true;
            ++m_removedCount;
        }
        return;
    }
    const QSet<QString> removed(ids.begin(), ids.end());
    std::vector<int> kept;
    kept.reserve(size_t(size()));
    for (int position = 0; position < size(); ++position)
        if (!removed.contains(m_store.text(position, ContactStore::Id)))
            kept.push_back(position);
    // A list shorter than the store drops the contacts it leaves out and closes the gaps.
    m_store.reorder(kept);
    m_search.reorder(kept);
    rebuildIndexes();
    applyFilter();
}

void ContactBase::endChanges()
{
    m_batching = false;
    if (m_removedCount > 0) {
        // With 5 contacts and positions 1 and 3 marked, kept is {0, 2, 4}.
        std::vector<int> kept;
        kept.reserve(size_t(size() - m_removedCount));
        for (int position = 0; position < size(); ++position)
            if (!removedInChanges(position))
                kept.push_back(position);
        m_store.reorder(kept);
        // A stale search text is not worth moving: it is rebuilt below from the store, which is
        // already in its new order.
        if (!m_searchStale)
            m_search.reorder(kept);
    }
    if (m_searchStale)
        rebuildSearchText();
    if (m_removedCount > 0 || m_staleEntries > 0)
        rebuildIndexes();
    // The marks refer to positions from before the reorder, so they must be gone before the next
    // lookup.
    forgetChanges();
    applyFilter();
}

void ContactBase::forgetChanges()
{
    // m_batching is left alone, so contents replaced in the middle of a batch go on collecting
    // changes.
    m_removed.clear();
    m_removedCount = 0;
    m_searchStale = false;
    m_staleEntries = 0;
}

bool ContactBase::removedInChanges(int position) const
{
    // Contacts appended after the last mark lie beyond the end of m_removed and count as present.
    return m_removedCount > 0 && size_t(position) < m_removed.size() && m_removed[size_t(position)];
}

int ContactBase::indexOfId(const QString &id) const
{
    const QByteArray key = id.toUtf8();
    // Marked contacts are passed over, so a removed id reads as unknown during the batch, and
    // removing it twice raises m_removedCount once.
    return m_ids.first(key, [this](int position, QByteArrayView wanted) {
        return m_store.utf8(position, ContactStore::Id) == wanted && !removedInChanges(position);
    });
}

// The variants of a number as the zeros put before it or the leading characters
// (zeros) dropped from it: the number itself, "0" and "00" before it, and its
// trunk or international prefix dropped.
QVarLengthArray<ContactBase::VariantShape, 5> ContactBase::variantShapes(const QString &n)
{
    QVarLengthArray<VariantShape, 5> shapes{{0, 0}};
    // Numbers of up to 7 characters, such as the extension "1234", match only as they stand.
    if (n.size() > 7) {
        shapes.append({1, 0});
        shapes.append({2, 0});
    }
    // "0221234567" also gives "221234567". The second character must not be a zero, so this case
    // and the next exclude each other and a number has at most four shapes.
    if (n.size() > 8 && n.at(0) == u'0' && n.at(1).isDigit() && n.at(1) != u'0')
        shapes.append({0, 1});
    // "0048221234567" also gives "48221234567".
    if (n.size() > 9 && n.startsWith(QStringLiteral("00")) && n.at(2).isDigit() && n.at(2) != u'0')
        shapes.append({0, 2});
    return shapes;
}

QStringList ContactBase::numberVariants(const QString &n)
{
    QStringList variants;
    // "0221234567" gives itself, "00221234567", "000221234567" and "221234567", in that order.
    for (const VariantShape &shape : variantShapes(n))
        variants.append(QString(shape.zerosBefore, u'0') + n.mid(shape.dropped));
    return variants;
}

bool ContactBase::holdsNumber(int position, QByteArrayView number) const
{
    // The index can still propose contacts that were marked as removed or whose number has
    // changed, so each candidate is checked against the store.
    if (removedInChanges(position))
        return false;
    return std::any_of(std::begin(kNumberFields), std::end(kNumberFields),
                       [&](ContactStore::Field field) { return m_store.utf8(position, field) == number; });
}

int ContactBase::positionOfNumber(const QString &number) const
{
    // Every variant is a view of one buffer holding "00" and the number's
    // UTF-8; the zeros dropped are one byte each.
    QVarLengthArray<char, 80> buffer{'0', '0'};
    const QByteArray utf8 = number.toUtf8();
    buffer.append(utf8.constData(), utf8.size());
    // The view points into buffer, which must not grow from here on.
    const QByteArrayView all(buffer.constData(), buffer.size());
    int best = -1;
    const auto holds = [this](int position, QByteArrayView wanted) { return holdsNumber(position, wanted); };
    for (const VariantShape &shape : variantShapes(number)) {
        // The offset is 2 for the number itself, 1 and 0 for one and two zeros before it, and 3
        // and 4 for one and two zeros dropped.
        const int found = m_numbers.first(all.sliced(2 - shape.zerosBefore + shape.dropped), holds);
        // The lowest position wins, whichever variant matched: a contact at 3 found with an added
        // zero comes before an exact match at 8.
        if (found >= 0 && (best < 0 || found < best))
            best = found;
    }
    return best;
}

int ContactBase::positionOfExactNumber(const QString &number) const
{
    // No variants are tried, so "0221234567" does not find a contact stored as "221234567".
    const QByteArray utf8 = number.toUtf8();
    return m_numbers.first(utf8, [this](int position, QByteArrayView wanted) { return holdsNumber(position, wanted); });
}

std::optional<S_CONTACT> ContactBase::findByNumber(const QString &number) const
{
    const int position = positionOfNumber(number);
    if (position < 0)
        return std::nullopt;
    return contact(position);
}

size_t ContactBase::bytesUsed() const
{
    // m_filtered counts by capacity, the memory it holds rather than the rows in use. The groups
    // and the batch marks are not part of the sum.
    return m_store.bytesUsed() + m_search.bytesUsed() + m_numbers.bytesUsed() + m_ids.bytesUsed() +
           m_filtered.capacity() * sizeof(int);
}
