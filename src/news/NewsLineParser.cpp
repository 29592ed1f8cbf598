/*
 * Turns the bytes of the server's answer into news items without ever rejecting a line.
 * parseBlock() cuts the block into lines and parseLine() cuts each line at its separators, filling
 * the item from left to right and stopping at the first part that is absent. Until the text is
 * decoded the pieces are views into the caller's block, so that block must stay alive and
 * unchanged during the parse. Numbers go through scanInt(), which moves a shared position forward
 * so that a date can be read piece by piece.
 */
#include "NewsLineParser.h"

#include "NewsText.h"

#include <QDate>
#include <QDateTime>

#include <limits>

namespace {

constexpr char kSeparator = '&';

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One "%d" at `pos`: false when no digit follows the blanks and the sign, or
// the number leaves the range of int; `pos` ends after the digits read.
bool scanInt(QByteArrayView text, qsizetype &pos, int &value)
{
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    const qsizetype firstDigit = pos;
    qint64 magnitude = 0;
    bool fits = true;
    // The magnitude of the lowest int, 2147483648, is one more than the highest int. It is
    // therefore let through the loop and refused afterwards unless the sign is negative.
    constexpr qint64 kLimit = qint64(std::numeric_limits<int>::max()) + 1;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        // Further digits are still consumed, so a long number is one field.
        if (fits)
            magnitude = magnitude * 10 + (text[pos] - '0');
        // Checked after each digit: the value stays near 2^31 before the next multiplication, so
        // the 64-bit sum cannot overflow.
        fits = fits && magnitude <= kLimit;
    }
    if (pos == firstDigit || !fits || (!negative && magnitude == kLimit))
        return false;
    value = int(negative ? -magnitude : magnitude);
    return true;
}

bool expect(QByteArrayView text, qsizetype &pos, char c)
{
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

QByteArrayView fieldUpTo(QByteArrayView text)
{
    const qsizetype end = text.indexOf(kSeparator);
    return end < 0 ? text : text.first(end);
}

} // namespace

NewsLineParser::NewsLineParser(qint64 now)
    : m_now(now)
{
}

QList<QByteArrayView> NewsLineParser::splitLines(QByteArrayView block)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < block.size()) {
        qsizetype end = block.indexOf('\n', start);
        if (end < 0)
            end = block.size();
        QByteArrayView line = block.sliced(start, end - start);
        // Goes one past the end after a last line without LF, which ends the loop.
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype nul = line.indexOf('\0');
        if (nul >= 0)
            line.truncate(nul);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

QList<NewsItem> NewsLineParser::parseBlock(QByteArrayView block) const
{
    QList<NewsItem> items;
    const QList<QByteArrayView> lines = splitLines(block);
    items.reserve(lines.size());
    // Lines with the same index all become items here; merging them later lets the last one win.
    for (QByteArrayView line : lines)
        items.append(parseLine(line));
    return items;
}

NewsItem NewsLineParser::parseLine(QByteArrayView line) const
{
    NewsItem item;
    item.date = m_now;
    const QByteArrayView indexField = fieldUpTo(line);
    item.index = readIndex(indexField);
    // fieldUpTo() returns the whole text when it finds no separator, so equal sizes mean that no
    // further field follows. For "7&" the sizes are 1 and 2, and the date is then read from an
    // empty field.
    if (indexField.size() == line.size())
        return item;
    const QByteArrayView afterIndex = line.sliced(indexField.size() + 1);
    const QByteArrayView dateField = fieldUpTo(afterIndex);
    if (const std::optional<qint64> date = readDate(dateField))
        item.date = *date;
    if (dateField.size() == afterIndex.size())
        return item;
    // The text ends at the next separator too: "7&2024.03.05&Fish & chips" gives "Fish " to
    // decode.
    item.text = NewsText::decode(fieldUpTo(afterIndex.sliced(dateField.size() + 1)));
    return item;
}

qint32 NewsLineParser::readIndex(QByteArrayView field)
{
    qsizetype pos = 0;
    int value = 0;
    return scanInt(field, pos, value) ? value : 0;
}

std::optional<qint64> NewsLineParser::readDate(QByteArrayView field)
{
    qsizetype pos = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    // Blanks may precede a number but not a dot: "2024. 3.5" reads, "2024 .3.5" does not.
    if (!scanInt(field, pos, year) || !expect(field, pos, '.') || !scanInt(field, pos, month) ||
        !expect(field, pos, '.') || !scanInt(field, pos, day))
        return std::nullopt;
    if (year < 1 || year > 9999)
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    // Where a clock change skips midnight, this is the day's first existing moment.
    const QDateTime midnight = date.startOfDay(Qt::LocalTime);
    if (!midnight.isValid())
        return std::nullopt;
    return midnight.toSecsSinceEpoch();
}
