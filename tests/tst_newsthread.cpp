// The client's news thread, TQuorixNewsThread: a missing or foreign library, a
// run of the real library against a canned news server on 127.0.0.1 (with and
// without the dialog), and one run at a time.
#include "support/LogCapture.h"
#include "support/NewsDialogs.h"
#include "support/NewsDialogWatcher.h"
#include "support/NewsStoreFile.h"
#include "support/NewsTestServer.h"

#include "news/TQuorixNewsThread.h"

#include <QApplication>
#include <QDialog>
#include <QLibraryInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Comes from a macro set by the build, so the path is fixed when the test is compiled.
const QString kLibrary = QStringLiteral(QUORIXNEWS_LIBRARY);
using File = NewsStoreFile;
using Server = NewsTestServer;

// The -1 differs from both results the tests expect: 0 when the dialog was shown and 1 when it was
// not. The equality operator is what QCOMPARE needs.
struct Outcome
{
    bool ran = false;
    int showResult = -1;
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

// The thread's newsDone signals, taken on this (the GUI) thread.
std::shared_ptr<QList<Outcome>> record(TQuorixNewsThread &thread)
{
    // The lambda shares ownership of the list, so a signal delivered late still has somewhere to
    // write. With qApp as context, a signal from the worker is queued, and an entry appears only
    // once this thread handles events.
    auto outcomes = std::make_shared<QList<Outcome>>();
    QObject::connect(&thread, &TQuorixNewsThread::newsDone, qApp, [outcomes](bool ran, int showResult) {
        outcomes->append({ran, showResult});
    });
    return outcomes;
}

// Lets a thread end, closing the dialog it may wait on, before it is destroyed.
void finish(TQuorixNewsThread &thread)
{
    if (thread.isFinished())
        return;
    const NewsDialogWatcher rejecting;
    // Waits in slices of 10 ms and handles events between them. One long wait() would block this
    // thread while the worker waits for a dialog that lives here, and neither would go on. For a
    // thread never started, wait() returns true at once.
    while (!thread.wait(10))
        QCoreApplication::processEvents();
}

} // namespace

class tst_NewsThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void threadWithoutLibrary_data();
    void threadWithoutLibrary();
    void threadRuns_data();
    void threadRuns();
    void threadOneRunAtATime();

private:
    // Declared before m_file, which works on its path, so that it is destroyed after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<NewsStoreFile> m_file;
    // Lower bound for the presentation time that a run stores, in seconds like the stored value.
    qint64 m_started = 0;
};

void tst_NewsThread::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The variables belong to the whole process, so they are set before any thread starts.
    qputenv("OSTREL_SETTINGS_DIR", m_dir->path().toLocal8Bit());
    qputenv("OSTREL_NEWS_TIMEOUT_MS", "300");
    qputenv("OSTREL_NEWS_DEFAULT_HOST", "127.0.0.1");
    m_file = std::make_unique<NewsStoreFile>(m_dir->path());
    m_started = QDateTime::currentSecsSinceEpoch();
}

void tst_NewsThread::cleanup()
{
    m_file.reset();
    m_dir.reset();
}

void tst_NewsThread::threadWithoutLibrary_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("logged");

    QTest::newRow("no such file") << QStringLiteral("/nonexistent-ostrel/libquorixnews.so") << false;
    // A library that does load but has none of the expected functions. Only this case is logged; a
    // missing file passes silently.
    QTest::newRow("no entry points") << QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Test.so.6" << true;
}

void tst_NewsThread::threadWithoutLibrary()
{
    QFETCH(QString, path);
    QFETCH(bool, logged);

    // Without a path the thread looks beside the program. This object is only asked for its path
    // and never started.
    QCOMPARE(TQuorixNewsThread(0).libraryPath(), QCoreApplication::applicationDirPath() + "/libquorixnews.so");
    LogCapture log;
    TQuorixNewsThread thread(1, path);
    const auto done = record(thread);
    thread.start();
    QVERIFY(thread.wait(10000));
    // The thread has ended, but its signal may still sit in the event queue, so the check has to
    // keep handling events.
    QTRY_COMPARE(done->size(), 1);
    QCOMPARE(done->first(), (Outcome{false, 1}));
    QVERIFY(!TQuorixNewsThread::runActive());
    QCOMPARE(log.contains(QStringLiteral("lacks an entry point")), logged);
}

void tst_NewsThread::threadRuns_data()
{
    QTest::addColumn<int>("showArg");
    QTest::addColumn<bool>("neverShow");
    QTest::addColumn<int>("showResult");

    // Argument 0 respects the never-show flag, argument 1 opens the dialog in spite of it.
    QTest::newRow("start-up, never-show set") << 0 << true << 1;
    QTest::newRow("news button") << 1 << true << 0;
    QTest::newRow("start-up, first news") << 0 << false << 0;
}

void tst_NewsThread::threadRuns()
{
    QFETCH(int, showArg);
    QFETCH(bool, neverShow);
    QFETCH(int, showResult);

    NewsTestServer server(Server::answerOf({1, 2}));
    QVERIFY(server.listen());
    // The port is known only after listen(), and the store must hold it before the thread starts.
    m_file->write({}, server.port(), true, neverShow);
    TQuorixNewsThread thread(showArg, kLibrary);
    // Declared after the server and the thread, so it runs before they are destroyed, also when a
    // failed check returns early. Destroying a QThread that still runs ends the program.
    const auto ending = qScopeGuard([&thread] { finish(thread); });
    const auto done = record(thread);
    const NewsDialogWatcher closer(QStringLiteral("CQuorixNewsDlg"), [](QDialog *dialog) {
        NewsDialogs::button(dialog, QStringLiteral("&Zamknij"))->click();
    });
    thread.start();
    // This loop handles the events that the dialog and the queued signal depend on; a plain wait()
    // placed first would hold up both.
    QTRY_COMPARE_WITH_TIMEOUT(done->size(), 1, 10000);
    QVERIFY(thread.wait(10000));
    QCOMPARE(closer.seen(), showResult == 0);
    QCOMPARE(done->first(), (Outcome{true, showResult}));
    QCOMPARE(server.connections(), 1);
    // Init fetched, and unloading the library stored what it fetched.
    QCOMPARE(File::indicesOf(m_file->items()), (QList<int>{1, 2}));
    QVERIFY(m_file->value(File::kLastPresentation).toLongLong() >= m_started);
}

void tst_NewsThread::threadOneRunAtATime()
{
    // A server that never answers keeps the first run busy for its time-out.
    NewsTestServer server(QByteArray(), NewsTestServer::Mode::SendAndStayOpen);
    QVERIFY(server.listen());
    m_file->write({}, server.port(), true, true);
    TQuorixNewsThread first(0, kLibrary);
    TQuorixNewsThread second(0, kLibrary);
    const auto ending = qScopeGuard([&first, &second] {
        finish(first);
        finish(second);
    });
    const auto firstDone = record(first);
    const auto secondDone = record(second);
    first.start();
    // The second thread may start only once the first counts as active, otherwise either of them
    // could be the one refused.
    QTRY_VERIFY_WITH_TIMEOUT(TQuorixNewsThread::runActive(), 5000);
    second.start();
    QTRY_COMPARE_WITH_TIMEOUT(secondDone->size(), 1, 5000);
    QCOMPARE(secondDone->first(), (Outcome{false, 1}));
    // Shows that the second run was refused at once and did not wait for the first to end.
    QVERIFY(first.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(firstDone->size(), 1, 10000);
    // A run counts as done even though the server sent nothing; the 1 says that no dialog came up.
    QCOMPARE(firstDone->first(), (Outcome{true, 1}));
    QVERIFY(first.wait(5000) && second.wait(5000));
    QVERIFY(!TQuorixNewsThread::runActive());
}

// The dialogs are widgets, so this program needs a full QApplication.
QTEST_MAIN(tst_NewsThread)
#include "tst_newsthread.moc"
