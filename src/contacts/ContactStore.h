#pragma once

#include "db/S_CONTACT.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

// The contacts of a base kept compact: the text of every contact in one UTF-8
// buffer and, per contact, a small record of where its fields end. A field is
// decoded only when it is shown or compared, so a base of 100,000 contacts
// takes a few dozen bytes beyond its text per contact instead of fourteen
// separately allocated strings.
class ContactStore
{
public:
    enum Field {
        Id,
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
        FieldCount
    };
    // A longer field is cut at a character boundary; the database's columns are
    // far shorter, and the cut keeps a record's offsets within 16 bits.
    static constexpr int kFieldLimit = 4000;

    int size() const { return int(m_records.size()); }
    void clear();
    // Room for this many more contacts of about this many bytes of text each.
    void reserve(int contacts, int bytesEach);
    // Gives back what the buffers hold beyond their contents (after a bulk load).
    void squeeze();

    void append(const S_CONTACT &contact);
    // The contact at position takes new contents; its old text stays unused
    // until the buffer is compacted.
    void replace(int position, const S_CONTACT &contact);
    // Keeps only the contacts at these positions, in this order.
    void reorder(const std::vector<int> &positions);

    S_CONTACT contact(int position) const;
    qint32 groupId(int position) const { return m_records[size_t(position)].groupId; }
    QString text(int position, Field field) const { return QString::fromUtf8(utf8(position, field)); }
    QByteArrayView utf8(int position, Field field) const;

    // Bytes held, for the memory a base takes.
    size_t bytesUsed() const;

private:
    struct Record
    {
        qint64 start = 0;
        qint32 groupId = 0;
        quint16 ends[FieldCount] = {}; // after start
    };
    Record encode(const S_CONTACT &contact);

    QByteArray m_text;
    std::vector<Record> m_records;
    qsizetype m_unused = 0; // bytes of replaced contacts
};
