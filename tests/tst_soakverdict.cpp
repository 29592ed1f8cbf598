// The soak's verdict on descriptors: a database read still attached when one
// sample is taken is not a growth; descriptors that stay are.

#include "SoakOptions.h"
#include "SoakVerdict.h"

#include <QtTest>

class tst_SoakVerdict : public QObject
{
    Q_OBJECT

private slots:
    void descriptors_data();
    void descriptors();
};

namespace {

// One cycle that reconnected at once and held `descriptors` files and sockets.
CycleRecord cycle(int number, int descriptors)
{
    CycleRecord record;
    record.cycle = number;
    record.way = SoakWay::ofCycle(number - 1);
    record.reconnectMs = 400;
    record.sample.descriptors = descriptors;
    record.sample.rssKb = 60000;
    record.sample.threads = 12;
    for (int i = 0; i < descriptors; ++i)
        record.sample.targets << QStringLiteral("/tmp/file%1").arg(i);
    return record;
}

} // namespace

void tst_SoakVerdict::descriptors_data()
{
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<int>("failures");
    // Three warm-up cycles; the third sets the level.
    QTest::newRow("flat") << QList<int>{45, 50, 50, 50, 50, 50, 50, 50, 50} << 0;
    QTest::newRow("one attachment caught now and then") << QList<int>{45, 50, 50, 50, 50, 54, 50, 50, 54} << 0;
    QTest::newRow("two in a row caught") << QList<int>{45, 50, 50, 54, 54, 50, 54, 54, 50} << 0;
    QTest::newRow("one more every cycle") << QList<int>{45, 50, 50, 51, 52, 53, 54, 55, 56} << 4;
    QTest::newRow("one more every third cycle") << QList<int>{45, 50, 50, 50, 50, 51, 51, 51, 52} << 2;
    QTest::newRow("stays higher") << QList<int>{45, 50, 50, 54, 54, 54, 54, 54, 54} << 4;
}

void tst_SoakVerdict::descriptors()
{
    QFETCH(QList<int>, held);
    QFETCH(int, failures);
    SoakOptions options;
    options.cycles = int(held.size());
    options.tickMs = 400;
    QList<CycleRecord> records;
    for (int i = 0; i < held.size(); ++i)
        records << cycle(i + 1, held.at(i));
    const SoakVerdict verdict(options, records);
    QCOMPARE(verdict.failures().size(), failures);
    QCOMPARE(verdict.passed(), failures == 0);
}

QTEST_GUILESS_MAIN(tst_SoakVerdict)
#include "tst_soakverdict.moc"
