// The diagnostic log: the switch, the 501-line list, the day files and formatting.

#include "foundation/DebugLog.h"
#include "foundation/DiagnosticLog.h"
#include "foundation/LogInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks the process-wide diagnostic log: what it keeps in memory, what it writes to day files and
// saved files, and where those files go. Because the tests share one log object and one temporary
// folder, the log is put into a known state before each test and switched off after it. Most tests
// write through logInfo and then read the result from the log's rows or from disk. Time is
// replaced by a test clock where the date matters. One test covers the terminal's debug switch
// instead.
class tst_DiagnosticLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void offAddsNothing();
    void keepsNewest501Lines();
    void dayFileChangesAtMidnight();
    void lineFormat();
    void fileNames();
    void argumentsAreConverted();
    void longMessageIsCutAtCharacterBoundary();
    void saveWritesNewestFirst();
    void terminalStaysQuiet();
    void defaultFolderFollowsXdg_data();
    void defaultFolderFollowsXdg();
    void dayFileMakesItsFolder();

private:
    DiagnosticLog &log() { return DiagnosticLog::instance(); }
    QTemporaryDir m_dir;
};

// Qt Test calls this before every test function. Rows, folder, clock and switches are all set
// again, since the log outlives each test; the default is logging on, with no day file.
void tst_DiagnosticLog::init()
{
    QVERIFY(m_dir.isValid());
    log().clear();
    log().setDirectory(m_dir.path());
    log().setClock(nullptr);
    log().setFileOn(false);
    log().setOn(true);
}

void tst_DiagnosticLog::cleanup()
{
    log().setOn(false);
    log().setFileOn(false);
    // A test's clock may refer to a local variable of that test, which is gone by now, so the log
    // must not keep it.
    log().setClock(nullptr);
    // Only files directly in the folder are removed. A test that writes into a subfolder has to
    // remove its own file.
    for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files))
        QFile::remove(QDir(m_dir.path()).filePath(name));
}

void tst_DiagnosticLog::offAddsNothing()
{
    // The main switch outranks the file switch: with it off, neither a row nor a day file may
    // appear.
    log().setOn(false);
    log().setFileOn(true);
    logInfo("nic %d", 1);
    QCOMPARE(log().rowCount(), 0);
    QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

void tst_DiagnosticLog::keepsNewest501Lines()
{
    // One line more than the list holds: "linia 1" is dropped, row 0 is the newest, and row 500,
    // the last, is "linia 2".
    for (int i = 1; i <= 502; ++i)
        logInfo("linia %d", i);
    QCOMPARE(log().rowCount(), 501);
    QVERIFY(log().line(0).endsWith(QStringLiteral("  linia 502")));
    QVERIFY(log().line(500).endsWith(QStringLiteral("  linia 2")));
}

void tst_DiagnosticLog::dayFileChangesAtMidnight()
{
    QDateTime now(QDate(2026, 12, 13), QTime(23, 59, 59, 900));
    // The clock reads the variable by reference, so assigning a new time to it moves the log past
    // midnight.
    log().setClock([&] { return now; });
    log().setFileOn(true);
    logInfo("przed północą");
    now = QDateTime(QDate(2026, 12, 14), QTime(0, 0, 0, 100));
    logInfo("po północy");

    QFile before(QDir(m_dir.path()).filePath(QStringLiteral("Klient-2026_12_13.log")));
    QFile after(QDir(m_dir.path()).filePath(QStringLiteral("Klient-2026_12_14.log")));
    // The files are read while the log is still on, so a line has to be on disk without waiting
    // for the log to be switched off.
    QVERIFY(before.open(QIODevice::ReadOnly));
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(before.readAll()), QStringLiteral("23:59:59.900  przed północą\r\n"));
    QCOMPARE(QString::fromUtf8(after.readAll()), QStringLiteral("00:00:00.100  po północy\r\n"));
}

void tst_DiagnosticLog::lineFormat()
{
    QCOMPARE(DiagnosticLog::formatLine(QTime(9, 4, 5, 7), QStringLiteral("tekst")),
             QStringLiteral("09:04:05.007  tekst"));
}

void tst_DiagnosticLog::fileNames()
{
    QCOMPARE(DiagnosticLog::dayFileName(QDate(2026, 12, 13)), QStringLiteral("Klient-2026_12_13.log"));
    QCOMPARE(DiagnosticLog::saveFileName(QTime(12, 34, 56)), QStringLiteral("Klient-12_34_56.log"));
}

void tst_DiagnosticLog::argumentsAreConverted()
{
    const char wire[] = "!KO&\xB9\xE6\r\n"; // "ąć" in code page 1250
    // The length 6 covers "!KO&" and the two accented letters, and so leaves out the line end.
    logInfo("%s|%s|%s|%u|%d", QStringLiteral("żółw"), QByteArray("bajty"), WireText{wire, 6}, 7u, -3);
    QVERIFY(log().line(0).endsWith(QStringLiteral("  żółw|bajty|!KO&ąć|7|-3")));
}

void tst_DiagnosticLog::longMessageIsCutAtCharacterBoundary()
{
    // 2-byte characters: the 4095-byte buffer would end in half of one.
    const QString text(3000, u'ą');
    logInfo("%s", text);
    const QString message = log().line(0).mid(14); // after "HH:mm:ss.zzz  "
    // 2047 characters take 4094 bytes; the one byte left in the buffer cannot hold another, so it
    // stays unused.
    QCOMPARE(message.size(), 2047);
    QVERIFY(!message.contains(QChar::ReplacementCharacter));
}

void tst_DiagnosticLog::saveWritesNewestFirst()
{
    logInfo("pierwsza");
    logInfo("druga");
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("zapis.log"));
    QVERIFY(log().saveTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Two lines give three pieces, because the text after the last newline is an empty piece. Each
    // line keeps its carriage return.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].endsWith("  druga\r"));
    QVERIFY(lines[1].endsWith("  pierwsza\r"));
}

void tst_DiagnosticLog::terminalStaysQuiet()
{
    // The environment variable is cleared first, so that the quiet case does not depend on the
    // shell that runs the test.
    qunsetenv("OSTREL_DEBUG");
    const QStringList quiet = DebugLog::setUp({QStringLiteral("ostrel"), QStringLiteral("/call=101")});
    QCOMPARE(quiet, QStringList({QStringLiteral("ostrel"), QStringLiteral("/call=101")}));
    QVERIFY(!ostrelDebug().isDebugEnabled());
    // The plug-ins' notices stop here; every other message reaches Qt's handler.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^This plugin does not support")));
    qWarning("This plugin does not support propagateSizeHints()");
    // The test fails if this message never arrives, which proves that the filter lets other
    // warnings through.
    QTest::ignoreMessage(QtWarningMsg, "The database is read-only");
    qWarning("The database is read-only");

    // The switch turns the debug lines on and is not a parameter of the program.
    const QStringList asked = DebugLog::setUp({QStringLiteral("ostrel"), QStringLiteral("--debug")});
    QCOMPARE(asked, QStringList({QStringLiteral("ostrel")}));
    QVERIFY(ostrelDebug().isDebugEnabled());
    // Logging rules hold for the whole process, so the debug lines are turned off again for the
    // tests that follow.
    QLoggingCategory::setFilterRules(QStringLiteral("ostrel.debug.debug=false"));
}

void tst_DiagnosticLog::defaultFolderFollowsXdg_data()
{
    QTest::addColumn<QByteArray>("logDir");
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("folder");
    const QString home = QDir::homePath();
    // Both variables are set here, which shows that the chosen folder comes first. It is used as
    // it stands, while the state folder gets "/ostrel/logs" added.
    QTest::newRow("chosen folder") << QByteArray("/srv/logs") << QByteArray("/x/state") << "/srv/logs";
    QTest::newRow("XDG state folder") << QByteArray() << QByteArray("/x/state") << "/x/state/ostrel/logs";
    QTest::newRow("home's state folder") << QByteArray() << QByteArray() << home + "/.local/state/ostrel/logs";
    // The XDG rules ignore a relative folder.
    QTest::newRow("relative state folder") << QByteArray() << QByteArray("state") << home + "/.local/state/ostrel/logs";
}

void tst_DiagnosticLog::defaultFolderFollowsXdg()
{
    QFETCH(QByteArray, logDir);
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, folder);
    const QByteArray savedLogDir = qgetenv("OSTREL_LOG_DIR");
    const QByteArray savedStateHome = qgetenv("XDG_STATE_HOME");
    // An empty value means unset, as qgetenv returns an empty array for a missing variable.
    const auto set = [](const char *name, const QByteArray &value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("OSTREL_LOG_DIR", logDir);
    set("XDG_STATE_HOME", stateHome);
    const QString found = DiagnosticLog::defaultDirectory();
    // An empty folder makes the log fall back to the default, which is read while the test's
    // variables still apply.
    log().setDirectory(QString());
    const QString used = log().directory();
    set("OSTREL_LOG_DIR", savedLogDir);
    set("XDG_STATE_HOME", savedStateHome);
    // The comparisons come after the environment is restored, because a failed QCOMPARE leaves the
    // function at once.
    QCOMPARE(found, folder);
    QCOMPARE(used, folder);
}

void tst_DiagnosticLog::dayFileMakesItsFolder()
{
    // None of these three nested folders exists yet; the first logged line has to find them made.
    const QString folder = QDir(m_dir.path()).filePath(QStringLiteral("state/ostrel/logs"));
    log().setDirectory(folder);
    log().setClock([] { return QDateTime(QDate(2026, 12, 13), QTime(10, 0)); });
    log().setFileOn(true);
    logInfo("pierwsza");
    QFile file(QDir(folder).filePath(QStringLiteral("Klient-2026_12_13.log")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().endsWith("pierwsza\r\n"));
    // Removed here because the cleanup does not look into subfolders.
    QVERIFY(QFile::remove(file.fileName()));
}

QTEST_GUILESS_MAIN(tst_DiagnosticLog)
#include "tst_diagnosticlog.moc"
