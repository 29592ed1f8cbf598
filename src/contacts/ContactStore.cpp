/*
 * Packs contacts into one UTF-8 buffer and a fixed-size record each, and unpacks single fields or
 * whole contacts on demand. Writing goes through encode, which adds the text at the buffer's end
 * and returns the record pointing to it. Replaced text stays behind and is counted, until reorder
 * copies the texts still in use into a new buffer.
 */
#include "ContactStore.h"

#include <algorithm>

namespace {

// Indexed by ContactStore::Field, so the order here must be that of the enum; encode, contact and
// utf8 all rely on it.
QString S_CONTACT::*const kFields[ContactStore::FieldCount] = {
    &S_CONTACT::id,      &S_CONTACT::company, &S_CONTACT::jobPosition, &S_CONTACT::name, &S_CONTACT::firstName,
    &S_CONTACT::phone,   &S_CONTACT::home,    &S_CONTACT::mobile,      &S_CONTACT::mail, &S_CONTACT::www,
    &S_CONTACT::address, &S_CONTACT::city,    &S_CONTACT::postcode};

// The UTF-8 of a field, cut before the character that would pass the limit.
QByteArray limitedUtf8(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= ContactStore::kFieldLimit)
        return bytes;
    // The byte at cut is the first one dropped. If it continues a character (10xxxxxx), cut steps
    // back to that character's first byte: a two-byte character at 3999 and 4000 moves the cut to
    // 3999.
    qsizetype cut = ContactStore::kFieldLimit;
    while (cut > 0 && (uchar(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

} // namespace

void ContactStore::clear()
{
    m_text = QByteArray();
    m_records = {};
    m_unused = 0;
}

void ContactStore::reserve(int contacts, int bytesEach)
{
    m_records.reserve(m_records.size() + size_t(std::max(contacts, 0)));
    m_text.reserve(m_text.size() + qsizetype(std::max(contacts, 0)) * std::max(bytesEach, 0));
}

void ContactStore::squeeze()
{
    m_text.squeeze();
    m_records.shrink_to_fit();
}

ContactStore::Record ContactStore::encode(const S_CONTACT &contact)
{
    Record record;
    record.start = m_text.size();
    record.groupId = contact.groupId;
    // Runs on over all fields, so the last end is the length of the contact's text. Thirteen
    // fields of at most 4000 bytes make 52,000, which fits 16 bits.
    quint16 end = 0;
    for (int field = 0; field < FieldCount; ++field) {
        const QByteArray bytes = limitedUtf8(contact.*kFields[field]);
        m_text.append(bytes);
        end = quint16(end + bytes.size());
        record.ends[field] = end;
    }
    return record;
}

void ContactStore::append(const S_CONTACT &contact)
{
    m_records.push_back(encode(contact));
}

void ContactStore::replace(int position, const S_CONTACT &contact)
{
    Record &old = m_records[size_t(position)];
    // Counted before the record is overwritten, as its last end is the only note of the old text's
    // length.
    m_unused += old.ends[FieldCount - 1];
    // The reference stays valid here, since encode grows m_text but leaves m_records alone.
    old = encode(contact);
    // Edits leave old text behind; once it is half the buffer, the buffer is rewritten.
    if (m_unused > m_text.size() / 2) {
        // Every position in its present order: reorder then changes no contact's place and only
        // leaves out the unused bytes.
        std::vector<int> all(m_records.size());
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = int(i);
        reorder(all);
    }
}

void ContactStore::reorder(const std::vector<int> &positions)
{
    QByteArray text;
    qsizetype bytes = 0;
    for (int position : positions)
        bytes += m_records[size_t(position)].ends[FieldCount - 1];
    text.reserve(bytes);
    std::vector<Record> records;
    records.reserve(positions.size());
    for (int position : positions) {
        // A copy, of which only start has to change: the ends count from start and hold wherever
        // the text lies.
        Record record = m_records[size_t(position)];
        text.append(m_text.constData() + record.start, record.ends[FieldCount - 1]);
        record.start = text.size() - record.ends[FieldCount - 1];
        records.push_back(record);
    }
    m_text = std::move(text);
    m_records = std::move(records);
    m_unused = 0;
}

QByteArrayView ContactStore::utf8(int position, Field field) const
{
    const Record &record = m_records[size_t(position)];
    // A field begins where the one before it ends: with ends {3, 8, ...}, field 1 is bytes 3 to 7
    // after start. The view points into m_text, so it must not be kept across a change to the
    // store.
    const quint16 begin = field == 0 ? 0 : record.ends[field - 1];
    return {m_text.constData() + record.start + begin, record.ends[field] - begin};
}

S_CONTACT ContactStore::contact(int position) const
{
    S_CONTACT contact;
    for (int field = 0; field < FieldCount; ++field)
        contact.*kFields[field] = text(position, Field(field));
    contact.groupId = groupId(position);
    return contact;
}

size_t ContactStore::bytesUsed() const
{
    return size_t(m_text.capacity()) + m_records.capacity() * sizeof(Record);
}
