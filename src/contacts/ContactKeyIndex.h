#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <functional>
#include <vector>

// Finds the first position holding a key (a telephone number, an id) among a
// base's contacts without keeping a copy of the keys: an open-addressing table
// of a key's hash and a position, and a candidate is confirmed against the
// contact itself, so a hash shared by two keys costs a comparison, never a
// wrong answer.
class ContactKeyIndex
{
public:
    // Whether the contact at a position holds the key.
    using Holds = std::function<bool(int position, QByteArrayView key)>;

    void clear();
    // Room for this many entries without growing.
    void reserve(size_t entries);
    void add(QByteArrayView key, int position);
    // The lowest position holding the key, or -1.
    int first(QByteArrayView key, const Holds &holds) const;
    size_t bytesUsed() const { return m_slots.capacity() * sizeof(Slot); }

private:
    struct Slot
    {
        quint32 hash = 0;
        qint32 position = -1; // -1: empty
    };
    static quint32 hashOf(QByteArrayView key);
    void place(Slot slot);
    void grow(size_t entries);

    std::vector<Slot> m_slots; // a power of two in size, at most half full
    size_t m_count = 0;
};
