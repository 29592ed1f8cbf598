/*
 * Maps key hashes to contact positions in a table probed slot by slot. add stores only hash and
 * position; first walks the same probe path and asks the caller's callback to confirm a candidate.
 * The table grows before it is more than half full, and the empty slots this leaves are what end
 * each probe.
 */
#include "ContactKeyIndex.h"

#include <QHashFunctions>

#include <bit>

quint32 ContactKeyIndex::hashOf(QByteArrayView key)
{
    const size_t hash = qHash(key, 0);
    return quint32(hash ^ (quint64(hash) >> 32));
}

void ContactKeyIndex::clear()
{
    m_slots = {};
    m_count = 0;
}

void ContactKeyIndex::reserve(size_t entries)
{
    if (2 * entries > m_slots.size())
        grow(entries);
}

void ContactKeyIndex::grow(size_t entries)
{
    std::vector<Slot> old = std::move(m_slots);
    // The size must be a power of two, because probing wraps with size - 1 as a bit mask. Entries
    // are placed anew, since their home slots depend on that mask.
    m_slots.assign(std::bit_ceil(std::max<size_t>(2 * entries, 16)), Slot());
    for (const Slot &slot : old)
        if (slot.position >= 0)
            place(slot);
}

void ContactKeyIndex::place(Slot slot)
{
    const size_t mask = m_slots.size() - 1;
    size_t at = slot.hash & mask;
    while (m_slots[at].position >= 0)
        at = (at + 1) & mask;
    m_slots[at] = slot;
}

void ContactKeyIndex::add(QByteArrayView key, int position)
{
    // With 8 entries in 16 slots, a ninth needs 18, so grow(18) rounds 36 up to 64 slots.
    if (2 * (m_count + 1) > m_slots.size())
        grow(2 * (m_count + 1));
    place({hashOf(key), position});
    ++m_count;
}

int ContactKeyIndex::first(QByteArrayView key, const Holds &holds) const
{
    if (m_slots.empty())
        return -1;
    // Every entry of a key lies between its home slot and the next empty one;
    // they are in no particular order, so the lowest confirmed one wins.
    const quint32 hash = hashOf(key);
    const size_t mask = m_slots.size() - 1;
    int best = -1;
    for (size_t at = hash & mask; m_slots[at].position >= 0; at = (at + 1) & mask) {
        const Slot &slot = m_slots[at];
        // The cheap tests come first, so the callback runs only for an equal hash at a lower
        // position than the best so far.
        if (slot.hash == hash && (best < 0 || slot.position < best) && holds(slot.position, key))
            best = slot.position;
    }
    return best;
}
