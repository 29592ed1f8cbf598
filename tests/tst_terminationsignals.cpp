// A termination signal reaches the program's event loop even after the embedded
// Firebird engine has started, which installs signal handlers of its own, and
// the engine stays usable for the program's last writes.

#include "db/SessionDB.h"
#include "foundation/TerminationSignals.h"
#include "support/FirebirdFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class tst_TerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalsArriveAfterTheDatabaseStarted_data();
    void signalsArriveAfterTheDatabaseStarted();
};

void tst_TerminationSignals::signalsArriveAfterTheDatabaseStarted_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void tst_TerminationSignals::signalsArriveAfterTheDatabaseStarted()
{
    QFETCH(int, signalNumber);
    TerminationSignals termination;
    SessionDB::declineShutdownOnSignals();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("signals.fdb"));
    const QString error = FirebirdFixture::createDatabase(path, QStringLiteral("empty"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    {
        SessionDB session(DatabaseAddress::embedded(path));
        QCOMPARE(session.ExecSQL(QStringLiteral("SELECT 1 FROM RDB$DATABASE")), 0);
    }
    QSignalSpy received(&termination, &TerminationSignals::received);
    QCOMPARE(::raise(signalNumber), 0);
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toInt(), signalNumber);
    // The engine is still up for the program's last writes.
    SessionDB after(DatabaseAddress::embedded(path));
    QCOMPARE(after.ExecSQL(QStringLiteral("SELECT 1 FROM RDB$DATABASE")), 0);
}

QTEST_GUILESS_MAIN(tst_TerminationSignals)
#include "tst_terminationsignals.moc"
