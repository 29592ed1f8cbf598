// The news library's pure parts, compiled in: the line parser, the list's merge
// and the show decision.
#include "news/NewsLineParser.h"
#include "news/NewsList.h"
#include "news/NewsStore.h"

#include <QDateTime>
#include <QtTest>

namespace {

// The fetch time the parser is given.
constexpr qint64 kNow = 1'800'000'000;

// Start of that day in the local time zone, in seconds. The parser's dates are compared with it
// for equality, so the parser has to take a date as local midnight too, not as UTC.
qint64 day(int year, int month, int dayOfMonth)
{
    return QDate(year, month, dayOfMonth).startOfDay().toSecsSinceEpoch();
}

// Goes through merge() itself, so the list's own order and limit of six apply: seven or more
// different indices would lose the lowest ones. The text "stara" and the January date mark these
// items as the older ones for merge() below.
NewsList listOf(const QList<int> &indices)
{
    NewsList list;
    for (int index : indices)
        list.merge({index, day(2026, 1, 1), QStringLiteral("stara %1").arg(index)});
    return list;
}

// Keeps the order of items(), so comparing the result checks the sorting as well as the content.
QList<int> indicesOf(const NewsList &list)
{
    QList<int> indices;
    for (const NewsItem &item : list.items())
        indices.append(item.index);
    return indices;
}

} // namespace

// Qt Test calls each slot ending in _data first, then runs its partner once per row. QFETCH finds
// a column by its name, so the names and types there must match those given to addColumn.
class tst_NewsParser : public QObject
{
    Q_OBJECT

private slots:
    void parseLine_data();
    void parseLine();
    void readIndex_data();
    void readIndex();
    void splitLines_data();
    void splitLines();
    void merge_data();
    void merge();
    void decideShow_data();
    void decideShow();
};

// A line is index&date&text. Each field fails on its own: an unreadable index becomes 0, an
// unreadable date becomes kNow, and a missing text stays empty while the other fields are still
// used.
void tst_NewsParser::parseLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("index");
    QTest::addColumn<qint64>("date");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << QByteArray("12&2026.12.01&Nowa wersja") << 12 << day(2026, 12, 1) << "Nowa wersja";
    QTest::newRow("no separator") << QByteArray("abc") << 0 << kNow << "";
    QTest::newRow("index only") << QByteArray("5") << 5 << kNow << "";
    QTest::newRow("index and separator") << QByteArray("5&") << 5 << kNow << "";
    QTest::newRow("date not numbers") << QByteArray("5&xx&t") << 5 << kNow << "t";
    // Three readable numbers are not enough, they must also form a calendar day. Month 13 is not
    // carried over into the next year, and 30 February in the next row does not become 2 March.
    QTest::newRow("month 13") << QByteArray("5&2026.13.45&t") << 5 << kNow << "t";
    QTest::newRow("30 February") << QByteArray("5&2026.2.30&t") << 5 << kNow << "t";
    QTest::newRow("29 February of a leap year") << QByteArray("5&2028.2.29&t") << 5 << day(2028, 2, 29) << "t";
    QTest::newRow("year 0") << QByteArray("5&0.1.1&t") << 5 << kNow << "t";
    // QDate accepts the year 10000, so refusing it takes a limit in the parser itself; a QDate
    // validity check would let this row through.
    QTest::newRow("year 10000") << QByteArray("5&10000.1.1&t") << 5 << kNow << "t";
    QTest::newRow("day beyond 32 bits") << QByteArray("5&2026.1.99999999999&t") << 5 << kNow << "t";
    QTest::newRow("two numbers") << QByteArray("5&2026.1&t") << 5 << kNow << "t";
    QTest::newRow("other separators") << QByteArray("5&2026-1-1&t") << 5 << kNow << "t";
    // Blanks and tabs are skipped in front of each number, but the dot must follow the number
    // before it directly, as the next row shows.
    QTest::newRow("blanks before numbers") << QByteArray("5& 2026. 1.\t2&t") << 5 << day(2026, 1, 2) << "t";
    QTest::newRow("blank before a dot") << QByteArray("5&2026 .1.2&t") << 5 << kNow << "t";
    // Reading stops after the digits of the day, and the rest of the field up to the separator is
    // ignored.
    QTest::newRow("junk after the day") << QByteArray("5&2026.1.2xyz&t") << 5 << day(2026, 1, 2) << "t";
    QTest::newRow("separators only") << QByteArray("&&&") << 0 << kNow << "";
    // A negative index is a real index here and is not replaced by 0.
    QTest::newRow("negative index") << QByteArray("-3&2026.1.1&t") << -3 << day(2026, 1, 1) << "t";
    // The text ends at the third separator, so "&b&c" is dropped and not joined to "a".
    QTest::newRow("text up to the next separator") << QByteArray("9&2026.1.1&a&b&c") << 9 << day(2026, 1, 1) << "a";
    QTest::newRow("empty text") << QByteArray("9&2026.1.1&") << 9 << day(2026, 1, 1) << "";
    QTest::newRow("UTF-8") << QByteArray("9&2026.1.1&Zażółć gęślą jaźń") << 9 << day(2026, 1, 1)
                           << QStringLiteral("Zażółć gęślą jaźń");
    // These bytes are not valid UTF-8, so the text is decoded as code page 1250, where bf f3 b3 e6
    // are the letters ż ó ł ć.
    QTest::newRow("code page 1250") << QByteArray("9&2026.1.1&Za\xbf\xf3\xb3\xe6") << 9 << day(2026, 1, 1)
                                    << QStringLiteral("Zażółć");
    // The byte c5 opens a two-byte UTF-8 character whose second byte is missing. That makes the
    // whole text invalid UTF-8, and code page 1250 reads c5 as Ĺ.
    QTest::newRow("UTF-8 cut in a character")
        << QByteArray("9&2026.1.1&Nowo\xc5") << 9 << day(2026, 1, 1) << QStringLiteral("NowoĹ");
}

void tst_NewsParser::parseLine()
{
    QFETCH(QByteArray, line);
    QFETCH(int, index);
    QFETCH(qint64, date);
    QFETCH(QString, text);

    const NewsItem item = NewsLineParser(kNow).parseLine(line);
    QCOMPARE(item.index, index);
    QCOMPARE(item.date, date);
    QCOMPARE(item.text, text);
}

void tst_NewsParser::readIndex_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("index");

    QTest::newRow("digits") << QByteArray("42") << 42;
    QTest::newRow("sign") << QByteArray("+42") << 42;
    QTest::newRow("blanks first") << QByteArray(" \t42") << 42;
    QTest::newRow("junk after") << QByteArray("42abc") << 42;
    QTest::newRow("junk first") << QByteArray("x42") << 0;
    QTest::newRow("sign alone") << QByteArray("-") << 0;
    QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
    // The LL suffix spells out a 64-bit literal, because the minus sign is applied after
    // 2147483648 has been read, and that number does not fit an int.
    QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483648LL);
    // A value out of range gives 0, the same as no number at all; it is neither clamped to the
    // limit nor wrapped round.
    QTest::newRow("one past the largest") << QByteArray("2147483648") << 0;
    QTest::newRow("one past the smallest") << QByteArray("-2147483649") << 0;
    QTest::newRow("very long") << QByteArray(5000, '9') << 0;
    // Length alone is no overflow: 5000 zeros add nothing to the value, so the last digit still
    // counts.
    QTest::newRow("leading zeros") << QByteArray(5000, '0') + "7" << 7;
}

void tst_NewsParser::readIndex()
{
    QFETCH(QByteArray, field);
    QFETCH(int, index);

    QCOMPARE(NewsLineParser::readIndex(field), index);
}

void tst_NewsParser::splitLines_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QList<QByteArray>>("lines");

    QTest::newRow("LF") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("no final line end") << QByteArray("a\nb") << QList<QByteArray>{"a", "b"};
    QTest::newRow("blank lines") << QByteArray("\n\na\n\r\n\nb\n\n") << QList<QByteArray>{"a", "b"};
    // The CR directly before the LF belongs to the line end; the one before that stays as part of
    // the line.
    QTest::newRow("one CR only is dropped") << QByteArray("a\r\r\n") << QList<QByteArray>{"a\r"};
    QTest::newRow("CR inside") << QByteArray("a\rb\n") << QList<QByteArray>{"a\rb"};
    // The length is passed because the constructor would otherwise stop at the NUL. The NUL cuts
    // the line to "ab", "cd" is skipped up to the LF, and reading goes on with "ef".
    QTest::newRow("NUL ends a line") << QByteArray("ab\0cd\nef", 8) << QList<QByteArray>{"ab", "ef"};
    // With the NUL in front the line is empty, and it is dropped like a blank line.
    QTest::newRow("NUL first") << QByteArray("\0cd\nef", 6) << QList<QByteArray>{"ef"};
    QTest::newRow("nothing") << QByteArray() << QList<QByteArray>{};
}

void tst_NewsParser::splitLines()
{
    QFETCH(QByteArray, block);
    QFETCH(QList<QByteArray>, lines);

    QList<QByteArray> split;
    for (QByteArrayView line : NewsLineParser::splitLines(block))
        split.append(line.toByteArray());
    QCOMPARE(split, lines);
    // parseBlock gives one item per line, even for lines such as "a" and "b" that both parse to
    // index 0, so it neither filters nor merges.
    QCOMPARE(NewsLineParser(kNow).parseBlock(block).size(), lines.size());
}

void tst_NewsParser::merge_data()
{
    QTest::addColumn<QList<int>>("kept");
    QTest::addColumn<QList<int>>("merged");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("into nothing") << QList<int>{} << QList<int>{3, 1, 2} << QList<int>{1, 2, 3};
    // The list holds six items at most and keeps the highest indices, so 1 and 2 go. The next row
    // gets the same result from the reverse order.
    QTest::newRow("eight") << QList<int>{} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{3, 4, 5, 6, 7, 8};
    QTest::newRow("eight backwards") << QList<int>{} << QList<int>{8, 7, 6, 5, 4, 3, 2, 1}
                                     << QList<int>{3, 4, 5, 6, 7, 8};
    // The list is full and 1 is below its lowest index, so the new item itself is discarded. In
    // the next row 11 pushes out 5.
    QTest::newRow("below six kept") << QList<int>{5, 6, 7, 8, 9, 10} << QList<int>{1} << QList<int>{5, 6, 7, 8, 9, 10};
    QTest::newRow("above six kept") << QList<int>{5, 6, 7, 8, 9, 10} << QList<int>{11}
                                    << QList<int>{6, 7, 8, 9, 10, 11};
    QTest::newRow("same index") << QList<int>{4} << QList<int>{4, 4} << QList<int>{4};
    // The smallest int is written as a difference because its digits alone overflow an int.
    // Indices this far apart would also break an ordering based on subtraction.
    QTest::newRow("negative and extreme") << QList<int>{0} << QList<int>{-2147483647 - 1, 2147483647, -1}
                                          << QList<int>{-2147483647 - 1, -1, 0, 2147483647};
}

void tst_NewsParser::merge()
{
    QFETCH(QList<int>, kept);
    QFETCH(QList<int>, merged);
    QFETCH(QList<int>, expected);

    NewsList list = listOf(kept);
    for (int index : merged)
        list.merge({index, day(2026, 12, 1), QStringLiteral("nowa %1").arg(index)});
    QCOMPARE(indicesOf(list), expected);
    for (const NewsItem &item : list.items()) {
        // An item merged under an index already kept must bring both its text and its date; items
        // not merged again keep the old ones.
        const bool replaced = merged.contains(item.index);
        QCOMPARE(item.text, (replaced ? QStringLiteral("nowa %1") : QStringLiteral("stara %1")).arg(item.index));
        QCOMPARE(item.date, replaced ? day(2026, 12, 1) : day(2026, 1, 1));
    }
}

// News is shown when an index is above the highest presented one, or on a first run with something
// kept. Never-show turns the answer to false but still moves the mark.
void tst_NewsParser::decideShow_data()
{
    QTest::addColumn<QList<int>>("kept");
    QTest::addColumn<int>("presented");
    QTest::addColumn<bool>("neverShow");
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<bool>("show");
    QTest::addColumn<int>("presentedAfter");

    QTest::newRow("nothing new") << QList<int>{1, 2} << 2 << false << false << false << 2;
    QTest::newRow("a new index") << QList<int>{1, 3} << 2 << false << false << true << 3;
    QTest::newRow("never-show marks it seen") << QList<int>{1, 3} << 2 << true << false << false << 3;
    QTest::newRow("first run shows the kept") << QList<int>{1} << 1 << false << true << true << 1;
    QTest::newRow("first run, nothing kept") << QList<int>{} << 0 << false << true << false << 0;
    QTest::newRow("negative only, first run") << QList<int>{-4} << 0 << false << true << true << 0;
    // The mark ends at 0, not at -4: the highest index is not counted below zero. It still lies
    // above -9, so the news is shown.
    QTest::newRow("negative only") << QList<int>{-4} << -9 << false << false << true << 0;
    QTest::newRow("empty") << QList<int>{} << 0 << false << false << false << 0;
    QTest::newRow("never-show on a first run") << QList<int>{1} << 0 << true << true << false << 1;
}

void tst_NewsParser::decideShow()
{
    QFETCH(QList<int>, kept);
    QFETCH(int, presented);
    QFETCH(bool, neverShow);
    QFETCH(bool, firstRun);
    QFETCH(bool, show);
    QFETCH(int, presentedAfter);

    NewsStore store;
    store.news() = listOf(kept);
    store.setHighestPresented(presented);
    store.setNeverShow(neverShow);
    store.setFirstRun(firstRun);
    // The call answers and also moves the mark and the first-run flag, so the getters below have
    // to come after it.
    QCOMPARE(store.decideShow(), show);
    QCOMPARE(store.highestPresented(), presentedAfter);
    // Never-show keeps the first run for later; any other decision ends it.
    QCOMPARE(store.firstRun(), firstRun && neverShow);
    // Asked again, nothing is new.
    QVERIFY(!store.decideShow());
}

QTEST_APPLESS_MAIN(tst_NewsParser)
#include "tst_newsparser.moc"
