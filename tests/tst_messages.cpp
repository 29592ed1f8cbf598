// Messages between users: clients logged in through the simulator against an
// embedded database write to one user, to a set and to all, and answer; the WI
// checks; the limit of open windows; the stored messages' pages and deleting;
// the messages that arrived while the user was away.

#include "CtiSimulator.h"

#include "consoles/UsersDirectory.h"
#include "contacts/CallHistory.h"
#include "core/Klient.h"
#include "db/DbReconnectGate.h"
#include "db/SessionDB.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"
#include "notify/MessageWindowCount.h"
#include "notify/MessageWindows.h"
#include "notify/StoredMessages.h"
#include "notify/TFormMaxMsgWindows.h"
#include "notify/TFormWiadomosc.h"
#include "notify/UserMessages.h"
#include "support/FirebirdFixture.h"
#include "support/LogCapture.h"
#include "support/RecordingMessageBoxes.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

namespace {

// One client as the program composes it, with its message windows.
struct Client
{
    // Declared before windows so that it is destroyed after it: members go in reverse order, and
    // the windows are built on this client's parts.
    std::unique_ptr<Klient> klient = std::make_unique<Klient>();
    std::unique_ptr<MessageWindows> windows;

    Client()
    {
        Klient &k = *klient;
        // The windows share the client's messages, settings and window count, so a message handled
        // by klient->messages() turns up in open() with no further wiring in the tests.
        windows = std::make_unique<MessageWindows>(k.messages(), k.storedMessages(), k.usersDirectory(), k.session(),
                                                   k.settings(), k.messageWindows());
    }
    // Closes what is still open while the session, settings and window count exist; klient itself
    // goes only after this body has run.
    ~Client()
    {
        windows->closeAll();
        windows.reset();
    }
    QList<TFormWiadomosc *> open() const { return windows->windows(); }
};

// The label tells the state of a window: "Do:" while a message is being written, "Od:" for one
// just received, and "sender  >>>  recipient" for a stored one opened at login.
QString who(const TFormWiadomosc *window)
{
    return window->whoLabel()->text();
}

} // namespace

// Runs the whole path of a message. One client's window sends over the link, the simulator stores
// the text and passes it on, and a window opens at the other client; the test then looks at that
// window and, through a session of its own, at the table. Delivery goes through the event loop, so
// arrivals are awaited with QTRY macros, while calls made straight to WI() are checked at once.
class tst_Messages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newMessagesOpenAtLogin();
    void toOneUserAndTheReply();
    void toASet();
    void toAll();
    void hostileTextTravelsAsOneCommand();
    void receivedChecks_data();
    void receivedChecks();
    void windowLimit();
    void serverMessageIsNotAnswered();
    void seventyUsersFillSixtyFourSlots();
    void pagesOfStoredMessages();
    void deletingFollowsTheOtherParty();

private:
    // Logged in with the users read; what opened at the login is closed unless kept.
    std::unique_ptr<Client> logIn(const QString &login, bool keepWindows = false);
    QStringList column(const QString &sql, const QVariantList &parameters = {});
    int execute(const QString &sql, const QVariantList &parameters = {});
    // Returns null when the window is missing or is not being written in. A sent window is deleted
    // later, so a caller that looks at it again has to hold the result in a QPointer.
    TFormWiadomosc *write(Client &from, TFormWiadomosc *window, const QString &text);

    QTemporaryDir m_dir;
    QString m_template;
    QString m_path;
    // Raised by every init(), thus also for each data row, which gives each run a database file of
    // its own.
    int m_run = 0;
    // Serves the database at m_path; logIn() needs it started, since it asks it for the port.
    std::unique_ptr<CtiSimulator> m_simulator;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
};

// Creates the template database once. The settings directory is put into the environment here,
// before the first client is built, so that the tests stay away from the settings of the user who
// runs them.
void tst_Messages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    m_template = m_dir.filePath(QStringLiteral("template.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_template);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Each test starts from the demo installation as it was created.
void tst_Messages::init()
{
    // The gate is one object for the whole process, so what an earlier test left in it would
    // otherwise carry over into this one.
    DbReconnectGate::instance().reset();
    m_path = m_dir.filePath(QStringLiteral("messages%1.fdb").arg(++m_run));
    QVERIFY(QFile::copy(m_template, m_path));
    // QFile::copy takes over the permissions of the template; the copy has to be writable for its
    // owner because the tests insert and delete rows.
    QFile(m_path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    SimulatorConfig config;
    // Port 0 lets the system pick a free one; logIn() reads the real number back from the
    // simulator.
    config.port = 0;
    config.database.path = m_path;
    // Keeps test processes running side by side, and consecutive runs of one process, on different
    // ports. Process 3007 gives 3007 % 1500 = 7, so 24070 in even runs and 24075 in odd ones. The
    // highest base is 24000 + 14990 + 5 = 38995, which fits quint16.
    config.udpBasePort = quint16(24000 + (QCoreApplication::applicationPid() % 1500) * 10 + (m_run % 2) * 5);
    m_simulator = std::make_unique<CtiSimulator>(config);
    QVERIFY(m_simulator->start());
}

// The clients are locals of the test functions, so they are already gone when the simulator is
// stopped here.
void tst_Messages::cleanup()
{
    m_simulator.reset();
    m_boxes.reset();
}

// Goes through the real login and returns once the session has asked for the messages to be loaded
// and the user directory is read. The tests need the directory for the names on their windows.
std::unique_ptr<Client> tst_Messages::logIn(const QString &login, bool keepWindows)
{
    auto client = std::make_unique<Client>();
    CtiLink &link = client->klient->link();
    // At 3,600,000 no keep-alive falls due during a test and mixes with the traffic being checked.
    link.setKeepAliveInterval(3600 * 1000);
    link.setServerAddress(QStringLiteral("127.0.0.1"));
    link.setServerPort(m_simulator->port());
    link.setCredentials(login, QStringLiteral("demo"));
    // Attached before the login starts; a signal emitted before the spy exists would not be
    // counted and the wait below would time out.
    QSignalSpy messagesDue(&client->klient->session(), &LoginSession::messagesLoadDue);
    link.GuzikPolaczClick();
    // On failure the QTRY macros execute a plain return, which does not compile in a function that
    // returns a value, hence the void lambda. A failure ends the lambda only: it is recorded, and
    // logIn() still hands back the client.
    [&] {
        QTRY_COMPARE(messagesDue.count(), 1);
        QTRY_VERIFY(client->klient->usersDirectory().usersLoaded());
    }();
    // Jan's login opens a window for a stored message from Anna. Tests that later expect exactly
    // one open window count from the empty state made here.
    if (!keepWindows)
        client->windows->closeAll();
    return client;
}

// Opens a session of its own on the file the simulator uses, so it sees what was really committed
// and not what a client holds in memory. The parameters fill the question marks in order.
QStringList tst_Messages::column(const QString &sql, const QVariantList &parameters)
{
    SessionDB db(DatabaseAddress::embedded(m_path));
    QStringList rows;
    db.SetStringList(&rows);
    db.ExecSQL(sql, parameters);
    return rows;
}

// The callers take 0 as success. Rows of a SELECT are not collected here; column() is for that.
int tst_Messages::execute(const QString &sql, const QVariantList &parameters)
{
    SessionDB db(DatabaseAddress::embedded(m_path));
    return db.ExecSQL(sql, parameters);
}

// Types the text into a window being written and sends it.
TFormWiadomosc *tst_Messages::write(Client &from, TFormWiadomosc *window, const QString &text)
{
    if (!window || !window->isComposing())
        return nullptr;
    window->editor()->setPlainText(text);
    // The same call as for the window's button. Its effect depends on the state: a window being
    // written is sent, a window being read turns into an answer.
    from.windows->act(window);
    return window;
}

void tst_Messages::newMessagesOpenAtLogin()
{
    // Jan was last seen on 1 December; Anna wrote to him on the 12th, and a
    // message to all users has no single recipient.
    auto jan = logIn(QStringLiteral("jan"), true);
    // The windows open from the event loop after the login, so their number is awaited.
    QTRY_COMPARE(jan->open().size(), 1);
    TFormWiadomosc *window = jan->open().first();
    QCOMPARE(who(window), QStringLiteral("Nowak Anna  >>>  Kowalski Jan"));
    QCOMPARE(window->text(), QStringLiteral("Klient z Iskry prosi o oddzwonienie."));
    QCOMPARE(window->dateLabel()->text(), QStringLiteral("2026-12-12, 10:05:00"));
    QCOMPARE(window->actionButton()->text(), QStringLiteral("NOWA WIAD."));
    QVERIFY(!window->isComposing());
    // "NOWA WIAD." writes to the other party.
    jan->windows->act(window);
    QVERIFY(window->isComposing());
    // Slot 0 holds the id of the other party, here Anna's 2, although Jan is the recipient of the
    // message shown.
    QCOMPARE(window->recipients().first(), QStringLiteral("2"));
    QCOMPARE(who(window), QStringLiteral("Do: Nowak Anna"));

    // Piotr, last seen 20 November, has nothing addressed to him.
    auto piotr = logIn(QStringLiteral("piotr"), true);
    // That nothing opens cannot be awaited as a condition, so the event loop gets 100 ms in which
    // a wrong window could still appear.
    QTest::qWait(100);
    QVERIFY(piotr->open().isEmpty());
}

void tst_Messages::toOneUserAndTheReply()
{
    auto jan = logIn(QStringLiteral("jan"));
    auto anna = logIn(QStringLiteral("anna"));

    // In the demo database 1 is Jan, 2 is Anna and 3 is Piotr; the ids travel as text.
    TFormWiadomosc *writing = jan->windows->openToUser(QStringLiteral("2"));
    QVERIFY(writing);
    QCOMPARE(who(writing), QStringLiteral("Do: Nowak Anna"));
    QCOMPARE(writing->groupLabel()->text(), QStringLiteral("Grupa: Sprzedaż"));
    QPointer<TFormWiadomosc> sent = write(*jan, writing, QStringLiteral("  It's \"ready\" & waiting  "));
    // The pointer turns null when the window has been deleted, which happens only after a message
    // was sent.
    QTRY_VERIFY(sent.isNull());

    QTRY_COMPARE(anna->open().size(), 1);
    TFormWiadomosc *received = anna->open().first();
    QCOMPARE(who(received), QStringLiteral("Od: Kowalski Jan"));
    QCOMPARE(received->text(), QStringLiteral("It's \"ready\" & waiting"));
    // The receiving side keeps the id of the last sender, here Jan's.
    QCOMPARE(anna->klient->messages().lastSenderId(), QStringLiteral("1"));
    // Stored as typed, apart from the blanks around it: no quote is doubled.
    QCOMPARE(column(QStringLiteral("SELECT BODY FROM view_msg WHERE USERIDA = 1 AND USERIDB = 2 "
                                   "AND BODY STARTING WITH 'It'")),
             QStringList{QStringLiteral("It's \"ready\" & waiting")});

    // The reply goes back to the sender.
    anna->windows->act(received);
    QVERIFY(received->isComposing());
    QCOMPARE(who(received), QStringLiteral("Do: Kowalski Jan"));
    // The received text is cleared when the window turns into an answer, so nothing of it is sent
    // back with "Dobrze.".
    QVERIFY(received->text().isEmpty());
    write(*anna, received, QStringLiteral("Dobrze."));
    QTRY_COMPARE(jan->open().size(), 1);
    QCOMPARE(who(jan->open().first()), QStringLiteral("Od: Nowak Anna"));
    QCOMPARE(jan->open().first()->text(), QStringLiteral("Dobrze."));
}

void tst_Messages::toASet()
{
    auto jan = logIn(QStringLiteral("jan"));
    auto anna = logIn(QStringLiteral("anna"));
    auto piotr = logIn(QStringLiteral("piotr"));

    // The user's own entry is skipped.
    TFormWiadomosc *writing =
        jan->windows->openToUsers({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")});
    QVERIFY(writing);
    QCOMPARE(who(writing), QStringLiteral("Do: 2 użytkowników"));
    // The recipients are a list of fixed length filled from the front; unused slots hold empty
    // strings. With Jan's own 1 left out, 3 moves up to slot 1 and slot 2 stays empty.
    QCOMPARE(writing->recipients().mid(0, 3), (QStringList{"2", "3", ""}));
    write(*jan, writing, QStringLiteral("Zebranie o 15."));
    QTRY_COMPARE(anna->open().size(), 1);
    QTRY_COMPARE(piotr->open().size(), 1);
    QCOMPARE(piotr->open().first()->text(), QStringLiteral("Zebranie o 15."));
    // A message to a set is stored as one row for each recipient, and the sender who was left out
    // gets none.
    QCOMPARE(column(QStringLiteral("SELECT USERIDB FROM view_msg WHERE BODY = ? ORDER BY USERIDB"),
                    {QStringLiteral("Zebranie o 15.")}),
             (QStringList{"2", "3"}));

    // Nobody chosen: the box, and no window.
    QVERIFY(!jan->windows->openToUsers({}));
    QVERIFY(m_boxes->boxes.last().text.startsWith(QStringLiteral("Zaznacz najpierw użytkownika")));
    // Oneself alone.
    QVERIFY(!jan->windows->openToUsers({QStringLiteral("1")}));
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Nie możesz wysłać wiadomości do samego siebie"));
}

void tst_Messages::toAll()
{
    auto jan = logIn(QStringLiteral("jan"));
    auto anna = logIn(QStringLiteral("anna"));

    TFormWiadomosc *writing = jan->windows->openToAll();
    QVERIFY(writing);
    QCOMPARE(who(writing), QStringLiteral("Do: wszystkich"));
    write(*jan, writing, QStringLiteral("Dzień otwarty w piątek."));
    QTRY_COMPARE(anna->open().size(), 1);
    QCOMPARE(who(anna->open().first()), QStringLiteral("Od: Kowalski Jan (do wszystkich)"));

    // The sender's own row, and a copy for each of the seven other users, all global.
    const QString body = QStringLiteral("Dzień otwarty w piątek.");
    // 987654321 is the recipient id that means all users. The row that bears it is the sender's
    // own; the rows for 2 to 8 are the copies for the others, which makes eight in total.
    QCOMPARE(
        column(QStringLiteral("SELECT idUserB FROM Msg WHERE body = ? AND \"GLOBAL\" = 1 ORDER BY idUserB"), {body}),
        (QStringList{"2", "3", "4", "5", "6", "7", "8", "987654321"}));
    // Jan's list shows his own row once, to all.
    jan->klient->storedMessages().loadPage(0);
    const MessageListModel &list = jan->klient->storedMessages().list();
    int shown = 0;
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.row(row).message.body != body)
            continue;
        ++shown;
        QCOMPARE(list.row(row).recipientName, QStringLiteral("[ WSZYSCY ]"));
    }
    // Counted outside the loop because a list without the message would pass the loop with no
    // comparison made. The value 1 also shows that the seven copies for the others stay out of
    // Jan's list.
    QCOMPARE(shown, 1);
}

void tst_Messages::hostileTextTravelsAsOneCommand()
{
    auto jan = logIn(QStringLiteral("jan"));
    auto anna = logIn(QStringLiteral("anna"));

    // Quotes, '&', a line break, the character the code page writes as the
    // end-of-message byte, and far more than a message holds.
    const QString head = QStringLiteral("It''s & <b>\"x\"</b>\r\nnext ˙ end ");
    const QString text = head + QString(10000, u'y');
    TFormWiadomosc *writing = jan->windows->openToUser(QStringLiteral("2"));
    write(*jan, writing, text);
    QTRY_COMPARE(anna->open().size(), 1);

    // The edit keeps 999 characters; the plain edit stores the line break as LF.
    QString expected = UserMessages::preparedText(QString(head).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) +
                                                  QString(10000, u'y'));
    // The line break is shortened before the text is cut. Done after the cut, it would leave the
    // expected text one character short of the limit, as CR LF takes two characters and LF one.
    QCOMPARE(expected.size(), UserMessages::kWrittenLimit);
    // Matched by its first two letters, so that a text stored altered or cut elsewhere shows up in
    // the comparison and not as a missing row.
    QCOMPARE(column(QStringLiteral("SELECT BODY FROM Msg WHERE idUserA = 1 AND idUserB = 2 AND body STARTING WITH "
                                   "'It'")),
             QStringList{expected});
    // On the wire only the end-of-message character is replaced.
    QCOMPARE(anna->open().first()->text(), QString(expected).replace(u'˙', u'\''));
    // And nothing else arrived.
    QTest::qWait(100);
    QCOMPARE(anna->open().size(), 1);
    // No window shows HTML it was sent.
    QVERIFY(!anna->open().first()->view()->toHtml().contains(QStringLiteral("<b>")));
}

// The rows feed WI() with "sender&recipient&date&text" closed by the byte 0xFF. Result 0 accepts;
// 1 is a missing mark after the sender or recipient, 2 an id that is too long, 3 a missing end, 4
// a text that is too long, 5 a missing mark after the date.
void tst_Messages::receivedChecks_data()
{
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("shownWho");
    const QByteArray end(1, '\xFF');
    // One character over the limit: ids of 20 characters pass in a later row, 21 are refused.
    const QByteArray longId(21, '1');
    QTest::newRow("no sender mark") << QByteArray("1") + end << 1 << "brak znacznika numeru użytkownika"
                                    << "";
    QTest::newRow("sender too long") << longId + "&2&d&t" + end << 2 << "za długi numer użytkownika"
                                     << "";
    QTest::newRow("no recipient mark") << QByteArray("1&2") + end << 1 << "brak znacznika ID odbiorcy"
                                       << "";
    QTest::newRow("recipient too long") << "1&" + longId + "&d&t" + end << 2 << "za długi ID odbiorcy"
                                        << "";
    QTest::newRow("no date mark") << QByteArray("1&2&d") + end << 5 << "brak znacznika daty nadania"
                                  << "";
    // A line break does not end a message; only the end byte does.
    QTest::newRow("no end of message") << QByteArray("1&2&d&tekst\r\n") << 3 << "brak końca linii"
                                       << "";
    // 1001 characters are refused and the next row's 1000 are accepted, which pins the limit for
    // received text from both sides.
    QTest::newRow("text too long") << "1&2&d&" + QByteArray(1001, 'x') + end << 4 << "za długa wiadomość"
                                   << "";
    QTest::newRow("longest text") << "1&2&d&" + QByteArray(1000, 'x') + end << 0 << ""
                                  << "Od: Kowalski Jan";
    // An id of full length that matches no user is still accepted: the window opens and says that
    // the sender is unknown. Twenty nines are more than an unsigned 64-bit number can hold.
    QTest::newRow("ids of 20") << QByteArray(20, '9') + "&" + QByteArray(20, '9') + "&d&t" + end << 0 << ""
                               << "Nadawca wiadomości nieznany";
    // Sender 0 is shown as the server and recipient 987654321 as all users.
    QTest::newRow("the server to all") << "0&987654321&d&t" + end << 0 << ""
                                       << "Od: Serwer CTI (do wszystkich)";
}

void tst_Messages::receivedChecks()
{
    QFETCH(QByteArray, fields);
    QFETCH(int, result);
    QFETCH(QString, logged);
    QFETCH(QString, shownWho);
    auto anna = logIn(QStringLiteral("anna"));
    // Started after the login, so that its entries cannot be taken for those of the command under
    // test.
    LogCapture log;
    QSignalSpy sounds(anna->klient.get(), &Klient::soundRequested);
    // WI() gets the first byte and the position after the last, as the link would pass them. It
    // opens the window and asks for the sound before it returns, so the checks below do not wait.
    QCOMPARE(anna->klient->messages().WI(fields.constData(), fields.constData() + fields.size()), result);
    if (!logged.isEmpty())
        QVERIFY2(log.contains(logged), qPrintable(logged));
    QCOMPARE(anna->open().size(), result == 0 ? 1 : 0);
    QCOMPARE(sounds.count(), result == 0 ? 1 : 0);
    if (result == 0) {
        QCOMPARE(who(anna->open().first()), shownWho);
        QCOMPARE(sounds.first().first().value<SoundEvent>(), SoundEvent::Message);
    }
}

// Fills the shared window count by direct calls to WI() and checks both ways of being refused: a
// received message, where the dialog comes later, and a message to be written, where it comes at
// once.
void tst_Messages::windowLimit()
{
    auto anna = logIn(QStringLiteral("anna"));
    const QByteArray command = QByteArray("1&2&d&t") + '\xFF';
    UserMessages &messages = anna->klient->messages();
    for (int i = 0; i < MessageWindowCount::kLimit; ++i)
        QCOMPARE(messages.WI(command.constData(), command.constData() + command.size()), 0);
    // With 20 open the 21st opens; with 21 open the request is refused.
    QCOMPARE(anna->open().size(), 20);
    QCOMPARE(messages.WI(command.constData(), command.constData() + command.size()), 0);
    QCOMPARE(anna->open().size(), 21);
    // The dialog is modal: it is answered as soon as it shows.
    QStringList shownTexts;
    // Declared after shownTexts, which its handler appends to, so the timer is destroyed first and
    // cannot fire into a list that is gone.
    QTimer answer;
    // A modal dialog runs its own event loop and holds up the caller. The timer keeps firing
    // inside that loop, so it can read the text and press the button, which lets the caller go on.
    connect(&answer, &QTimer::timeout, this, [&] {
        TFormMaxMsgWindows &dialog = anna->windows->limitDialog();
        if (!dialog.isVisible())
            return;
        shownTexts.append(dialog.textLabel()->text());
        if (auto *button = dialog.findChild<QPushButton *>())
            button->click();
    });
    answer.start(10);
    QSignalSpy limit(&messages, &UserMessages::windowLimitReached);
    // -1 marks a refusal because of the limit, apart from the positive codes for a malformed
    // command.
    QCOMPARE(messages.WI(command.constData(), command.constData() + command.size()), -1);
    QCOMPARE(limit.count(), 1);
    // Shown after the refusal was answered, not inside the handler.
    QVERIFY(shownTexts.isEmpty());
    QTRY_COMPARE(shownTexts, QStringList{QStringLiteral("Otwarto maksymalną liczbę 21 wiadomości.")});
    QCOMPARE(anna->open().size(), 21);

    // Writing is refused the same way.
    QVERIFY(!anna->windows->openToAll());
    // No wait is needed: openToAll() returns only after its dialog was answered, so the second
    // text is already in the list.
    QCOMPARE(shownTexts.size(), 2);
}

void tst_Messages::serverMessageIsNotAnswered()
{
    auto anna = logIn(QStringLiteral("anna"));
    // The words after the recipient's id are joined by single blanks into one text. An empty
    // answer means that the command was carried out.
    QVERIFY(m_simulator->execute({"message", "2", "Przerwa", "techniczna"}).isEmpty());
    QTRY_COMPARE(anna->open().size(), 1);
    TFormWiadomosc *window = anna->open().first();
    QCOMPARE(who(window), QStringLiteral("Od: Serwer CTI"));
    QCOMPARE(window->text(), QStringLiteral("Przerwa techniczna"));
    QVERIFY(!window->actionButton()->isEnabled());
    // Called directly, past the disabled button, to show that act() refuses on its own and leaves
    // the window as it was.
    anna->windows->act(window);
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Wysyłanie wiadomości do serwera nie jest możliwe"));
    QVERIFY(!window->isComposing());
}

// Of the ids 1 to 70 Jan's own 1 is skipped, which leaves 69 for 64 slots: 2 to 65 are taken and
// 66 to 70 are dropped without refusing the window. The slots are filled even with ids that no
// demo user has.
void tst_Messages::seventyUsersFillSixtyFourSlots()
{
    auto jan = logIn(QStringLiteral("jan"));
    QStringList chosen;
    for (int id = 1; id <= 70; ++id)
        chosen.append(QString::number(id));
    TFormWiadomosc *window = jan->windows->openToUsers(chosen);
    QVERIFY(window);
    const QStringList &slots_ = window->recipients();
    QCOMPARE(slots_.size(), TFormWiadomosc::kRecipientSlots);
    QCOMPARE(slots_.first(), QStringLiteral("2"));
    QCOMPARE(slots_.last(), QStringLiteral("65"));
    QVERIFY(!slots_.contains(QStringLiteral("1")));
    QCOMPARE(who(window), QStringLiteral("Do: 64 użytkowników"));
}

// Jan's list holds 22 messages: the 20 inserted here and two of the demo. In pages of 15 that
// makes 15, then 7, then an empty page.
void tst_Messages::pagesOfStoredMessages()
{
    // The date and time are the same in all 20 rows, so the expected order, last inserted first,
    // cannot come from them.
    for (int i = 1; i <= 20; ++i)
        QCOMPARE(execute(QStringLiteral("INSERT INTO Msg (idUserA, idUserB, datesent, timesent, body, \"GLOBAL\") "
                                        "VALUES (1, 3, '2026-12-13', '09:00:00', ?, 0)"),
                         {QStringLiteral("Wiadomość %1").arg(i)}),
                 0);
    auto jan = logIn(QStringLiteral("jan"));
    StoredMessages &stored = jan->klient->storedMessages();
    CallHistory &history = jan->klient->history();
    // Paging goes through the call history, which keeps the page number, while the rows land in
    // the model of the stored messages.
    history.reload(CallHistory::Messages);
    const MessageListModel &list = stored.list();
    QCOMPARE(list.rowCount(), 15);
    QCOMPARE(list.row(0).message.body, QStringLiteral("Wiadomość 20"));
    QCOMPARE(list.row(0).senderName, QStringLiteral("Kowalski Jan"));
    QCOMPARE(list.row(0).recipientName, QStringLiteral("Wiśniewski Piotr"));
    QVERIFY(list.isEnabled());
    history.older(CallHistory::Messages);
    // Five more of Jan's, Anna's two of the demo, and the message to all is not his.
    QCOMPARE(list.rowCount(), 7);
    // The first page took 20 down to 6, so the second begins with 5.
    QCOMPARE(list.row(0).message.body, QStringLiteral("Wiadomość 5"));
    QCOMPARE(history.pageText(CallHistory::Messages), QStringLiteral("Strona 2"));
    // Going past the last page is allowed and shows an empty list.
    history.older(CallHistory::Messages);
    QCOMPARE(list.rowCount(), 0);
}

// A message between two users leaves the table only when both have removed it; until then the
// Deleted column records the one who did. In these rows 2 stands for Anna's removal and 1 for
// Jan's.
void tst_Messages::deletingFollowsTheOtherParty()
{
    QCOMPARE(execute(QStringLiteral("INSERT INTO Msg (idUserA, idUserB, datesent, timesent, body, \"GLOBAL\", Deleted) "
                                    "VALUES (2, 1, '2026-12-13', '09:00:00', 'Anna usunęła', 0, 2)")),
             0);
    QCOMPARE(execute(QStringLiteral("INSERT INTO Msg (idUserA, idUserB, datesent, timesent, body, \"GLOBAL\") "
                                    "VALUES (1, 987654321, '2026-12-13', '09:30:00', 'Do wszystkich', 1)")),
             0);
    auto jan = logIn(QStringLiteral("jan"));
    StoredMessages &stored = jan->klient->storedMessages();
    QVERIFY(stored.mayDelete());
    stored.loadPage(0);
    const MessageListModel &list = stored.list();
    QCOMPARE(list.rowCount(), 4);
    std::vector<int> all{0, 1, 2, 3};
    // An empty answer is no proof of deletion, since Anna gets one below although she may not
    // delete. The row counts that follow decide.
    QVERIFY(stored.deleteRows(all).isEmpty());
    QCOMPARE(list.rowCount(), 0);
    // Removed for good: the one Anna removed already, and the one to all; marked
    // only: the two she still sees.
    QCOMPARE(column(QStringLiteral("SELECT body FROM Msg WHERE body IN ('Anna usunęła', 'Do wszystkich')")),
             QStringList());
    QCOMPARE(column(QStringLiteral("SELECT Deleted FROM Msg WHERE idUserA IN (1, 2) AND idUserB IN (1, 2)")),
             (QStringList{"1", "1"}));
    auto anna = logIn(QStringLiteral("anna"));
    anna->klient->storedMessages().loadPage(0);
    // Jan's removal hides the two messages from him alone; Anna still has both.
    QCOMPARE(anna->klient->storedMessages().list().rowCount(), 2);
    // Anna may not delete.
    QVERIFY(!anna->klient->storedMessages().mayDelete());
    QVERIFY(anna->klient->storedMessages().deleteRows({0}).isEmpty());
    QCOMPARE(anna->klient->storedMessages().list().rowCount(), 2);
}

// Creates the application and runs the private slots in the order of their declaration, with
// init() and cleanup() around each data row. The include after it is needed because a class with
// Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_Messages)
#include "tst_messages.moc"
