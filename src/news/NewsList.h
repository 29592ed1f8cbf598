#pragma once

#include "NewsItem.h"

#include <QList>

// The news the store keeps: ascending by index, one item per index, at most the
// six with the highest indices.
class NewsList
{
public:
    static constexpr int kMaxItems = 6;

    // An item with an index already kept replaces it; otherwise it joins the
    // list, and the lowest index goes while there are more than six.
    void merge(const NewsItem &item);
    void mergeAll(const QList<NewsItem> &items);
    void clear() { m_items.clear(); }

    const QList<NewsItem> &items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }
    qsizetype size() const { return m_items.size(); }
    // The highest index kept; 0 when there is none or every index is below 0.
    qint32 highestIndex() const;

private:
    QList<NewsItem> m_items;
};
