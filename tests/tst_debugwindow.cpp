// The debug window: search, hint, save, clear, switches and counters.

#include "app/TFormDebug.h"
#include "foundation/DiagnosticLog.h"
#include "foundation/LogInfo.h"
#include "link/LinkCounters.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>

// Drives TFormDebug through its click handlers, key presses and a mouse click, and reads the
// outcome from its widgets and from DiagnosticLog. The log is one shared instance, so init refills
// it before each test and cleanup turns it off. The list shows the newest line first: rows 0 to 3
// are "beta 2", "gamma", "beta 1" and "alpha", and the tests rely on these positions.
class tst_DebugWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void searchFindsNextLineBelowSelection();
    void clickedLineBecomesHint();
    void saveAndClear();
    void switchesActAtOnce();
    void countersAreShown();

private:
    QTemporaryDir m_dir;
};

void tst_DebugWindow::init()
{
    DiagnosticLog &log = DiagnosticLog::instance();
    // Emptied before the four lines go in, so that row numbers do not depend on what an earlier
    // test logged.
    log.clear();
    log.setDirectory(m_dir.path());
    log.setOn(true);
    for (const char *text : {"alpha", "beta 1", "gamma", "beta 2"})
        logInfo("%s", text);
}

void tst_DebugWindow::cleanup()
{
    DiagnosticLog::instance().setOn(false);
}

void tst_DebugWindow::searchFindsNextLineBelowSelection()
{
    TFormDebug window;
    window.show();
    QListView *list = window.info();
    QLineEdit *search = window.search();
    QVERIFY(!search->isVisible());
    window.SzukajItemClick();
    QVERIFY(search->isVisible());
    QVERIFY(window.searchAction()->isChecked());

    list->setCurrentIndex(list->model()->index(0, 0)); // "beta 2", the newest
    search->clear();
    QTest::keyClicks(search, QStringLiteral("beta"));
    // Red while the typed text has not been searched for yet. It turns black once Return has found
    // a line.
    QCOMPARE(search->palette().color(QPalette::Text), QColor(Qt::red));

    QTest::keyClick(search, Qt::Key_Return);
    // The search starts below the selected row. Row 0 also contains "beta" but is passed over,
    // "gamma" does not match, and row 2 does.
    QCOMPARE(list->currentIndex().row(), 2);
    QVERIFY(list->currentIndex().data().toString().endsWith(QStringLiteral("beta 1")));
    QCOMPARE(search->palette().color(QPalette::Text), QColor(Qt::black));

    // No match further down: the selection stays.
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(list->currentIndex().row(), 2);

    // Case-sensitive.
    list->setCurrentIndex(list->model()->index(0, 0));
    search->setText(QStringLiteral("BETA"));
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(list->currentIndex().row(), 0);

    // The same handler opens and closes the search field, keeping the action's check mark in step.
    window.SzukajItemClick();
    QVERIFY(!search->isVisible());
    QVERIFY(!window.searchAction()->isChecked());
}

void tst_DebugWindow::clickedLineBecomesHint()
{
    TFormDebug window;
    window.show();
    QListView *list = window.info();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect rect = list->visualRect(list->model()->index(1, 0));
    // visualRect() gives viewport coordinates, so the click goes to the viewport, not to the list
    // itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QVERIFY(list->toolTip().endsWith(QStringLiteral("gamma")));
}

void tst_DebugWindow::saveAndClear()
{
    TFormDebug window;
    const QString path = window.NagrajItemClick();
    QVERIFY(!path.isEmpty());
    QVERIFY(QFileInfo(path).fileName().startsWith(QStringLiteral("Klient-")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // The file keeps the order of the list, newest line first, with CR LF line ends.
    QVERIFY(content.indexOf("beta 2\r\n") < content.indexOf("alpha\r\n"));

    window.CzyscItemClick();
    QCOMPARE(window.info()->model()->rowCount(), 0);
}

void tst_DebugWindow::switchesActAtOnce()
{
    TFormDebug window;
    QVERIFY(window.wlaczLog()->isChecked());
    window.wlaczLog()->setChecked(false);
    QVERIFY(!DiagnosticLog::isOn());
    window.nagrywajInfo()->setChecked(true);
    QVERIFY(DiagnosticLog::instance().fileOn());
    // Put back by hand, as is the UDP switch below: cleanup() turns off only the log itself, and
    // the shared instance outlives this test.
    window.nagrywajInfo()->setChecked(false);

    // A switch changed elsewhere shows in the window.
    DiagnosticLog::instance().setUdpOn(true);
    QVERIFY(window.wlaczLogUdp()->isChecked());
    DiagnosticLog::instance().setUdpOn(false);
}

void tst_DebugWindow::countersAreShown()
{
    TFormDebug window;
    LinkCounters counters;
    counters.increment(LinkCounters::Frame);
    window.setCounters(&counters);
    QCOMPARE(window.counterField(LinkCounters::Frame)->text(), QStringLiteral("1"));
    // The window follows the counter by itself, without another setCounters() call.
    counters.increment(LinkCounters::Frame);
    QCOMPARE(window.counterField(LinkCounters::Frame)->text(), QStringLiteral("2"));
    QCOMPARE(window.counterField(LinkCounters::Frame)->objectName(), QStringLiteral("ED_FRAME"));
    // The counters are declared after the window and so destroyed before it. Detaching them first
    // keeps the window from holding a dangling pointer.
    window.setCounters(nullptr);
}

QTEST_MAIN(tst_DebugWindow)
#include "tst_debugwindow.moc"
