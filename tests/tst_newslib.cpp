// The news library through its six entry points, loaded by file name as the
// client loads it, against canned news servers on 127.0.0.1. Each case loads the
// library afresh and unloads it, which writes the store; the case then reads the
// store's file. tst_newsthread runs it through the client's thread.
#include "support/NewsDialogs.h"
#include "support/NewsDialogWatcher.h"
#include "support/NewsLibraryHandle.h"
#include "support/NewsStoreFile.h"
#include "support/NewsTestServer.h"
#include "support/WorkerCall.h"

#include "news/NewsItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

namespace {

// The macro must expand to a string literal, because QStringLiteral takes nothing else. The build
// supplies it.
const QString kLibrary = QStringLiteral(QUORIXNEWS_LIBRARY);
using File = NewsStoreFile;
using Server = NewsTestServer;
// What one call of show gave, as the caller and the dialog saw it. The result stays -1 if the call
// did not end in time, a value no case expects, so a time-out fails the comparison instead of
// passing for a refusal (1).
struct ShowOutcome
{
    int result = -1;
    bool shown = false;
    QStringList labels;
};

// Runs without a QApplication (a child of this program): the entry points that
// need windows refuse, the flag is stored, and the library's end runs.
int runWithoutWindows(const QByteArray &mode, int &argc, char **argv)
{
    // The return value names the step that failed: 2 load, 3 a window entry point that did not
    // refuse, 4 the flag, 5 unload. It becomes the child's exit code, so a failing comparison in
    // withoutWindows shows the step.
    const auto calls = [] {
        NewsLibraryHandle library(kLibrary);
        if (!library.load())
            return 2;
        // Flag 1 asks for the news outright, and the store written by withoutWindows holds one
        // item. A result of 1 therefore comes from the missing windows and not from a lack of
        // news.
        if (library.show(1) != 1 || library.config() != 1)
            return 3;
        if (library.setNeverShowFlag(1) != 0 || library.neverShowFlag() != 1)
            return 4;
        return library.unload() ? 0 : 5;
    };
    // This has to come before the application object below, since the mode tests a process that
    // has none at all.
    if (mode == "none")
        return calls();
    QCoreApplication app(argc, argv);
    if (mode == "core")
        return calls();
    // The library stays loaded: its end runs as the process exits, after the application.
    static NewsLibraryHandle *kept = new NewsLibraryHandle(kLibrary);
    // The handle is allocated and not deleted, so no destructor unloads the library early. The
    // local application object is destroyed when this function returns, which puts it before the
    // end of the process. Exit code 6 covers both the load and the flag.
    return kept->load() && kept->setNeverShowFlag(1) == 0 ? 0 : 6;
}

} // namespace

// Records the addresses the desktop is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // It must be a slot: QDesktopServices finds the handler by its name, "open", through the
    // meta-object.
    void open(const QUrl &url) { opened.append(url); }
};

// Qt Test runs init before and cleanup after each case, and once per row where a function has a
// _data partner. The rows hold input and expected outcome; the function of the same name without
// _data fetches them by column name, so names and types must agree in both.
class tst_NewsLib : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRunShowsNews();
    void nextRunShowsOnlyWhenAsked();
    void showDecision_data();
    void showDecision();
    void neverShowStillMarksNewsSeen();
    void sameIndexReplaces();
    void mergeIntoStore_data();
    void mergeIntoStore();
    void readsAtMost15000Bytes();
    void malformedLines_data();
    void malformedLines();
    void quietServers_data();
    void quietServers();
    void nothingListening();
    void storeRoundTrip();
    void defaultsWrittenBack_data();
    void defaultsWrittenBack();
    void hostileStores_data();
    void hostileStores();
    void labelTexts_data();
    void labelTexts();
    void showOnGuiThread_data();
    void showOnGuiThread();
    void config_data();
    void config();
    void withoutWindows_data();
    void withoutWindows();

private:
    // Returns a bool instead of checking by itself, because a QVERIFY in a helper would leave just
    // the helper and let the case run on.
    bool loadLibrary();
    // Gives the library's own result, or -1 if the fetch did not end in time. The elapsed time is
    // written only on success, so callers start it at 0.
    int initOnWorker(qint64 *elapsedMs = nullptr);
    ShowOutcome showNews(int flag);

    // The order matters: members are destroyed in reverse, so the library goes before the file
    // object and the folder it writes to. cleanup keeps the same order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<NewsStoreFile> m_file;
    std::unique_ptr<NewsLibraryHandle> m_library;
    // Seconds since the epoch, taken before the library is loaded. It is the lower bound for times
    // the library stamps by itself.
    qint64 m_started = 0;
};

// Sets up a private settings folder, short time-outs and a local default host before a case can
// load the library. The variables are set again for each case, which also restores the default
// host that defaultsWrittenBack removes.
void tst_NewsLib::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("OSTREL_SETTINGS_DIR", m_dir->path().toLocal8Bit());
    qputenv("OSTREL_NEWS_TIMEOUT_MS", "300");
    // A first run reaches the built-in server; here it is the test's.
    qputenv("OSTREL_NEWS_DEFAULT_HOST", "127.0.0.1");
    m_file = std::make_unique<NewsStoreFile>(m_dir->path());
    m_library = std::make_unique<NewsLibraryHandle>(kLibrary);
    m_started = QDateTime::currentSecsSinceEpoch();
}

// The library is released first, while the settings folder still exists, because its end writes
// the store there.
void tst_NewsLib::cleanup()
{
    m_library.reset();
    m_file.reset();
    m_dir.reset();
}

bool tst_NewsLib::loadLibrary()
{
    if (m_library->load())
        return true;
    qWarning("%s", qPrintable(m_library->errorString()));
    return false;
}

// Runs the fetch through a WorkerCall and waits at most 20 seconds, so a library that hangs fails
// one case and does not stop the whole run.
int tst_NewsLib::initOnWorker(qint64 *elapsedMs)
{
    WorkerCall call([this] { return m_library->init(); });
    if (!call.wait(20000))
        return -1;
    if (elapsedMs)
        *elapsedMs = call.elapsedMs();
    return call.result();
}

ShowOutcome tst_NewsLib::showNews(int flag)
{
    ShowOutcome outcome;
    // The watcher must exist before the call starts: show returns after the dialog has closed, and
    // this handler is what closes it. The labels are read before the click, while the dialog is
    // still up.
    const NewsDialogWatcher closer(QStringLiteral("CQuorixNewsDlg"), [&outcome](QDialog *dialog) {
        outcome.shown = true;
        outcome.labels = NewsDialogs::visibleLabelTexts(dialog);
        if (QPushButton *close = NewsDialogs::button(dialog, QStringLiteral("&Zamknij")))
            close->click();
    });
    WorkerCall call([this, flag] { return m_library->show(flag); });
    if (call.wait())
        outcome.result = call.result();
    return outcome;
}

void tst_NewsLib::firstRunShowsNews()
{
    // The second item carries markup on purpose. The label must show the tags as typed, not bold
    // text or an image. The dash and the Polish letters check the decoding as well.
    NewsTestServer server("1&2026.12.01&Ostrel 1.0 — nowa wersja klienta CTI\r\n"
                          "2&2026.12.02&<b>Nowość</b> <img src=x>\r\n");
    QVERIFY(server.listen());
    // The last argument is false for a first run; showDecision passes !firstRun in the same place.
    m_file->write({}, server.port(), false);
    QVERIFY(loadLibrary());
    QCOMPARE(initOnWorker(), 0);
    QCOMPARE(server.connections(), 1);

    UrlRecorder urls;
    // With this handler the click on a label ends in the recorder instead of starting a real
    // browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
    // The handler points at a local object, so it must be removed before that object dies. The
    // guard is declared after urls and so runs first, even when a failed check returns early.
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
    NewsDialogs::NewsView view;
    // The handler only collects what it sees, and the checks follow after the wait. A QVERIFY in
    // here would return from the lambda alone and could leave the dialog open.
    const NewsDialogWatcher watcher(QStringLiteral("CQuorixNewsDlg"), [&view](QDialog *dialog) {
        view = NewsDialogs::newsView(dialog);
        // A label opens the vendor's page; the button closes.
        QTest::mouseClick(NewsDialogs::label(dialog, 1), Qt::LeftButton);
        NewsDialogs::button(dialog, QStringLiteral("&Zamknij"))->click();
    });
    WorkerCall show([this] { return m_library->show(0); });
    QVERIFY(show.wait());
    QCOMPARE(show.result(), 0);
    QVERIFY(watcher.seen());
    QVERIFY(view.modal);
    QVERIFY(view.title.isEmpty());
    QCOMPARE(view.size, QSize(560, 340));
    QCOMPARE(view.texts, (QStringList{QStringLiteral("2026.12.01: Ostrel 1.0 — nowa wersja klienta CTI"),
                                      QStringLiteral("2026.12.02: <b>Nowość</b> <img src=x>")}));
    // The dialog has six labels whatever the number of items; those without an item are hidden.
    // Two items give two visible labels and four hidden ones.
    QCOMPARE(view.visible, (QList<bool>{true, true, false, false, false, false}));
    QCOMPARE(view.plainLinks, 6);
    QCOMPARE(urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.quorix.pl/"))});

    QVERIFY(m_library->unload());
    QCOMPARE(m_file->value(File::kHost).toString(), QStringLiteral("127.0.0.1"));
    const QList<NewsItem> items = m_file->items();
    QCOMPARE(File::indicesOf(items), (QList<int>{1, 2}));
    QCOMPARE(items[0].date, File::day(2026, 12, 1));
    QCOMPARE(items[1].text, QStringLiteral("<b>Nowość</b> <img src=x>"));
}

// Runs the library twice on one store and one server that gives the same answer both times. The
// second run must remember from the file that index 2 was already presented.
void tst_NewsLib::nextRunShowsOnlyWhenAsked()
{
    NewsTestServer server(Server::answerOf({1, 2}));
    QVERIFY(server.listen());
    m_file->write({}, server.port(), false);
    QVERIFY(loadLibrary());
    QCOMPARE(initOnWorker(), 0);
    const ShowOutcome first = showNews(0);
    QVERIFY(first.shown);
    QCOMPARE(first.result, 0);
    QVERIFY(m_library->unload());

    QVERIFY(loadLibrary());
    QCOMPARE(initOnWorker(), 0);
    // The count covers both runs, one connection each. The second run did fetch, so the refusal
    // below is a decision about known news and not the result of a missing answer.
    QCOMPARE(server.connections(), 2);
    const ShowOutcome unasked = showNews(0);
    QVERIFY(!unasked.shown);
    QCOMPARE(unasked.result, 1);
    const ShowOutcome asked = showNews(1);
    QVERIFY(asked.shown);
    QCOMPARE(asked.result, 0);
    QCOMPARE(asked.labels,
             (QStringList{QStringLiteral("2026.12.01: Wiadomość 1"), QStringLiteral("2026.12.02: Wiadomość 2")}));
}

// The rules behind the rows: flag 1 shows the dialog in any case, even with never-show set or an
// empty store. With flag 0, never-show wins; otherwise a first run needs at least one item, and a
// later run needs an index above those already stored.
void tst_NewsLib::showDecision_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<bool>("neverShow");
    QTest::addColumn<QList<int>>("served");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("labels"); // -1: not shown

    QTest::newRow("first run, news served") << QList<int>{} << true << false << QList<int>{1, 2} << 0 << 2;
    // Compare with the last row: without items a first run shows nothing, while an explicit
    // request opens a dialog with 0 labels. That is why "not shown" is -1 and not 0.
    QTest::newRow("first run, nothing at all") << QList<int>{} << true << false << QList<int>{} << 0 << -1;
    QTest::newRow("first run, stored news only") << QList<int>{4} << true << false << QList<int>{} << 0 << 1;
    QTest::newRow("first run, negative indices") << QList<int>{} << true << false << QList<int>{-3, -5} << 0 << 2;
    QTest::newRow("known indices only") << QList<int>{1, 2} << false << false << QList<int>{1, 2} << 0 << -1;
    QTest::newRow("known indices, asked") << QList<int>{1, 2} << false << false << QList<int>{1, 2} << 1 << 2;
    // One new item brings up the whole store: 1 and 2 stored plus 3 served make three labels.
    QTest::newRow("a new index") << QList<int>{1, 2} << false << false << QList<int>{3} << 0 << 3;
    // Index 2 is not in the store, but it lies below the stored 5, so it does not count as news.
    // What decides is the highest index, not whether an index is unknown.
    QTest::newRow("a lower new index") << QList<int>{5} << false << false << QList<int>{2} << 0 << -1;
    QTest::newRow("never-show, a new index") << QList<int>{1} << false << true << QList<int>{2} << 0 << -1;
    QTest::newRow("never-show, asked") << QList<int>{1} << false << true << QList<int>{2} << 1 << 2;
    QTest::newRow("never-show, first run") << QList<int>{} << true << true << QList<int>{1} << 0 << -1;
    QTest::newRow("empty store, asked") << QList<int>{} << false << false << QList<int>{} << 1 << 0;
}

void tst_NewsLib::showDecision()
{
    QFETCH(QList<int>, stored);
    QFETCH(bool, firstRun);
    QFETCH(bool, neverShow);
    QFETCH(QList<int>, served);
    QFETCH(int, flag);
    QFETCH(int, labels);

    NewsTestServer server(Server::answerOf(served));
    QVERIFY(server.listen());
    m_file->write(File::itemsOf(stored), server.port(), !firstRun, neverShow);
    QVERIFY(loadLibrary());
    QCOMPARE(initOnWorker(), 0);
    const ShowOutcome outcome = showNews(flag);
    // All three expectations come from the one column. With -1 the dialog stays away, the result
    // is 1 and qMax(-1, 0) gives 0 labels; with 2 it appears, returns 0 and has 2 labels.
    QCOMPARE(outcome.shown, labels >= 0);
    QCOMPARE(outcome.result, labels >= 0 ? 0 : 1);
    QCOMPARE(outcome.labels.size(), qMax(labels, 0));
}

void tst_NewsLib::neverShowStillMarksNewsSeen()
{
    NewsTestServer server(Server::answerOf({1, 2}));
    QVERIFY(server.listen());
    m_file->write(File::itemsOf({1}), server.port());
    QVERIFY(loadLibrary());
    QCOMPARE(initOnWorker(), 0);
    // The flag is set after the fetch, so index 2 is already in the store and waiting when show is
    // asked.
    QCOMPARE(m_library->setNeverShowFlag(1), 0);
    // This refused call still moves the mark of presented news up to 2. Without that, clearing the
    // flag below would bring up old news at the next call.
    QCOMPARE(showNews(0).result, 1);
    QCOMPARE(m_library->setNeverShowFlag(0), 0);
    // Index 2 counts as presented although it was never shown.
    const ShowOutcome later = showNews(0);
    QVERIFY(!later.shown);
    QCOMPARE(later.result, 1);
}

// An item is identified by its index alone. The served item 3 takes the place of the stored one
// with its date and text, and item 4, absent from the answer, stays as it was.
void tst_NewsLib::sameIndexReplaces()
{
    NewsTestServer server("3&2026.12.03&nowa treść\n");
    QVERIFY(server.listen());
    m_file->write(File::itemsOf({3, 4}), server.port());
    QVERIFY(loadLibrary());
    QCOMPARE(initOnWorker(), 0);
    QVERIFY(m_library->unload());
    const QList<NewsItem> items = m_file->items();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0], (NewsItem{3, File::day(2026, 12, 3), QStringLiteral("nowa treść")}));
    QCOMPARE(items[1], File::itemsOf({4}).first());
}

// The store keeps the six highest indices of stored and served items together, in ascending order.
// Stored {1, 10} and served 2 to 9 make ten items, of which 5 to 10 remain. A served item can thus
// be dropped at once, as index 1 is when six higher ones are stored.
void tst_NewsLib::mergeIntoStore_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QList<int>>("served");
    QTest::addColumn<QList<int>>("kept");

    QTest::newRow("eight lines") << QList<int>{} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{3, 4, 5, 6, 7, 8};
    QTest::newRow("stored and served mixed")
        << QList<int>{1, 10} << QList<int>{2, 3, 4, 5, 6, 7, 8, 9} << QList<int>{5, 6, 7, 8, 9, 10};
    QTest::newRow("lower than six stored")
        << QList<int>{5, 6, 7, 8, 9, 10} << QList<int>{1} << QList<int>{5, 6, 7, 8, 9, 10};
    QTest::newRow("answer out of order") << QList<int>{} << QList<int>{9, 2, 7} << QList<int>{2, 7, 9};
    QTest::newRow("an index repeated") << QList<int>{} << QList<int>{4, 4, 4} << QList<int>{4};
}

void tst_NewsLib::mergeIntoStore()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, served);
    QFETCH(QList<int>, kept);

    NewsTestServer server(Server::answerOf(served));
    QVERIFY(server.listen());
    m_file->write(File::itemsOf(stored), server.port());
    QVERIFY(loadLibrary());
    QCOMPARE(initOnWorker(), 0);
    QVERIFY(m_library->unload());
    const QList<NewsItem> items = m_file->items();
    QCOMPARE(File::indicesOf(items), kept);
    // The text shows where an item came from: a served one wins over a stored one of the same
    // index. In the mixed row 5 to 9 carry the served text and 10 still has its stored one.
    for (const NewsItem &item : items)
        QCOMPARE(item.text, served.contains(item.index) ? Server::servedText(item.index)
                                                        : QStringLiteral("zapisana %1").arg(item.index));
}

void tst_NewsLib::readsAtMost15000Bytes()
{
    // A first line of 700 bytes, then lines of 1,000: byte 15,000 falls inside line 16.
    QByteArray answer;
    for (int index = 1; answer.size() < 20000; ++index) {
        const QByteArray prefix = QByteArray::number(index) + "&2026.12.01&";
        const qsizetype length = (index == 1 ? 700 : 1000) - prefix.size() - 1;
        answer += prefix + QByteArray(length, char('a' + index % 26)) + '\n';
    }
    // The loop stops at 20,700 bytes, after 21 lines. Cut to 20,000, the answer is still well
    // beyond the limit, so a library that read on would store higher indices than 16.
    answer.truncate(20000);
    const QByteArray read = answer.left(15000);
    // What follows the last line feed within the limit is the part of the cut line that the
    // library gets to see. The expected text below is derived from it.
    const QByteArray cutLine = read.mid(read.lastIndexOf('\n') + 1);
    const int lastIndex = cutLine.split('&').at(0).toInt();
    QCOMPARE(lastIndex, 16);

    NewsTestServer server(answer);
    QVERIFY(server.listen());
    m_file->write({}, server.port());
    QVERIFY(loadLibrary());
    QCOMPARE(initOnWorker(), 0);
    QVERIFY(m_library->unload());
    const QList<NewsItem> items = m_file->items();
    // Sixteen lines are read and the six highest kept. The incomplete last line counts as an item
    // like the others.
    QCOMPARE(File::indicesOf(items), (QList<int>{11, 12, 13, 14, 15, 16}));
    QCOMPARE(items.last().text, QString::fromLatin1(cutLine.split('&').at(2)));
    QCOMPARE(items.last().text.size(), 286);
    QCOMPARE(items.first().text.size(), 1000 - 15);
}

// A line that is not blank yields an item however little of it can be read. An unreadable index
// becomes 0, an unreadable date the time of the fetch, and a missing text stays empty.
void tst_NewsLib::malformedLines_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("index");
    QTest::addColumn<QDate>("date"); // invalid: the time of the fetch
    QTest::addColumn<QString>("text");

    const QDate none;
    QTest::newRow("no separator") << QByteArray("abc") << 0 << none << "";
    QTest::newRow("index only") << QByteArray("5") << 5 << none << "";
    QTest::newRow("index and separator") << QByteArray("5&") << 5 << none << "";
    QTest::newRow("date not numbers") << QByteArray("5&xx&t") << 5 << none << "t";
    QTest::newRow("no such day") << QByteArray("5&2026.13.45&t") << 5 << none << "t";
    QTest::newRow("separators only") << QByteArray("&&&") << 0 << none << "";
    QTest::newRow("negative index") << QByteArray("-3&2026.1.1&t") << -3 << QDate(2026, 1, 1) << "t";
    // A number too large for the index gives 0, as text would, and not the largest value. The
    // fields after it are still read.
    QTest::newRow("index beyond 32 bits")
        << QByteArray("99999999999999999999&2026.1.1&t") << 0 << QDate(2026, 1, 1) << "t";
    // The length is given because the constructor would otherwise stop at the NUL. All 17 bytes
    // are sent, and the text must end before the NUL.
    QTest::newRow("embedded NUL") << QByteArray("7&2026.1.1&ab\0cd\n", 17) << 7 << QDate(2026, 1, 1) << "ab";
    QTest::newRow("CR LF endings") << QByteArray("8&2026.12.24&Wigilia\r\n") << 8 << QDate(2026, 12, 24) << "Wigilia";
    QTest::newRow("text ends at a separator")
        << QByteArray("9&2026.1.2&tekst&reszta") << 9 << QDate(2026, 1, 2) << "tekst";
    QTest::newRow("blanks before numbers") << QByteArray("10& 2026. 1. 2&t") << 10 << QDate(2026, 1, 2) << "t";
    // The two last bytes are not valid UTF-8, so the text has to be read as Windows code page
    // 1250, where they stand for ś and ć.
    QTest::newRow("code page 1250") << QByteArray("11&2026.1.1&Nowo\x9c\xe6") << 11 << QDate(2026, 1, 1)
                                    << QStringLiteral("Nowość");
    // Blank lines, with or without a carriage return, must not become items of index 0; the single
    // item expected below proves it.
    QTest::newRow("blank lines around") << QByteArray("\r\n\n12&2026.1.1&t\n\n") << 12 << QDate(2026, 1, 1) << "t";
}

void tst_NewsLib::malformedLines()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, index);
    QFETCH(QDate, date);
    QFETCH(QString, text);

    NewsTestServer server(answer);
    QVERIFY(server.listen());
    m_file->write({}, server.port());
    QVERIFY(loadLibrary());
    QCOMPARE(initOnWorker(), 0);
    QVERIFY(m_library->unload());
    const QList<NewsItem> items = m_file->items();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].index, index);
    QCOMPARE(items[0].text, text);
    if (date.isValid()) {
        // A served date is stored as the start of that day in local time, in seconds.
        QCOMPARE(items[0].date, date.startOfDay().toSecsSinceEpoch());
    } else {
        // The fallback time cannot be known exactly, so it is bounded by the start of the case and
        // the present moment.
        QVERIFY(items[0].date >= m_started);
        QVERIFY(items[0].date <= QDateTime::currentSecsSinceEpoch());
    }
}

void tst_NewsLib::quietServers_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("shortestMs");
    QTest::addColumn<QList<int>>("kept");

    // Open and silent: the 100 ms pause and one 300 ms time-out at least.
    QTest::newRow("accepts and closes") << int(Server::Mode::CloseAtOnce) << QByteArray() << 0 << QList<int>{1, 2};
    QTest::newRow("never sends") << int(Server::Mode::SendAndStayOpen) << QByteArray() << 400 << QList<int>{1, 2};
    // What arrived before the time-out is used even though the server did not end the connection:
    // item 3 joins the stored 1 and 2.
    QTest::newRow("sends, never closes") << int(Server::Mode::SendAndStayOpen) << QByteArray("3&2026.12.03&t\n") << 400
                                         << QList<int>{1, 2, 3};
}

void tst_NewsLib::quietServers()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, answer);
    QFETCH(int, shortestMs);
    QFETCH(QList<int>, kept);

    NewsTestServer server(answer, NewsTestServer::Mode(mode));
    QVERIFY(server.listen());
    m_file->write(File::itemsOf({1, 2}), server.port());
    QVERIFY(loadLibrary());
    qint64 elapsed = 0;
    // The result is 0 in all three rows. A server that says nothing is not an error for the
    // caller, and the stored news stays.
    QCOMPARE(initOnWorker(&elapsed), 0);
    QVERIFY2(elapsed >= shortestMs && elapsed < 3000, qPrintable(QString::number(elapsed)));
    // Once a connection was made there is no second attempt, even without an answer. Repeated
    // attempts belong to refused connections, as in nothingListening.
    QCOMPARE(server.connections(), 1);
    QVERIFY(m_library->unload());
    QCOMPARE(File::indicesOf(m_file->items()), kept);
}

void tst_NewsLib::nothingListening()
{
    const quint16 port = NewsTestServer::unusedPort();
    QVERIFY(port != 0);
    m_file->write(File::itemsOf({1, 2}), port);
    QVERIFY(loadLibrary());
    // Three attempts have two pauses between them, hence the lower bound of 2 × 10 = 20 ms.
    qint64 elapsed = 0;
    QCOMPARE(initOnWorker(&elapsed), 0);
    // Three refused attempts, 10 ms apart; no connect time-out is waited for.
    QVERIFY2(elapsed >= 20 && elapsed < 3000, qPrintable(QString::number(elapsed)));
    QVERIFY(m_library->unload());
    QCOMPARE(m_file->items(), File::itemsOf({1, 2}));
}

void tst_NewsLib::storeRoundTrip()
{
    // The texts hold what an INI file treats specially: letters beyond ASCII, a leading @, which
    // marks a serialized value, and quotes with a semicolon. A negative index and the date 0 must
    // survive too.
    const QList<NewsItem> items = {{-2, File::day(2025, 6, 30), QStringLiteral("Żółw, jeż i łoś")},
                                   {7, File::day(2026, 12, 1), QStringLiteral("@na początku")},
                                   {9, 0, QStringLiteral("a \"cytat\" ; średnik")}};
    m_file->write(items, 7123);
    {
        // The block ends the life of the QSettings object, which writes the host to the file
        // before the library reads it.
        QSettings settings(m_file->path(), QSettings::IniFormat);
        settings.setValue(File::kHost, QStringLiteral("10.1.2.3"));
    }
    QVERIFY(loadLibrary());
    QCOMPARE(m_library->neverShowFlag(), 0);
    QCOMPARE(m_library->setNeverShowFlag(1), 0);
    // Stored at once, not only at the end.
    QCOMPARE(m_file->value(File::kNeverShow).toInt(), 1);
    QCOMPARE(m_library->neverShowFlag(), 1);
    QCOMPARE(m_library->setNeverShowFlag(0), 0);
    QCOMPARE(m_library->neverShowFlag(), 0);
    // A value other than 0 counts as set and is stored as 1, not as 7.
    QCOMPARE(m_library->setNeverShowFlag(7), 0);
    QCOMPARE(m_library->neverShowFlag(), 1);
    QCOMPARE(m_library->close(), 0);
    // No fetch and no show took place in this case, so the checks below see what the library's end
    // alone makes of the store it read.
    QVERIFY(m_library->unload());

    QCOMPARE(m_file->value(File::kHost).toString(), QStringLiteral("10.1.2.3"));
    QCOMPARE(m_file->value(File::kPort).toInt(), 7123);
    QCOMPARE(m_file->value(File::kNeverShow).toInt(), 1);
    const qint64 presented = m_file->value(File::kLastPresentation).toLongLong();
    QVERIFY(presented >= m_started && presented <= QDateTime::currentSecsSinceEpoch());
    QCOMPARE(m_file->items(), items);
}

// Missing, empty and unusable values are all replaced by the defaults, and the port must be within
// 1 to 65535. The keys are spelled as QSettings escapes them in an INI file, %20 for a blank and
// %U with the code for a Polish letter.
void tst_NewsLib::defaultsWrittenBack_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file

    QTest::newRow("no file") << QByteArray();
    QTest::newRow("empty values") << QByteArray("[General]\nAdres%20IP%20serwera=\nPort%20serwera=abc\n"
                                                "Niepokazuj%20wiadomo%U015Bci=x\nIlo%U015B%U0107%20wiadomo%U015Bci=y\n"
                                                "Data%20ostatniej%20prezentacji=\n");
    QTest::newRow("port out of range") << QByteArray("[General]\nPort%20serwera=70000\n");
}

void tst_NewsLib::defaultsWrittenBack()
{
    QFETCH(QByteArray, content);
    // Without the variable from init the library falls back to its built-in host, whose name is
    // expected below. The case makes no fetch, so that host is not contacted.
    qunsetenv("OSTREL_NEWS_DEFAULT_HOST");
    if (!content.isEmpty())
        QVERIFY(m_file->writeRaw(content));
    QVERIFY(loadLibrary());
    QCOMPARE(m_library->neverShowFlag(), 0);
    // Written when read, before the library's end.
    QCOMPARE(m_file->value(File::kHost).toString(), QStringLiteral("news.quorix.pl"));
    // Compared as text on purpose: toInt would turn a missing key into 0, and the two checks for
    // "0" would pass without anything having been written.
    QCOMPARE(m_file->value(File::kPort).toString(), QStringLiteral("7000"));
    QCOMPARE(m_file->value(File::kNeverShow).toString(), QStringLiteral("0"));
    QCOMPARE(m_file->value(File::kCount).toString(), QStringLiteral("0"));
    QVERIFY(m_file->value(File::kLastPresentation).toLongLong() >= m_started);
}

// A store that is a readable INI file is repaired and written back. One that is not fit to be read
// (serialized values, too large, not a regular file) leaves the library with its defaults and must
// still be as it was after the unload.
void tst_NewsLib::hostileStores_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QList<int>>("sections"); // the index stored in section 0, 1, ...
    QTest::addColumn<QByteArray>("raw");      // instead of values: the file's bytes, or "<folder>"
    QTest::addColumn<QList<int>>("kept");     // empty and raw: the file is left as it was

    const QList<int> none;
    // The count is an upper bound, not a promise: reading ends where the sections end, so this row
    // also checks that a huge value costs neither time nor memory.
    QTest::newRow("huge count") << "2147483647" << QList<int>{4, 9} << QByteArray() << QList<int>{4, 9};
    // A count that does not parse is taken as 0, so the section is ignored although it is sound.
    QTest::newRow("count beyond 32 bits") << "99999999999999999999" << QList<int>{4} << QByteArray() << none;
    QTest::newRow("negative count") << "-5" << QList<int>{4} << QByteArray() << none;
    QTest::newRow("count not a number") << "sześć" << QList<int>{4} << QByteArray() << none;
    QTest::newRow("count beyond the sections") << "6" << QList<int>{1} << QByteArray() << QList<int>{1};
    QTest::newRow("an index twice") << "2" << QList<int>{4, 4} << QByteArray() << QList<int>{4};
    QTest::newRow("out of order") << "3" << QList<int>{9, 3, 5} << QByteArray() << QList<int>{3, 5, 9};
    // Here the first six sections are taken, not the six highest indices as when an answer is
    // merged: 7 is dropped and 1 stays.
    QTest::newRow("seven sections") << "7" << QList<int>{1, 2, 3, 4, 5, 6, 7} << QByteArray()
                                    << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("serialized value") << "" << none
                                      << QByteArray("[General]\nPort%20serwera=@Variant(\\0\\0\\0\\x7f\\xff\\xff)\n")
                                      << none;
    QTest::newRow("over a megabyte") << "" << none << QByteArray(1100000, ';') << none;
    QTest::newRow("a folder in its place") << "" << none << QByteArray("<folder>") << none;
    // Reading a FIFO would block the library for good.
    QTest::newRow("a FIFO in its place") << "" << none << QByteArray("<fifo>") << none;
}

void tst_NewsLib::hostileStores()
{
    QFETCH(QString, count);
    QFETCH(QList<int>, sections);
    QFETCH(QByteArray, raw);
    QFETCH(QList<int>, kept);

    if (raw == "<folder>") {
        // Makes a folder at the very path of the store's file. The FIFO branch creates just the
        // parent folder, since mkfifo needs the last name to be free.
        QVERIFY(QDir().mkpath(m_file->path()));
    } else if (raw == "<fifo>") {
        QVERIFY(QDir().mkpath(QFileInfo(m_file->path()).path()));
        QCOMPARE(mkfifo(QFile::encodeName(m_file->path()).constData(), 0600), 0);
    } else if (!raw.isEmpty()) {
        QVERIFY(m_file->writeRaw(raw));
    } else {
        // The values reach the file when this object is destroyed at the end of the branch, before
        // the library is loaded.
        QSettings settings(m_file->path(), QSettings::IniFormat);
        settings.setValue(File::kHost, QStringLiteral("127.0.0.1"));
        settings.setValue(File::kCount, count);
        for (qsizetype i = 0; i < sections.size(); ++i)
            settings.setValue(QStringLiteral("%1/%2").arg(i).arg(File::kItemIndex), sections[i]);
    }
    QVERIFY(loadLibrary());
    // This makes the library work with the store before it is unloaded; with a store it cannot
    // use, the flag must read as its default.
    QCOMPARE(m_library->neverShowFlag(), 0);
    QVERIFY(m_library->unload());

    if (raw == "<folder>" || raw == "<fifo>") {
        QVERIFY(QFileInfo(m_file->path()).exists() && !QFileInfo(m_file->path()).isFile());
    } else if (!raw.isEmpty()) {
        QFile file(m_file->path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), raw);
    } else {
        QCOMPARE(File::indicesOf(m_file->items()), kept);
        // The count is written anew from the items kept: 2147483647 becomes 2 in the first row,
        // and -5 becomes 0.
        QCOMPARE(m_file->value(File::kCount).toInt(), kept.size());
    }
}

// Both long texts stay below the 15,000 bytes read from a server: 14,000 letters, and 3,000
// characters of four UTF-8 bytes each, 12,000 in all. The shortening seen here is thus the label's
// work and not the reader's.
void tst_NewsLib::labelTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");

    QTest::newRow("short") << QStringLiteral("Krótka wiadomość") << false;
    QTest::newRow("long") << QString(14000, u'W') << true;
    QTest::newRow("long, outside the BMP") << QString(QStringLiteral("𝄞")).repeated(3000) << true;
}

void tst_NewsLib::labelTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, cut);

    NewsTestServer server(QByteArray("1&2026.12.01&") + text.toUtf8() + '\n');
    QVERIFY(server.listen());
    m_file->write({}, server.port(), false);
    QVERIFY(loadLibrary());
    QCOMPARE(initOnWorker(), 0);
    const QString full = QStringLiteral("2026.12.01: ") + text;
    QString shown;
    int width = 0;
    int shownWidth = 0;
    int oneMoreWidth = 0;
    // Widths are measured while the dialog is open, with the label's real size and font. The
    // comparisons wait until the call has ended.
    const NewsDialogWatcher watcher(QStringLiteral("CQuorixNewsDlg"), [&](QDialog *dialog) {
        const QLabel *label = NewsDialogs::label(dialog, 0);
        shown = label->text();
        width = label->width();
        const QFontMetrics metrics = label->fontMetrics();
        shownWidth = metrics.horizontalAdvance(shown);
        // The beginning one character longer than the one shown, with the ellipsis.
        const qsizetype kept = shown.size() - 3;
        // A character outside the BMP takes two UTF-16 units. If the next unit is a high
        // surrogate, the longer text must take both: with 20 units kept, next is 22, otherwise 21.
        const qsizetype next = kept + (kept < full.size() && full.at(kept).isHighSurrogate() ? 2 : 1);
        oneMoreWidth = metrics.horizontalAdvance(full.left(next) + QStringLiteral("..."));
        NewsDialogs::button(dialog, QStringLiteral("&Zamknij"))->click();
    });
    WorkerCall show([this] { return m_library->show(0); });
    QVERIFY(show.wait());
    QCOMPARE(show.result(), 0);
    // Cutting 15,000 characters one at a time, each measured again, would take far longer.
    QVERIFY2(show.elapsedMs() < 10000, qPrintable(QString::number(show.elapsedMs())));
    // A short text has no ellipsis, so the figures based on removing three characters mean nothing
    // for it and are not checked.
    if (!cut) {
        QCOMPARE(shown, full);
        return;
    }
    QVERIFY(shown.endsWith(QStringLiteral("...")));
    QVERIFY(full.startsWith(shown.chopped(3)));
    // The cut must fall between characters. A high surrogate at the end would be half of one.
    QVERIFY(!shown.chopped(3).back().isHighSurrogate());
    QVERIFY2(shownWidth <= width, qPrintable(QStringLiteral("%1 > %2").arg(shownWidth).arg(width)));
    // The longest beginning that fits: one more character would not.
    QVERIFY2(oneMoreWidth > width, qPrintable(QStringLiteral("%1 <= %2").arg(oneMoreWidth).arg(width)));
}

void tst_NewsLib::showOnGuiThread_data()
{
    QTest::addColumn<bool>("withButton");
    QTest::addColumn<int>("result");

    QTest::newRow("closed with its button") << true << 0;
    // Escape rejects the dialog, which the library reports as 1, the same value as for a dialog
    // not shown. The check of closer.seen() tells the two apart.
    QTest::newRow("closed with Escape") << false << 1;
}

void tst_NewsLib::showOnGuiThread()
{
    QFETCH(bool, withButton);
    QFETCH(int, result);

    m_file->write(File::itemsOf({1}), Server::unusedPort());
    QVERIFY(loadLibrary());
    // Called on the GUI thread the dialog runs right there.
    const NewsDialogWatcher closer(QStringLiteral("CQuorixNewsDlg"), [withButton](QDialog *dialog) {
        if (withButton)
            NewsDialogs::button(dialog, QStringLiteral("&Zamknij"))->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // The call blocks here until the dialog closes, so the watcher has to act from within the
    // dialog's own event loop.
    QCOMPARE(m_library->show(1), result);
    QVERIFY(closer.seen());
}

void tst_NewsLib::config_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("neverShow");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    // The blanks around the address must be gone from the stored value; config expects the bare
    // address.
    QTest::newRow("OK") << QStringLiteral(" 127.0.0.1 ") << true << QStringLiteral("&OK") << 0;
    QTest::newRow("Anuluj") << QStringLiteral("127.0.0.1") << true << QStringLiteral("&Anuluj") << 1;
    // OK stays disabled without an address; the dialog can only be cancelled.
    QTest::newRow("no address") << QStringLiteral("  ") << false << QStringLiteral("&OK") << 1;
}

void tst_NewsLib::config()
{
    QFETCH(QString, host);
    QFETCH(bool, neverShow);
    QFETCH(QString, button);
    QFETCH(int, result);

    NewsTestServer server(Server::answerOf({1}));
    QVERIFY(server.listen());
    // Two different ports tell the outcomes apart. The store starts with one where nobody listens
    // and the dialog enters the server's, so a later connection proves that the new setting was
    // taken.
    const quint16 unused = Server::unusedPort();
    m_file->write({}, unused);
    QVERIFY(loadLibrary());
    NewsDialogs::ConfigView view;
    bool okEnabled = false;
    const NewsDialogWatcher watcher(QStringLiteral("CQuorixNewsCfgDlg"), [&](QDialog *dialog) {
        // Read before the fields are changed, so the view holds what the dialog took from the
        // store.
        view = NewsDialogs::configView(dialog);
        dialog->findChild<QLineEdit *>(QStringLiteral("host"))->setText(host);
        dialog->findChild<QSpinBox *>(QStringLiteral("port"))->setValue(server.port());
        dialog->findChild<QCheckBox *>(QStringLiteral("neverShow"))->setChecked(neverShow);
        QPushButton *chosen = NewsDialogs::button(dialog, button);
        // Must be read before the click, and after the address was entered, since that is what
        // enables the button.
        okEnabled = NewsDialogs::button(dialog, QStringLiteral("&OK"))->isEnabled();
        // A disabled button does nothing; the dialog is then cancelled.
        chosen->click();
        // Still visible means that the click had no effect, as with a disabled OK. Without this
        // the dialog would stay open and the call would not return.
        if (dialog->isVisible())
            NewsDialogs::button(dialog, QStringLiteral("&Anuluj"))->click();
    });
    WorkerCall call([this] { return m_library->config(); });
    QVERIFY(call.wait());
    QCOMPARE(call.result(), result);
    QVERIFY(watcher.seen());
    QCOMPARE(view.title, QStringLiteral("Konfiguracja serwera"));
    QCOMPARE(view.group, QStringLiteral("Serwer wiadomości"));
    QCOMPARE(view.checkText, QStringLiteral("Nie pokazuj wiadomości w przyszłości"));
    QCOMPARE(view.host, QStringLiteral("127.0.0.1"));
    QCOMPARE(view.port, int(unused));
    QCOMPARE(view.portRange, qMakePair(1, 65535));
    QVERIFY(!view.neverShow);
    QCOMPARE(okEnabled, !host.trimmed().isEmpty());

    const bool stored = result == 0;
    QCOMPARE(m_file->value(File::kHost).toString(), QStringLiteral("127.0.0.1"));
    // After a cancel the old port must still be in the file, although the dialog held the new one.
    QCOMPARE(m_file->value(File::kPort).toInt(), stored ? int(server.port()) : int(unused));
    QCOMPARE(m_library->neverShowFlag(), stored && neverShow ? 1 : 0);
    // The running store follows: the next fetch goes to the new port.
    QCOMPARE(initOnWorker(), 0);
    // init returns 0 whether or not a server answers, so the connection count is what shows which
    // port was used.
    QCOMPARE(server.connections(), stored ? 1 : 0);
}

void tst_NewsLib::withoutWindows_data()
{
    QTest::addColumn<QByteArray>("mode");

    QTest::newRow("QCoreApplication only") << QByteArray("core");
    QTest::newRow("no application") << QByteArray("none");
    QTest::newRow("process ends with the library loaded") << QByteArray("exit-loaded");
}

void tst_NewsLib::withoutWindows()
{
    QFETCH(QByteArray, mode);

    // The child finds this store because it inherits the settings folder from init through the
    // environment.
    m_file->write(File::itemsOf({1}), NewsTestServer::unusedPort());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OSTREL_NEWSLIB_CHILD"), QString::fromLatin1(mode));
    child.setProcessEnvironment(environment);
    // Passes the child's output through to this program's, so its warnings appear in the test log.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    // Checked before the exit code, which has no meaning after a crash.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // The library's end wrote the store.
    QCOMPARE(m_file->value(File::kNeverShow).toInt(), 1);
    QVERIFY(m_file->value(File::kLastPresentation).toLongLong() >= m_started);
    // The child fetched nothing, so the item must come through the load and the final write
    // unchanged.
    QCOMPARE(m_file->items(), File::itemsOf({1}));
}

// The choice is made before a QApplication exists, because the child must run without one. The
// variable is set for the child process alone, so an ordinary start goes on to the tests.
int main(int argc, char *argv[])
{
    // The program also runs itself without windows (withoutWindows).
    if (const QByteArray mode = qgetenv("OSTREL_NEWSLIB_CHILD"); !mode.isEmpty())
        return runWithoutWindows(mode, argc, argv);
    QApplication app(argc, argv);
    // Fixes the ratio of points to pixels, so that text widths and the expected dialog size do not
    // depend on the screen's resolution.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_NewsLib test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_newslib.moc"
