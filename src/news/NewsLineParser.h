#pragma once

#include "NewsItem.h"

#include <QByteArrayView>
#include <QList>

#include <optional>

// The news server's answer: one piece of news a line, "index&year.month.day&text".
// Every field is read as far as it goes: a line that does not read fully still
// gives an item, with index 0, the current time as its date and an empty text
// for the parts it lacks. An entirely empty line gives nothing (the answer's
// last line end, or blank lines between the news, are not news).
class NewsLineParser
{
public:
    // `now`: the date of a line whose date does not read, in seconds since 1970.
    explicit NewsLineParser(qint64 now);

    // The block's lines: split at LF, one CR before the LF dropped, each line
    // ending at its first NUL (as C's string functions see it), empty ones left out.
    static QList<QByteArrayView> splitLines(QByteArrayView block);
    QList<NewsItem> parseBlock(QByteArrayView block) const;
    NewsItem parseLine(QByteArrayView line) const;

    // A decimal number read like scanf's "%d" (blanks, a sign, digits, anything
    // after them ignored); 0 when there is no digit or it does not fit 32 bits.
    static qint32 readIndex(QByteArrayView field);
    // "%d.%d.%d" as year, month and day, taken at 00:00 local time; nothing when
    // the three numbers do not read or name no day of the years 1 to 9999.
    static std::optional<qint64> readDate(QByteArrayView field);

private:
    qint64 m_now;
};
