// The news server's answer: any bytes split into lines, each parsed and merged
// into a list in memory (no settings), as the news library does with the first
// 15,000 bytes it reads. Checks the lines, the items and the list's rules.

#include "FuzzSupport.h"

#include "news/NewsLineParser.h"
#include "news/NewsList.h"
#include "news/NewsStore.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <map>

namespace {

// The fetch time the parser is given: no local midnight under TZ=UTC.
constexpr qint64 kNow = 1'800'000'123;
constexpr qint64 kSecondsPerDay = 86400;

void checkLines(QByteArrayView block, const QList<QByteArrayView> &lines)
{
    qsizetype bytes = 0;
    for (QByteArrayView line : lines) {
        FUZZ_CHECK(!line.isEmpty());
        FUZZ_CHECK(!line.contains('\n') && !line.contains('\0'));
        // Each line is a piece of the block.
        FUZZ_CHECK(line.data() >= block.data() && line.data() + line.size() <= block.data() + block.size());
        bytes += line.size();
    }
    FUZZ_CHECK(bytes <= block.size());
}

void checkItem(const NewsItem &item, QByteArrayView line)
{
    // The text lies between the second and the third separator.
    FUZZ_CHECK(!item.text.contains(u'&'));
    FUZZ_CHECK(item.text.size() <= line.size());
    if (item.date == kNow)
        return;
    // Otherwise a day's start in the years 1 to 9999 (local time is UTC here).
    FUZZ_CHECK(item.date % kSecondsPerDay == 0);
    const QDate day = QDateTime::fromSecsSinceEpoch(item.date, Qt::UTC).date();
    FUZZ_CHECK(day.isValid() && day.year() >= 1 && day.year() <= 9999);
}

// The list holds the six highest indices merged, ascending, each with the item
// merged last under its index.
void checkList(const NewsList &list, const std::map<qint32, NewsItem> &latest)
{
    const QList<NewsItem> &items = list.items();
    FUZZ_CHECK(items.size() == qsizetype(std::min<size_t>(latest.size(), NewsList::kMaxItems)));
    auto expected = latest.rbegin();
    for (auto item = items.rbegin(); item != items.rend(); ++item, ++expected)
        FUZZ_CHECK(*item == expected->second);
    const qint32 highest = latest.empty() ? 0 : std::max<qint32>(0, latest.rbegin()->first);
    FUZZ_CHECK(list.highestIndex() == highest);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy of exactly the input's size: a read past it is a finding.
    const QByteArray block(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArrayView> lines = NewsLineParser::splitLines(block);
    checkLines(block, lines);

    const NewsLineParser parser(kNow);
    const QList<NewsItem> items = parser.parseBlock(block);
    FUZZ_CHECK(items.size() == lines.size());
    NewsList list;
    std::map<qint32, NewsItem> latest;
    for (qsizetype i = 0; i < items.size(); ++i) {
        checkItem(items[i], lines[i]);
        list.merge(items[i]);
        latest[items[i].index] = items[i];
    }
    checkList(list, latest);

    // Shown once, then nothing is new.
    NewsStore store;
    store.news() = list;
    const bool shown = store.decideShow();
    FUZZ_CHECK(shown == (list.highestIndex() > 0));
    FUZZ_CHECK(!store.decideShow());
    return 0;
}
