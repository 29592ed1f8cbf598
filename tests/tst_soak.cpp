// The reconnection soak against the real client: ostrel-soak ends the client's
// connection once in each of its nine ways (close, reset, half-close; before,
// during and after the login) with a short keep-alive tick, and the client must
// be back within the tick and a margin every time, its descriptors and memory
// flat after the warm-up.

#include "support/FirebirdFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kCycles = 9;
constexpr int kTickMs = 400;
constexpr int kWarmUpCycles = 3;
// The next tick after the client noticed the end, half a tick and a second.
constexpr int kLimitMs = kTickMs + kTickMs / 2 + 1000;

struct Row
{
    QString way;
    int reconnectMs = -1;
    int descriptors = -1;
    qint64 rssKb = -1;
};

QStringList everyWay()
{
    QStringList ways;
    for (const char *ending : {"close", "reset", "half-close"})
        for (const char *phase : {"before-login", "during-login", "after-login"})
            ways << QStringLiteral("%1/%2").arg(QLatin1String(ending), QLatin1String(phase));
    return ways;
}

// "    4  reset/before-login   1203    31   84512   14  note": cycle, way, ms, fds, rss.
QMap<int, Row> parseRows(const QString &output)
{
    static const QRegularExpression row(
        QStringLiteral(R"(^\s*(\d+)\s+([a-z-]+/[a-z-]+)\s+(\d+|none)\s+(-?\d+)\s+(-?\d+)\s+-?\d+)"),
        QRegularExpression::MultilineOption);
    QMap<int, Row> rows;
    for (auto it = row.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString ms = m.captured(3);
        rows.insert(m.captured(1).toInt(), {m.captured(2), ms == QLatin1String("none") ? -1 : ms.toInt(),
                                            m.captured(4).toInt(), m.captured(5).toLongLong()});
    }
    return rows;
}

QHash<QString, QString> parseSummary(const QString &output)
{
    QHash<QString, QString> values;
    static const QRegularExpression summary(QStringLiteral("^summary: (.*)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = summary.match(output);
    for (const QString &pair : m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        values.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return values;
}

} // namespace

class tst_Soak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyWayOfEndingIsFollowedByAPromptReconnection();

private:
    QTemporaryDir m_dir;
    QString m_database;
};

void tst_Soak::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_database = m_dir.filePath(QStringLiteral("soak.fdb"));
    const QString failure = FirebirdFixture::createDatabase(m_database);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void tst_Soak::everyWayOfEndingIsFollowedByAPromptReconnection()
{
    QProcess soak;
    soak.setProcessChannelMode(QProcess::MergedChannels);
    soak.start(QStringLiteral(OSTREL_SOAK_BINARY),
               {QStringLiteral("--cycles"), QString::number(kCycles), QStringLiteral("--tick"),
                QString::number(kTickMs), QStringLiteral("--client"), QStringLiteral(OSTREL_BINARY),
                QStringLiteral("--database"), m_database, QStringLiteral("--stop-timeout"), QStringLiteral("5000")});
    QVERIFY(soak.waitForStarted());
    const bool ended = soak.waitForFinished(120000);
    const QString output = QString::fromLocal8Bit(soak.readAll());
    qInfo().noquote() << output;
    if (!ended) {
        soak.terminate();
        soak.waitForFinished(20000);
    }
    QVERIFY2(ended, "ostrel-soak did not finish within 120 s");
    QCOMPARE(soak.exitStatus(), QProcess::NormalExit);

    // Every way once, each reconnection within the limit.
    const QMap<int, Row> rows = parseRows(output);
    QCOMPARE(rows.size(), kCycles);
    QStringList waysSeen;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        waysSeen << it->way;
        QVERIFY2(it->reconnectMs >= 0 && it->reconnectMs <= kLimitMs,
                 qPrintable(QStringLiteral("cycle %1 (%2): reconnection after %3 ms, limit %4 ms")
                                .arg(it.key())
                                .arg(it->way)
                                .arg(it->reconnectMs)
                                .arg(kLimitMs)));
    }
    waysSeen.sort();
    QStringList expected = everyWay();
    expected.sort();
    QCOMPARE(waysSeen, expected);

    // Every cycle sampled the client; after the warm-up its memory stays within
    // 10% of the post-warm-up level (at most 10 MiB). Descriptors are judged by
    // the tool, which tells apart the event-loop descriptors of threads that come
    // and go from sockets and files.
    const Row baseline = rows.value(kWarmUpCycles);
    QVERIFY(baseline.descriptors > 0 && baseline.rssKb > 0);
    const qint64 rssBound = baseline.rssKb + qMin<qint64>(10 * 1024, baseline.rssKb / 10);
    for (int cycle = 1; cycle <= kCycles; ++cycle)
        QVERIFY2(rows.value(cycle).descriptors > 0 && rows.value(cycle).rssKb > 0, qPrintable(QString::number(cycle)));
    for (int cycle = kWarmUpCycles + 1; cycle <= kCycles; ++cycle) {
        QVERIFY2(rows.value(cycle).rssKb <= rssBound, qPrintable(QStringLiteral("cycle %1: %2 kB resident, bound %3 kB")
                                                                     .arg(cycle)
                                                                     .arg(rows.value(cycle).rssKb)
                                                                     .arg(rssBound)));
    }

    // The tool's verdict, which also covers the descriptors.
    const QHash<QString, QString> summary = parseSummary(output);
    QCOMPARE(summary.value(QStringLiteral("cycles")), QString::number(kCycles));
    QCOMPARE(summary.value(QStringLiteral("completed")), QString::number(kCycles));
    QCOMPARE(summary.value(QStringLiteral("limit_ms")), QString::number(kLimitMs));
    QCOMPARE(summary.value(QStringLiteral("fds_baseline")), QString::number(baseline.descriptors));
    QCOMPARE(summary.value(QStringLiteral("rss_bound_kb")), QString::number(rssBound));
    QCOMPARE(summary.value(QStringLiteral("failures")), QStringLiteral("0"));
    QCOMPARE(summary.value(QStringLiteral("result")), QStringLiteral("PASS"));
    QCOMPARE(soak.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_Soak)
#include "tst_soak.moc"
