#pragma once

#include <QString>
#include <QtGlobal>

// One piece of news as the server sends it and the store keeps it.
struct NewsItem
{
    qint32 index = 0;
    // The publication day at 00:00 local time, in seconds since 1970 (UTC).
    qint64 date = 0;
    QString text;

    friend bool operator==(const NewsItem &, const NewsItem &) = default;
};
