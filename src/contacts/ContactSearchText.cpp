/*
 * Keeps the upper-cased UTF-8 text of a list's contacts in one buffer and searches it byte by
 * byte. The offsets hold one more entry than there are contacts, so a contact's text runs from its
 * own offset to the next one, and every edit has to leave buffer and offsets in step. A filter is
 * first put into the same form by searchedForm; matching then scans the whole buffer, while narrow
 * rechecks only the positions it is given.
 */
#include "ContactSearchText.h"

#include <QLocale>

#include <algorithm>
#include <string_view>

namespace {

std::string_view view(const QByteArray &bytes, qint64 from, qint64 to)
{
    return {bytes.constData() + from, size_t(to - from)};
}

} // namespace

void ContactSearchText::clear()
{
    m_text = QByteArray();
    // The single 0 is both the end of nothing and the start of the next contact; size() and
    // append() count on it being there.
    m_starts = {0};
}

void ContactSearchText::reserve(int contacts, int bytesEach)
{
    m_starts.reserve(m_starts.size() + size_t(std::max(contacts, 0)));
    m_text.reserve(m_text.size() + qsizetype(std::max(contacts, 0)) * std::max(bytesEach, 0));
}

void ContactSearchText::squeeze()
{
    m_text.squeeze();
    m_starts.shrink_to_fit();
}

QByteArray ContactSearchText::encoded(const QString &joinedFields)
{
    return QLocale().toUpper(joinedFields).toUtf8();
}

void ContactSearchText::append(const QString &joinedFields)
{
    m_text.append(encoded(joinedFields));
    m_starts.push_back(m_text.size());
}

void ContactSearchText::replace(int position, const QString &joinedFields)
{
    const QByteArray bytes = encoded(joinedFields);
    const qint64 start = m_starts[size_t(position)];
    // Negative when the text gets shorter: with starts {0, 10, 25}, 7 new bytes for contact 0 give
    // -3 and the starts become {0, 7, 22}. It is worked out while the old end is still in
    // m_starts.
    const qint64 shift = bytes.size() - (m_starts[size_t(position) + 1] - start);
    m_text.replace(start, m_starts[size_t(position) + 1] - start, bytes);
    for (size_t i = size_t(position) + 1; i < m_starts.size(); ++i)
        m_starts[i] += shift;
}

void ContactSearchText::reorder(const std::vector<int> &positions)
{
    // Built aside because the old buffer is read in any order while the new one grows; a contact
    // not named in positions is dropped.
    QByteArray text;
    std::vector<qint64> starts{0};
    starts.reserve(positions.size() + 1);
    qsizetype bytes = 0;
    for (int position : positions)
        bytes += m_starts[size_t(position) + 1] - m_starts[size_t(position)];
    text.reserve(bytes);
    for (int position : positions) {
        const qint64 start = m_starts[size_t(position)];
        text.append(m_text.constData() + start, m_starts[size_t(position) + 1] - start);
        starts.push_back(text.size());
    }
    m_text = std::move(text);
    m_starts = std::move(starts);
}

QByteArray ContactSearchText::searchedForm(const QString &filter)
{
    return QLocale().toUpper(filter).toUtf8();
}

bool ContactSearchText::holds(int position, QByteArrayView searched) const
{
    // Cutting out the contact's own range first keeps a match from running on into the next
    // contact.
    const std::string_view text = view(m_text, m_starts[size_t(position)], m_starts[size_t(position) + 1]);
    return text.find(std::string_view(searched.data(), size_t(searched.size()))) != std::string_view::npos;
}

std::vector<int> ContactSearchText::matching(QByteArrayView searched) const
{
    // One pass over the whole buffer: a match is credited to the contact it
    // starts in, and counts only when it also ends there.
    std::vector<int> positions;
    const std::string_view all = view(m_text, 0, m_text.size());
    const std::string_view wanted(searched.data(), size_t(searched.size()));
    size_t from = 0;
    size_t position = 0; // the contact holding from
    while (from < all.size()) {
        const size_t found = all.find(wanted, from);
        if (found == std::string_view::npos)
            break;
        // Matches come in order, so the contact is found walking on, not searching.
        while (size_t(m_starts[position + 1]) <= found)
            ++position;
        const size_t end = size_t(m_starts[position + 1]);
        // With starts {0, 4, 9} and two wanted bytes found at 3, the match would end at 5, past
        // the contact's end at 4, so it spans two contacts and is passed over.
        if (found + wanted.size() <= end) {
            positions.push_back(int(position));
            // Going on from the contact's end lists it once, however often the text occurs in it,
            // and keeps the positions ascending.
            from = end;
        } else {
            from = found + 1;
        }
    }
    return positions;
}

void ContactSearchText::narrow(std::vector<int> &positions, QByteArrayView searched) const
{
    // Only takes positions away: a contact missing from the list stays missing even if its text
    // holds the filter.
    std::erase_if(positions, [&](int position) { return !holds(position, searched); });
}

size_t ContactSearchText::bytesUsed() const
{
    return size_t(m_text.capacity()) + m_starts.capacity() * sizeof(qint64);
}
