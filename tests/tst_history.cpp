// The call history after a real login against an embedded database with a few
// pages of calls: paging, the rows as shown, the unanswered calls since the
// user was last seen, deleting (with one refused delete, and without the
// privilege), dialling back, and the tab's paging panel.

#include "contacts/CallHistory.h"
#include "contacts/ContactBases.h"
#include "contacts/HistoryTab.h"
#include "core/Klient.h"
#include "db/CallHistoryDB.h"
#include "db/DbReconnectGate.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"
#include "link/OwnPhonesModel.h"
#include "link/PasswordCipher.h"
#include "support/FirebirdFixture.h"
#include "support/RecordingMessageBoxes.h"
#include "support/ScriptedPeer.h"
#include "telephony/CallControl.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <QUdpSocket>

#include <memory>

// One embedded database and one listening peer serve the whole run, while each test gets a fresh
// Klient and a fresh message box recorder. A test calls logIn, which plays the server's side of
// the login so that the client opens that database and loads its history, then acts on CallHistory
// or HistoryTab and reads the rows back through the list model. Qt Test runs the slots in the
// order they are declared, and the expected ids and row counts depend on no call having been
// deleted yet.
class tst_History : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesThroughTheCalls();
    void rowsAsShown();
    void missedSinceLastSeenAtLogin();
    void deleteNeedsThePrivilege();
    void dialBack();
    void tabPagesAndReloads();
    // Last: it changes the database.
    void deleteKeepsTheRefusedCall();

private:
    void logIn(const QString &login, const QString &userId);
    // Ids of the rows in the order the list shows them, so a sorted list gives them sorted.
    QStringList ids(CallHistory::SubPage page);
    // Counts the stored incoming calls, independently of what the list shows.
    int callsInDatabase(const QString &userId);

    // Holds both the settings and the database; the folder goes away with the test object.
    QTemporaryDir m_dir;
    QString m_path;
    // A UDP port found free at the start, handed to the client in each login reply.
    quint16 m_udpPort = 0;
    ScriptedPeer m_peer;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Klient> m_klient;
    // Borrowed from m_klient: valid from init() until cleanup() destroys the Klient.
    CallHistory *m_history = nullptr;
};

void tst_History::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before init() creates the first Klient, so the client's settings stay inside the
    // temporary folder.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    m_path = m_dir.filePath(QStringLiteral("history.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // One call the database refuses to delete, as a failing delete would.
    QProcess isql;
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), m_path});
    QVERIFY(isql.waitForStarted());
    // The trigger's body contains semicolons, so the statement terminator is switched to ^ around
    // it and back afterwards. Only the row with nID 42 raises the exception; other rows are
    // deleted as usual.
    isql.write("CREATE EXCEPTION kept_call 'this call is kept';\n"
               "SET TERM ^ ;\n"
               "CREATE TRIGGER keep_call FOR TalksIncoming BEFORE DELETE AS BEGIN\n"
               "  IF (OLD.nID = 42) THEN EXCEPTION kept_call;\n"
               "END^\n"
               "SET TERM ; ^\n"
               "COMMIT;\n");
    // End of input is what makes isql finish; without it the wait below would run into its
    // timeout.
    isql.closeWriteChannel();
    QVERIFY(isql.waitForFinished(60000));
    QCOMPARE(isql.exitCode(), 0);
    QVERIFY(m_peer.listen());
    // Binding to port 0 lets the system pick a free port. The probe closes when this method
    // returns, which leaves the number free for the client to bind.
    QUdpSocket probe;
    QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
    m_udpPort = probe.localPort();
}

void tst_History::init()
{
    // The gate is one instance for the whole process, so what an earlier test left in it is
    // cleared first.
    DbReconnectGate::instance().reset();
    // Made before the Klient and released after it, so a box can be recorded throughout the
    // client's life.
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_klient = std::make_unique<Klient>();
    m_history = &m_klient->history();
    // One hour in milliseconds: no keep-alive tick falls within a test.
    m_klient->link().setKeepAliveInterval(3600 * 1000);
}

void tst_History::cleanup()
{
    m_klient.reset();
    m_boxes.reset();
}

// Takes the client from disconnected to logged in with its history due. The user id is the one the
// server assigns in its reply; the login name is only what the client sends.
void tst_History::logIn(const QString &login, const QString &userId)
{
    CtiLink &link = m_klient->link();
    link.setServerAddress(QStringLiteral("127.0.0.1"));
    link.setServerPort(m_peer.port());
    link.setCredentials(login, QStringLiteral("demo"));
    // The peer is shared by the tests and its count keeps growing, so the wait is for one
    // connection more than there were.
    const int before = m_peer.connectionCount();
    link.GuzikPolaczClick();
    QVERIFY(m_peer.waitForConnections(before + 1));
    // A single byte shows that the client has begun its login; the reply is sent only after that.
    QVERIFY(m_peer.waitForReceived(1));
    m_peer.clearReceived();
    // Set up before the reply goes out, as the signal may come as soon as the reply is handled.
    QSignalSpy historyDue(&m_klient->session(), &LoginSession::historyLoadDue);
    const QByteArray key = PasswordCipher::kDefaultKey;
    // Fields are separated by & and the line ends with CR LF. The database user and password
    // travel enciphered with the default key, the path and the user id in plain form.
    m_peer.send("!LP&" + PasswordCipher::encipher(QStringLiteral("SYSDBA"), key).toLatin1() + '&' +
                PasswordCipher::encipher(QStringLiteral("masterkey"), key).toLatin1() + '&' + m_path.toUtf8() + "&0&" +
                userId.toLatin1() + "&127.0.0.1&" + QByteArray::number(m_udpPort) + "&0&0&0\r\n");
    QTRY_COMPARE(link.state(), LinkState::ZALOGOWANY);
    // The tests read the first page right after this helper, so it waits until the load has been
    // announced.
    QTRY_COMPARE(historyDue.count(), 1);
}

QStringList tst_History::ids(CallHistory::SubPage page)
{
    QStringList ids;
    const CallListModel &calls = m_history->calls(page);
    for (int row = 0; row < calls.rowCount(); ++row)
        ids.append(calls.index(row, CallListModel::Id).data().toString());
    return ids;
}

// Reads through database objects of its own, page after page, until a page comes back empty. For
// jan that is 15 + 15 + 13 = 43, and the fourth page ends the loop. A failed read ends it too,
// with the calls counted so far.
int tst_History::callsInDatabase(const QString &userId)
{
    int calls = 0;
    for (quint32 page = 0;; ++page) {
        std::vector<CallRecord> rows;
        if (CallHistoryDB(DatabaseAddress::embedded(m_path))
                    .ReadPage(CallHistoryDB::Direction::Incoming, userId, page, rows) != 0 ||
            rows.empty())
            return calls;
        calls += int(rows.size());
    }
}

void tst_History::pagesThroughTheCalls()
{
    logIn(QStringLiteral("jan"), QStringLiteral("1"));
    // Jan has 43 incoming calls: pages of 15, 15 and 13, newest first.
    QCOMPARE(m_history->page(CallHistory::Incoming), 0u);
    // Ids 43 down to 29 make the 15 rows of a full page.
    QCOMPARE(ids(CallHistory::Incoming).size(), 15);
    QCOMPARE(ids(CallHistory::Incoming).first(), QStringLiteral("43"));
    QCOMPARE(ids(CallHistory::Incoming).last(), QStringLiteral("29"));

    // "Następne" on the newest page reads it again and stays on it.
    m_history->newer(CallHistory::Incoming);
    QCOMPARE(m_history->page(CallHistory::Incoming), 0u);
    QCOMPARE(ids(CallHistory::Incoming).first(), QStringLiteral("43"));

    // Row count with the first and last id of each older page. The first page ends at 29, so the
    // second runs from 28 to 14 and the third from 13 to 1.
    const std::pair<int, QStringList> older[] = {
        {15, {QStringLiteral("28"), QStringLiteral("14")}},
        {13, {QStringLiteral("13"), QStringLiteral("1")}},
        {0, {}}, // past the oldest call: an empty page
        {0, {}},
    };
    for (const auto &[rows, ends] : older) {
        m_history->older(CallHistory::Incoming);
        const QStringList shown = ids(CallHistory::Incoming);
        QCOMPARE(shown.size(), rows);
        if (!ends.isEmpty()) {
            QCOMPARE(shown.first(), ends.first());
            QCOMPARE(shown.last(), ends.last());
        }
    }
    // Four steps from page 0 give 4: the counter moves on even when the page read is empty.
    QCOMPARE(m_history->page(CallHistory::Incoming), 4u);
    // Pages are counted from 0 but shown from 1.
    QCOMPARE(m_history->pageText(CallHistory::Incoming), QStringLiteral("Strona 5"));
    m_history->newer(CallHistory::Incoming);
    // A step back from 4 goes to 3, still an empty page; newest() below jumps straight to page 0.
    QCOMPARE(m_history->page(CallHistory::Incoming), 3u);
    m_history->newest(CallHistory::Incoming);
    QCOMPARE(m_history->page(CallHistory::Incoming), 0u);
    QCOMPARE(ids(CallHistory::Incoming).first(), QStringLiteral("43"));

    // The outgoing counter is the outgoing list's own.
    m_history->reload(CallHistory::Outgoing);
    QCOMPARE(ids(CallHistory::Outgoing).size(), 15);
    QCOMPARE(ids(CallHistory::Outgoing).first(), QStringLiteral("32"));
    QCOMPARE(m_history->page(CallHistory::Incoming), 0u);
}

void tst_History::rowsAsShown()
{
    logIn(QStringLiteral("jan"), QStringLiteral("1"));
    CallListModel &calls = m_history->calls(CallHistory::Incoming);
    // A plain string stands in for the icon, so the decoration can be compared as text.
    calls.setUnansweredDecoration(QStringLiteral("unanswered"));
    const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
        return calls.index(row, column).data(role);
    };
    // Row 1 is call 42: 2026-12-12 10:40:51, unanswered, from Iskra's mobile.
    QCOMPARE(cell(1, CallListModel::Date).toString(), QStringLiteral("2026-12-12"));
    QCOMPARE(cell(1, CallListModel::Length).toString(), QStringLiteral("0"));
    QCOMPARE(cell(1, CallListModel::Date, Qt::DecorationRole).toString(), QStringLiteral("unanswered"));
    QVERIFY(cell(0, CallListModel::Date, Qt::DecorationRole).isNull());
    QCOMPARE(cell(1, CallListModel::Number).toString(), QStringLiteral("601234567"));
    QVERIFY(!cell(1, CallListModel::Name).toString().isEmpty());
    // Names follow the contact bases and the users as they arrive after the login.
    QTRY_COMPARE(cell(2, CallListModel::Name).toString(), QStringLiteral("Budimex Serwis Mazur Krzysztof"));
    QTRY_COMPARE(cell(0, CallListModel::Name).toString(), QStringLiteral("Nowak Anna"));
    // Hours without a leading zero.
    QCOMPARE(cell(2, CallListModel::Time).toString(), QStringLiteral("9:12:05"));
    // Surrounding blanks are dropped, and an hour of two digits such as 10 stays whole.
    QCOMPARE(CallListModel::timeText(QStringLiteral(" 10:40:51 ")), QStringLiteral("10:40:51"));
    QCOMPARE(CallListModel::timeText(QStringLiteral("00:05:00")), QStringLiteral("0:05:00"));
    // An unknown caller.
    for (int row = 0; row < calls.rowCount(); ++row)
        if (calls.call(row).number.startsWith(QStringLiteral("0511")))
            QCOMPARE(cell(row, CallListModel::Name).toString(), QStringLiteral("[nieznany]"));

    // Sorted by a column the list keeps that order for the next page too.
    m_history->calls(CallHistory::Incoming).sort(CallListModel::Length, Qt::AscendingOrder);
    QCOMPARE(cell(0, CallListModel::Length).toString(), QStringLiteral("0"));
    m_history->older(CallHistory::Incoming);
    QCOMPARE(cell(0, CallListModel::Length).toString(), QStringLiteral("0"));
    // Row 14 is the last of a full page. With zero at the top and a positive length at the bottom,
    // the newly read page is in ascending order.
    QVERIFY(cell(14, CallListModel::Length).toInt() > 0);
}

void tst_History::missedSinceLastSeenAtLogin()
{
    // Connected before the login, because the signal is emitted in the course of it.
    QSignalSpy missed(m_history, &CallHistory::missedSinceLastSeen);
    logIn(QStringLiteral("jan"), QStringLiteral("1"));
    QTRY_COMPARE(missed.count(), 1);
    // Every third generated call and call 42 went unanswered, all after jan was
    // last seen (2026-12-01 08:00).
    const auto found = missed.first().first().value<std::vector<quint32>>();
    // 14 of the generated calls and call 42 make 15, listed newest first.
    QCOMPARE(found.size(), size_t(15));
    QCOMPARE(found.front(), 42u);
    QCOMPARE(found.back(), 1u);
}

void tst_History::deleteKeepsTheRefusedCall()
{
    logIn(QStringLiteral("jan"), QStringLiteral("1"));
    QVERIFY(m_history->mayDelete());
    const int before = callsInDatabase(QStringLiteral("1"));
    // Calls 43, 42 (refused by the database) and 41.
    const QStringList failures = m_history->deleteRows(CallHistory::Incoming, {0, 1, 2});
    // One message for the one refused row. The refusal in the middle does not stop call 41 after
    // it from being deleted, hence two calls fewer in the database.
    QCOMPARE(failures.size(), 1);
    QVERIFY(failures.first().startsWith(QStringLiteral("Operacja usunięcia wpisu zakończona niepowodzeniem")));
    QCOMPARE(callsInDatabase(QStringLiteral("1")), before - 2);
    // The page read again lists the kept one.
    QCOMPARE(ids(CallHistory::Incoming).first(), QStringLiteral("42"));
    // Older calls fill the page up again: 42, then 40 down to 27.
    QCOMPARE(ids(CallHistory::Incoming).size(), 15);
}

void tst_History::deleteNeedsThePrivilege()
{
    // Anna's privileges (5) do not include deleting history.
    logIn(QStringLiteral("anna"), QStringLiteral("2"));
    QVERIFY(!m_history->mayDelete());
    QCOMPARE(ids(CallHistory::Incoming).size(), 2);
    // Both of Anna's rows are asked for. Lacking the privilege gives an empty list, not failure
    // messages, so the list and the database are each checked for still having both calls.
    QCOMPARE(m_history->deleteRows(CallHistory::Incoming, {0, 1}), QStringList());
    QCOMPARE(ids(CallHistory::Incoming).size(), 2);
    QCOMPARE(callsInDatabase(QStringLiteral("2")), 2);
}

void tst_History::dialBack()
{
    logIn(QStringLiteral("jan"), QStringLiteral("1"));
    HistoryTab tab(*m_history, m_klient->ownPhones(), m_klient->callControl());
    QSignalSpy dialling(&m_klient->callControl(), &CallControl::diallingOpened);
    tab.dialBack(CallHistory::Incoming, 0);
    QCOMPARE(dialling.count(), 1);

    // With no phone of the user's own there is nothing to dial from: the count stays at 1 and a
    // box explains why.
    m_klient->ownPhones().setPhones({}, QString());
    tab.dialBack(CallHistory::Incoming, 0);
    QCOMPARE(dialling.count(), 1);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes.first().text,
             QStringLiteral("Nie posiadasz przypisanego numeru telefonu.\nSkontaktuj się z administratorem"));
}

void tst_History::tabPagesAndReloads()
{
    logIn(QStringLiteral("jan"), QStringLiteral("1"));
    HistoryTab tab(*m_history, m_klient->ownPhones(), m_klient->callControl());
    // A zero width hides the id column from the user, while the model still supplies the ids.
    QCOMPARE(tab.list(CallHistory::Incoming)->columnWidth(CallListModel::Id), 0);
    QCOMPARE(tab.pageLabel()->text(), QStringLiteral("Strona 1"));
    // Created after the tab, so it counts just the loading started by the click.
    QSignalSpy loading(m_history, &CallHistory::loadingChanged);
    tab.olderButton()->click();
    QCOMPARE(tab.pageLabel()->text(), QStringLiteral("Strona 2"));
    // The buttons are off while the page loads and on again afterwards.
    QCOMPARE(loading.count(), 2);
    QCOMPARE(loading.at(0).first().toBool(), true);
    QVERIFY(tab.olderButton()->isEnabled() && tab.newerButton()->isEnabled());

    // Another sub-page shows its own counter; coming back keeps the first one's.
    tab.subPages()->setCurrentIndex(CallHistory::Outgoing);
    QCOMPARE(tab.pageLabel()->text(), QStringLiteral("Strona 1"));
    QCOMPARE(m_history->calls(CallHistory::Outgoing).rowCount(), 15);
    tab.subPages()->setCurrentIndex(CallHistory::Incoming);
    QCOMPARE(tab.pageLabel()->text(), QStringLiteral("Strona 2"));
    // Call 28 heads the second page, so the rows were kept along with the counter.
    QCOMPARE(ids(CallHistory::Incoming).first(), QStringLiteral("28"));
    tab.newestButton()->click();
    QCOMPARE(tab.pageLabel()->text(), QStringLiteral("Strona 1"));

    // With a folder named, the second page as the user sees it (the demo's data).
    if (const QString folder = qEnvironmentVariable("OSTREL_SCREENSHOT_DIR"); !folder.isEmpty()) {
        // Waits for both contact bases, so that the picture shows the names they supply.
        QTRY_VERIFY(m_klient->contacts().central().isLoaded() && m_klient->contacts().own().isLoaded());
        tab.resize(640, 420);
        tab.olderButton()->click();
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QVERIFY(tab.grab().save(QDir(folder).filePath(QStringLiteral("history-page2.png"))));
    }
}

// The tab is a widget, so the test needs a full application object, not a GUI-less one.
QTEST_MAIN(tst_History)
#include "tst_history.moc"
