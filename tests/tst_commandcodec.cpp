// The field codec of the newer commands: the documented cases as a table, the
// two readings the codec decides, and join then split as a round trip over
// random field lists.
#include "link/CommandParserGenerator.h"

#include <QRandomGenerator>
#include <QtTest>

using Codec = CommandParserGenerator;
using Fields = QList<QByteArray>;

// Exercises CommandParserGenerator's split() and join() on raw bytes, first each alone with a
// table of cases and then together on random field lists. The _data slots fill the tables, and
// split() and join() run once per row. In the split table the terminated column chooses between
// the codec's own terminator and an empty view, which means that the text has none. roundTrip()
// relies on both functions agreeing on escape, separator and terminator, so a change to one side
// alone shows up there.
class TestCommandCodec : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void join_data();
    void join();
    void roundTrip();
};

void TestCommandCodec::split_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("terminated");
    QTest::addColumn<Fields>("fields");
    QTest::newRow("voice mail delete") << QByteArray("!VM&DEL&101&7\r\n") << true << Fields{"!VM", "DEL", "101", "7"};
    QTest::newRow("GSM list end") << QByteArray("!GSM&FIN\r\n") << true << Fields{"!GSM", "FIN"};
    QTest::newRow("escaped separator") << QByteArray("!SMS&a\\&b\r\n") << true << Fields{"!SMS", "a&b"};
    QTest::newRow("two escapes give one") << QByteArray("x&a\\\\b\r\n") << true << Fields{"x", "a\\b"};
    // The bytes are a, two escapes, then the separator. The first escape uses up the second, so
    // the separator is not escaped and still splits.
    QTest::newRow("escape before the separator's escape")
        << QByteArray("x&a\\\\&b\r\n") << true << Fields{"x", "a\\", "b"};
    // When a terminator is expected but absent, even the complete fields before the end are
    // withheld; the same kind of text splits normally in the rows without terminator.
    QTest::newRow("no terminator: no fields") << QByteArray("!VM&CLR") << true << Fields{};
    QTest::newRow("empty field between separators") << QByteArray("a&&b\r\n") << true << Fields{"a", "", "b"};
    QTest::newRow("after the terminator: ignored") << QByteArray("a&b\r\nc&d\r\n") << true << Fields{"a", "b"};
    // The escape covers only the CR, which is enough to stop this CR LF from ending the command;
    // the LF then passes as ordinary data.
    QTest::newRow("escaped CR LF stays in the field") << QByteArray("a&x\\\r\ny\r\n") << true << Fields{"a", "x\r\ny"};
    QTest::newRow("only an escaped terminator") << QByteArray("a&x\\\r\n") << true << Fields{};
    QTest::newRow("escape before another character: that character")
        << QByteArray("a&\\q\r\n") << true << Fields{"a", "q"};
    QTest::newRow("without terminator") << QByteArray("a&b") << false << Fields{"a", "b"};
    QTest::newRow("without terminator, trailing separator") << QByteArray("a&b&") << false << Fields{"a", "b", ""};
    // An escape with nothing after it has no character to protect and is kept as data.
    QTest::newRow("without terminator, lone escape at the end") << QByteArray("a&b\\") << false << Fields{"a", "b\\"};
    QTest::newRow("empty text") << QByteArray() << false << Fields{};
    QTest::newRow("code page 1250 bytes")
        << QByteArray("!SMS&Za\xBF\xF3\xB3\xE6\r\n") << true << Fields{"!SMS", "Za\xBF\xF3\xB3\xE6"};
}

void TestCommandCodec::split()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, terminated);
    QFETCH(Fields, fields);
    QCOMPARE(Codec::split(text, '\\', '&', terminated ? Codec::kTerminator : QByteArrayView()), fields);
}

void TestCommandCodec::join_data()
{
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("plain") << Fields{"!VB", "STATE_GET", "101"} << QByteArray("!VB&STATE_GET&101\r\n");
    QTest::newRow("last field with a separator")
        << Fields{"!SMS", "SEND", "1", "a&b"} << QByteArray("!SMS&SEND&1&a\\&b\r\n");
    QTest::newRow("escape doubled") << Fields{"x", "a\\b"} << QByteArray("x&a\\\\b\r\n");
    // Only the CR gets an escape. That is sufficient, because the terminator is recognised by an
    // unescaped CR followed by LF.
    QTest::newRow("CR escaped") << Fields{"x", "a\r\nb"} << QByteArray("x&a\\\r\nb\r\n");
    QTest::newRow("no fields") << Fields{} << QByteArray("\r\n");
    QTest::newRow("empty last field") << Fields{"a", ""} << QByteArray("a&\r\n");
}

void TestCommandCodec::join()
{
    QFETCH(Fields, fields);
    QFETCH(QByteArray, text);
    QCOMPARE(Codec::join(fields), text);
}

// Any list of at least one field comes back from join then split, with and
// without a terminator.
void TestCommandCodec::roundTrip()
{
    QRandomGenerator random(20261214);
    // Four of the twelve bytes are the separator, the escape, CR and LF, so random fields often
    // contain sequences that need escaping.
    const QByteArray alphabet("&\\\r\nab0 \xB9\xEA\x9C\xBF");
    for (int round = 0; round < 20000; ++round) {
        Fields fields;
        // bounded(8) yields 0 to 7, so there are 1 to 8 fields; the length below runs from 0 to 6,
        // which brings in empty fields.
        const int count = 1 + int(random.bounded(8));
        for (int f = 0; f < count; ++f) {
            QByteArray field;
            const int length = int(random.bounded(7));
            for (int c = 0; c < length; ++c)
                field.append(alphabet[qsizetype(random.bounded(int(alphabet.size())))]);
            fields.append(field);
        }
        const QByteArray terminated = Codec::join(fields);
        QCOMPARE(Codec::split(terminated), fields);
        const QByteArray bare = Codec::join(fields, '\\', '&', QByteArrayView());
        // A single empty field joins to nothing, which reads back as no field.
        if (!bare.isEmpty())
            QCOMPARE(Codec::split(bare, '\\', '&', QByteArrayView()), fields);
    }
}

QTEST_GUILESS_MAIN(TestCommandCodec)
#include "tst_commandcodec.moc"
