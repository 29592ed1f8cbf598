/*
 * Keeps the list sorted, unique and short by placing each item with a binary search.
 */
#include "NewsList.h"

#include <algorithm>

void NewsList::merge(const NewsItem &item)
{
    const auto at = std::lower_bound(m_items.begin(), m_items.end(), item.index,
                                     [](const NewsItem &kept, qint32 index) { return kept.index < index; });
    if (at != m_items.end() && at->index == item.index)
        *at = item;
    else
        m_items.insert(at, item);
    // With 1 to 6 kept, adding 7 drops 1, while adding 0 drops that new item itself.
    while (m_items.size() > kMaxItems)
        m_items.removeFirst();
}

void NewsList::mergeAll(const QList<NewsItem> &items)
{
    for (const NewsItem &item : items)
        merge(item);
}

qint32 NewsList::highestIndex() const
{
    if (m_items.isEmpty())
        return 0;
    return std::max<qint32>(0, m_items.last().index);
}
