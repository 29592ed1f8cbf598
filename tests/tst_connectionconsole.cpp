// The connection console ("Dyspozytor"): the exchange's events through the call
// events' entry points and the UDP channel into the console's telephones, calls,
// counters and history; removals under way while the history lets a call go (run
// under ASan by ./run test); the missed calls brought in at a real login; the
// window offscreen; and the simulator's transfer, hold and ringing end to end.

#include "CtiSimulator.h"

#include "consoles/Call.h"
#include "consoles/CallsHistoryTable.h"
#include "consoles/KonsolaPolaczenController.h"
#include "consoles/KonsolaPolaczenOptions.h"
#include "consoles/KonsolaPolaczenWindowHost.h"
#include "consoles/Phone.h"
#include "consoles/TFormKonsolaPolaczen.h"
#include "consoles/TFrameIncomingCallBase.h"
#include "consoles/UsersDirectory.h"
#include "contacts/CallHistory.h"
#include "contacts/ContactBases.h"
#include "core/Klient.h"
#include "db/DbReconnectGate.h"
#include "foundation/ClientKeys.h"
#include "foundation/Settings.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"
#include "link/OwnPhonesModel.h"
#include "link/PasswordCipher.h"
#include "link/UdpChannel.h"
#include "support/FirebirdFixture.h"
#include "support/RecordingMessageBoxes.h"
#include "support/ScriptedPeer.h"
#include "telephony/CallEvents.h"
#include "widgets/UstawBinder.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QHostAddress>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <QUdpSocket>

#include <memory>

namespace {

// The table is indexed by the enum's integer value, so its order has to follow CallStatus. Index 0
// gives an empty text, and a status added to the enum needs its name added here at the same place.
QString statusName(CallStatus status)
{
    static const char *const names[] = {"", "Ringing", "Talking", "Answered", "Missed", "OnHold", "BeingPassed"};
    return QString::fromLatin1(names[int(status)]);
}

// "101 0226543210 Ringing", with " oczekuje N" while a call waits on the telephone.
QString rowText(const Call &call)
{
    // The telephone comes first and the other party second, so "101 102 Talking" reads as 102
    // talking to our 101.
    QString text = call.ownNumber() + u' ' + call.number() + u' ' + statusName(call.status());
    // A call may have no telephone, so the pointer is tested before the waiting number is read
    // from it.
    if (call.phone() && !call.phone()->waitingNumber().isEmpty())
        text += QStringLiteral(" oczekuje ") + call.phone()->waitingNumber();
    return text;
}

// "in answered 0226543210 101".
QString historyText(const Call &call)
{
    // The four values go through one arg() call, which fills the places in a single pass, so a
    // percent sign inside a number could not be taken for another place.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(call.direction() == CallDirection::Incoming ? "in" : "out",
             call.status() == CallStatus::Answered ? "answered" : statusName(call.status()).toLower(), call.number(),
             call.ownNumber());
}

// The zero point of the test clock. It is fixed and in UTC, so the seconds counted from it depend
// neither on the day of the run nor on a change to summer time.
const QDateTime kStart(QDate(2026, 12, 2), QTime(9, 0, 0), Qt::UTC);

} // namespace

// Each case gets its own Klient and console from init(), while the database, the settings
// directory and the scripted peer are shared by the run. A case reaches a logged-in state by
// connectToPeer(), which needs no login exchange, or by logIn(), which goes through the database.
// It then sends events with feed() and compares the texts from rows() and history(), the counters,
// or the window from openWindow().
class tst_ConnectionConsole : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sequences_data();
    void sequences();
    void callTimes_data();
    void callTimes();
    void endedCallWaitsItsTime();
    void removalWhilePending_data();
    void removalWhilePending();
    void telephonesReloadedUnderCalls();
    void popUpRule_data();
    void popUpRule();
    void contactsAndNotesAtALogin();
    void seedingAtLogin();
    void windowRowsAndFilters();
    void windowSortAndFiltersKept();
    void windowCounterReset_data();
    void windowCounterReset();
    void windowFontSizes_data();
    void windowFontSizes();
    void windowRowMenu();
    void optionsPage();
    void throughTheSimulator();

private:
    void connectToPeer();
    void logIn();
    void feed(const QStringList &events);
    QStringList rows() const;
    QStringList history() const;
    void openWindow();

    // Declared first, so it is destroyed last: the directory with the settings and the database is
    // removed after the members that work with them.
    QTemporaryDir m_dir;
    QString m_database;
    quint16 m_udpPort = 0;
    ScriptedPeer m_peer;
    // Built before m_klient and released after it, so the recorder is in place for the whole life
    // of the client.
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Klient> m_klient;
    // Built on the console and on m_klient's settings, so it has to go before m_klient, both in
    // cleanup() and by the order of these members.
    std::unique_ptr<KonsolaPolaczenWindowHost> m_host;
    // Not owned here. init() takes it from the new m_klient and cleanup() destroys the instance
    // behind it, so it must not be used between cases.
    KonsolaPolaczenController *m_console = nullptr;
    // The time the console sees. It moves only by a "tick" in feed(), while the waiting times of
    // ended rows run on real timers.
    QDateTime m_now;
};

void tst_ConnectionConsole::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before init() builds the first Klient, so that the settings are already pointed at the
    // temporary directory when they are first used.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    m_database = m_dir.filePath(QStringLiteral("console.fdb"));
    // The fixture reports failure as a text and success as an empty one. The text becomes the
    // failure message below.
    const QString error = FirebirdFixture::createDatabase(m_database);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_peer.listen());
    // Binding to port 0 makes the system choose a free UDP port. The number is kept for logIn(),
    // and the probe gives the port up when this function returns.
    QUdpSocket probe;
    QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
    m_udpPort = probe.localPort();
}

void tst_ConnectionConsole::init()
{
    // The gate is one instance for the whole process, so what an earlier case left in it would
    // otherwise carry over into this one.
    DbReconnectGate::instance().reset();
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_klient = std::make_unique<Klient>();
    m_console = &m_klient->connectionConsole();
    m_now = kStart;
    // The lambda reads m_now at each call instead of copying it, so a later "tick" takes effect
    // without setting the clock again.
    m_console->setClock([this] { return m_now; });
    // 3600 * 1000 is far longer than a case runs, so no keep-alive mixes with the data the
    // scripted peer receives.
    m_klient->link().setKeepAliveInterval(3600 * 1000);
    Settings &settings = m_klient->settings();
    settings.set(Keys::EnableKonsPol, true);
    // With both waits at 0 an ended call leaves the rows at once, which lets most cases compare
    // rows() straight after feed(). The cases about waiting set their own values.
    settings.set(Keys::KonsPolAnswWait, 0);
    settings.set(Keys::KonsPolUnanswWait, 0);
    settings.set(Keys::Skora, true);
    settings.set(Keys::PowiadZdarz, true);
    // The settings' file lives through the run: what a case stored is put back.
    for (const BoolKey &key : {Keys::KonsPolShowAnsw, Keys::KonsPolShowUnansw, Keys::KonsPolShowPrzych,
                               Keys::KonsPolShowWych, Keys::KonsPolAOT})
        settings.set(key, key.fallback);
    // These keys hold what the window stores by itself, such as the sorting and its position, so
    // one case's clicks would otherwise decide how the next window opens.
    for (const IntKey &key : {Keys::KonsPolHistSort, Keys::KonsPolX, Keys::KonsPolY, Keys::KonsPolHeight})
        settings.set(key, key.fallback);
    // This key's default is a plain character string, unlike those in the loops above, so it is
    // converted before it is stored.
    settings.set(Keys::KonsPolFontSize, QString::fromLatin1(Keys::KonsPolFontSize.fallback));
}

void tst_ConnectionConsole::cleanup()
{
    // The order matters: the host refers to the console and to the client's settings, so it is
    // released while both still exist.
    m_host.reset();
    m_klient.reset();
    // Every case starts with a console of its own.
    KonsolaPolaczenController::destroyInstance();
    // Released last, so that a message box raised while the client is being torn down still
    // reaches the recorder.
    m_boxes.reset();
}

// A logged-in link to the scripted peer, with jan's two telephones (101 the default).
void tst_ConnectionConsole::connectToPeer()
{
    CtiLink &link = m_klient->link();
    link.setServerAddress(QStringLiteral("127.0.0.1"));
    link.setServerPort(m_peer.port());
    // The peer serves the whole run and its count keeps growing, so the wait is for one connection
    // more than before, not for a fixed number.
    const int before = m_peer.connectionCount();
    link.GuzikPolaczClick();
    QVERIFY(m_peer.waitForConnections(before + 1));
    QTRY_COMPARE(link.state(), LinkState::PODLACZONY);
    // The peer sends no login message here. The link is put into its logged-in look directly, and
    // the telephones are set by hand below.
    link.showLoggedIn();
    m_klient->ownPhones().setPhones({{QStringLiteral("101"), QString()}, {QStringLiteral("201"), QString()}},
                                    QStringLiteral("101"));
    // The console builds its telephones on this signal, so they have to be in ownPhones() before
    // it. They are counted right after, without a turn of the event loop.
    emit m_klient->session().ownPhonesLoaded();
    QCOMPARE(m_console->phones().count(), 2);
    QCOMPARE(m_console->phones().main()->number(), QStringLiteral("101"));
}

// A real login of jan against the demo database (his telephones, contacts and history).
void tst_ConnectionConsole::logIn()
{
    CtiLink &link = m_klient->link();
    link.setServerAddress(QStringLiteral("127.0.0.1"));
    link.setServerPort(m_peer.port());
    link.setCredentials(QStringLiteral("jan"), QStringLiteral("demo"));
    const int before = m_peer.connectionCount();
    link.GuzikPolaczClick();
    QVERIFY(m_peer.waitForConnections(before + 1));
    // The client speaks first. Its message is awaited and then cleared, so that the login answer
    // follows it and a second logIn() in the same case again waits for a new message.
    QVERIFY(m_peer.waitForReceived(1));
    m_peer.clearReceived();
    // Created before the answer is sent, so the signal cannot come before anybody counts it.
    QSignalSpy missed(&m_klient->history(), &CallHistory::missedSinceLastSeen);
    const QByteArray key = PasswordCipher::kDefaultKey;
    // The database user and password are enciphered with the default key, while the database path
    // and the UDP port travel as plain fields between "&" signs.
    m_peer.send("!LP&" + PasswordCipher::encipher(QStringLiteral("SYSDBA"), key).toLatin1() + '&' +
                PasswordCipher::encipher(QStringLiteral("masterkey"), key).toLatin1() + '&' + m_database.toUtf8() +
                "&0&1&127.0.0.1&" + QByteArray::number(m_udpPort) + "&0&0&0\r\n");
    QTRY_COMPARE(link.state(), LinkState::ZALOGOWANY);
    // The state alone is not enough: the missed calls arrive after it. Waiting for this signal
    // means the caller finds the history already seeded.
    QTRY_COMPARE(missed.count(), 1);
}

// "DW a b [referrer]", "DM line a b [referrer]", "ST n" through the call events'
// handlers; "PT n", "OT n", "DZ n", "CO line state" as datagrams; "tick s" moves
// the clock; "reload" builds the telephones again, as a reload of the user's data does.
void tst_ConnectionConsole::feed(const QStringList &events)
{
    // The events run strictly in the order given, and each one is handled before the next is read.
    for (const QString &event : events) {
        QStringList words = event.split(u' ');
        const QString code = words.takeFirst();
        if (code == QLatin1String("tick")) {
            // Without a number value(0) gives an empty text, which converts to 0, and the clock
            // stays where it is.
            m_now = m_now.addSecs(words.value(0).toInt());
            continue;
        }
        if (code == QLatin1String("reload")) {
            emit m_klient->session().ownPhonesLoaded();
            continue;
        }
        if (code == QLatin1String("PT") || code == QLatin1String("OT") || code == QLatin1String("DZ") ||
            code == QLatin1String("CO")) {
            // "PT 101" becomes "!PT&101&" and "CO 1 3" becomes "!CO&1&3", both closed by a
            // carriage return and a line feed. CO has no "&" before that ending.
            const QByteArray datagram = '!' + code.toLatin1() + '&' + words.join(u'&').toLatin1() +
                                        (code == QLatin1String("CO") ? "\r\n" : "&\r\n");
            // The datagram is handed to the channel directly, without a socket, so its effect can
            // be checked as soon as feed() returns.
            m_klient->udp().handleDatagram(datagram, QHostAddress(QStringLiteral("127.0.0.1")));
            continue;
        }
        // The handlers get a fixed number of fields, so a left-out referrer is sent as an empty
        // one: "DW 102 101" becomes "102&101&" with a carriage return behind it.
        const int fields = code == QLatin1String("DW") ? 3 : code == QLatin1String("DM") ? 4 : 1;
        while (words.size() < fields)
            words.append(QString());
        const QByteArray text = words.join(u'&').toLatin1() + (code == QLatin1String("ST") ? "&\r" : "\r");
        CallEvents &calls = m_klient->calls();
        // The pointers lead into text, which stays unchanged and alive until the end of this round
        // of the loop.
        const char *begin = text.constData();
        const char *end = begin + text.size();
        const int result = code == QLatin1String("DW")   ? calls.DW(begin, end)
                           : code == QLatin1String("DM") ? calls.DM(begin, end)
                                                         : calls.ST(begin, end);
        // The handlers answer 0 for an event they took. With another result the case fails and
        // names the event.
        QVERIFY2(result == 0, qPrintable(event));
    }
}

// The order is that of the console's own list, so the comparisons also check which row stands
// first.
QStringList tst_ConnectionConsole::rows() const
{
    QStringList texts;
    for (const CallPtr &call : m_console->activeCalls().calls())
        texts.append(rowText(*call));
    return texts;
}

QStringList tst_ConnectionConsole::history() const
{
    QStringList texts;
    for (const CallPtr &call : m_console->history().calls())
        texts.append(historyText(*call));
    return texts;
}

// "active" is the console's own switch, and the two numbers are the counters expected at the end.
// Our telephones are 101 and 201, so the other numbers belong to colleagues or outside callers.
void tst_ConnectionConsole::sequences_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("expectedRows");
    QTest::addColumn<QStringList>("expectedHistory");
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("missed");
    const QString x = QStringLiteral("0226543210");
    QTest::newRow("outside call rings") << true << QStringList{"DM 1 " + x + " 101", "DZ 101"}
                                        << QStringList{"101 " + x + " Ringing"} << QStringList{} << 0 << 0;
    QTest::newRow("ring, answer, hang up") << true << QStringList{"DM 1 " + x + " 101", "DZ 101", "PT 101", "OT 101"}
                                           << QStringList{} << QStringList{"in answered " + x + " 101"} << 1 << 0;
    // The same ending event OT as for an answered call, but with no PT before it, so the call
    // counts as missed.
    QTest::newRow("ring, missed") << true << QStringList{"DM 1 " + x + " 201", "DZ 201", "OT 201"} << QStringList{}
                                  << QStringList{"in missed " + x + " 201"} << 0 << 1;
    // Two OT events belong to this one conversation, yet it gives one history entry and raises the
    // counter once.
    QTest::newRow("colleague hangs up first") << true << QStringList{"DW 102 101", "PT 101", "OT 102", "OT 101"}
                                              << QStringList{} << QStringList{"in answered 102 101"} << 1 << 0;
    // The two telephones are followed apart: PT 201 answers the call from 103 and leaves the
    // ringing on 101 as it was.
    QTest::newRow("ring on two telephones")
        << true << QStringList{"DM 1 " + x + " 101", "DW 103 201", "PT 201"}
        << QStringList{"101 " + x + " Ringing", "201 103 Talking"} << QStringList{} << 0 << 0;
    // The reload builds new telephones while the first call still belongs to an old one. The
    // second ring on 101 must take over that row, not add another beside it.
    QTest::newRow("a new ring replaces the call left from before a reload")
        << true << QStringList{"DM 1 " + x + " 101", "reload", "DM 1 " + x + " 101"}
        << QStringList{"101 " + x + " Ringing"} << QStringList{} << 0 << 0;
    // Two rings came in, but the one replaced counts as neither an entry nor a missed call, so
    // both totals are 1.
    QTest::newRow("the replaced call does not enter the history")
        << true << QStringList{"DM 1 " + x + " 101", "reload", "DM 1 " + x + " 101", "OT 101"} << QStringList{}
        << QStringList{"in missed " + x + " 101"} << 0 << 1;
    // The last field, 102, is the colleague passing the call on. The row shows the outside caller,
    // not 102.
    QTest::newRow("passed on to us: ringing") << true << QStringList{"DM 2 " + x + " 201 102"}
                                              << QStringList{"201 " + x + " Ringing"} << QStringList{} << 0 << 0;
    QTest::newRow("passed on to us: answered, the referrer still on")
        << true << QStringList{"DM 2 " + x + " 201 102", "PT 201"} << QStringList{"201 " + x + " BeingPassed"}
        << QStringList{} << 0 << 0;
    // OT 102 is about a telephone that is not ours, but as 102 is the referrer of the call on 201
    // it turns BeingPassed into Talking.
    QTest::newRow("passed on to us: the referrer left")
        << true << QStringList{"DM 2 " + x + " 201 102", "PT 201", "OT 102"} << QStringList{"201 " + x + " Talking"}
        << QStringList{} << 0 << 0;
    QTest::newRow("passed on to us: ended")
        << true << QStringList{"DM 2 " + x + " 201 102", "PT 201", "OT 102", "OT 201"} << QStringList{}
        << QStringList{"in answered " + x + " 201"} << 1 << 0;
    // The third event has our 101 as the calling side, 104 as the new party and 105 as the
    // referrer. The row keeps its telephone and changes its number from 105 to 104.
    QTest::newRow("we pass a call on") << true << QStringList{"DW 105 101", "PT 101", "DW 101 104 105"}
                                       << QStringList{"101 104 BeingPassed"} << QStringList{} << 0 << 0;
    // The entry carries the new party, 104, but stays incoming because the call began as one, so
    // the answered counter rises.
    QTest::newRow("we passed a call on and hung up")
        << true << QStringList{"DW 105 101", "PT 101", "DW 101 104 105", "PT 104", "OT 101"} << QStringList{}
        << QStringList{"in answered 104 101"} << 1 << 0;
    // PT from the other party while the two are already talking means that the call was put on
    // hold, not that it was answered.
    QTest::newRow("held") << true << QStringList{"DW 106 201", "PT 201", "PT 106"} << QStringList{"201 106 OnHold"}
                          << QStringList{} << 0 << 0;
    QTest::newRow("held and taken back") << true << QStringList{"DW 106 201", "PT 201", "PT 106", "ST 201"}
                                         << QStringList{"201 106 Talking"} << QStringList{} << 0 << 0;
    // A call that ends while on hold leaves the rows without a history entry and without touching
    // a counter.
    QTest::newRow("the held party hangs up")
        << true << QStringList{"DW 106 201", "PT 201", "PT 106", "OT 106"} << QStringList{} << QStringList{} << 0 << 0;
    // A second call to a busy telephone does not become a row. It appears as the waiting number on
    // the row of the conversation.
    QTest::newRow("a call waits") << true << QStringList{"DW 102 101", "PT 101", "DM 1 0618887766 101"}
                                  << QStringList{"101 102 Talking oczekuje 0618887766"} << QStringList{} << 0 << 0;
    // The 1 in "CO 1 3" is the line on which the waiting call came in by DM, which is how the
    // event finds the number to clear.
    QTest::newRow("the waiting call's line is free again")
        << true << QStringList{"DW 102 101", "PT 101", "DM 1 0618887766 101", "CO 1 3"}
        << QStringList{"101 102 Talking"} << QStringList{} << 0 << 0;
    // For our own calls the handset goes up first and the dialled number follows. They enter the
    // history as outgoing and leave both counters at 0.
    QTest::newRow("outgoing answered") << true << QStringList{"PT 101", "DW 101 103", "PT 103", "OT 101"}
                                       << QStringList{} << QStringList{"out answered 103 101"} << 0 << 0;
    QTest::newRow("outgoing not answered") << true << QStringList{"PT 201", "DW 201 107", "DZ 107", "OT 201"}
                                           << QStringList{} << QStringList{"out missed 107 201"} << 0 << 0;
    // Neither call touches 101 or 201, so the console takes no notice of them.
    QTest::newRow("other telephones") << true << QStringList{"DW 102 103", "PT 103", "OT 103", "DM 1 " + x + " 104"}
                                      << QStringList{} << QStringList{} << 0 << 0;
    // With the console off neither rows nor history are filled, but the missed call on 101 and the
    // answered one on 201 still raise their counters.
    QTest::newRow("console off: the history stays, the counters count")
        << false << QStringList{"DM 1 " + x + " 101", "OT 101", "DW 102 201", "PT 201", "OT 201"} << QStringList{}
        << QStringList{} << 1 << 1;
}

void tst_ConnectionConsole::sequences()
{
    QFETCH(bool, active);
    QFETCH(QStringList, events);
    QFETCH(QStringList, expectedRows);
    QFETCH(QStringList, expectedHistory);
    QFETCH(int, answered);
    QFETCH(int, missed);
    // Set before the connection, so the console is already on or off when its telephones are built
    // and the first event comes.
    m_klient->settings().set(Keys::EnableKonsPol, active);
    connectToPeer();
    feed(events);
    QCOMPARE(rows(), expectedRows);
    QCOMPARE(history(), expectedHistory);
    QCOMPARE(m_console->answeredCount(), answered);
    QCOMPARE(m_console->missedCount(), missed);
}

void tst_ConnectionConsole::callTimes_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("startAfter");
    QTest::addColumn<int>("endAfter");
    // Seconds from the first event: a conversation starts when answered and an
    // answered call ends one second after its end; a missed one starts and ends
    // when the ringing stopped.
    QTest::newRow("answered") << QStringList{"DW 102 101", "tick 5", "PT 101", "tick 30", "OT 101"} << 5 << 36;
    QTest::newRow("missed") << QStringList{"DW 102 101", "tick 12", "OT 101"} << 12 << 12;
    // The time runs from the other party's PT, not from our handset going up: the start is 4 and
    // the end 4 + 10 + 1 = 15.
    QTest::newRow("outgoing answered") << QStringList{"PT 101", "DW 101 103", "tick 4", "PT 103", "tick 10", "OT 101"}
                                       << 4 << 15;
}

void tst_ConnectionConsole::callTimes()
{
    QFETCH(QStringList, events);
    QFETCH(int, startAfter);
    QFETCH(int, endAfter);
    connectToPeer();
    feed(events);
    // Checked before front() is called below, which needs at least one entry.
    QCOMPARE(m_console->history().size(), 1);
    const Call &call = *m_console->history().calls().front();
    QCOMPARE(kStart.secsTo(call.start()), startAfter);
    QCOMPARE(kStart.secsTo(call.end()), endAfter);
}

void tst_ConnectionConsole::endedCallWaitsItsTime()
{
    // One second instead of the 0 from init(), so that the ended row can be seen before it goes.
    m_klient->settings().set(Keys::KonsPolAnswWait, 1);
    connectToPeer();
    feed({"DW 102 101", "PT 101", "OT 101"});
    // Ended and in the history, the row stays for its second.
    QCOMPARE(rows(), QStringList{"101 102 Answered"});
    QCOMPARE(history(), QStringList{"in answered 102 101"});
    // The test clock stands still here, so the row goes by a real timer. The limit of 3000
    // milliseconds leaves room for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(rows(), QStringList(), 3000);
    QCOMPARE(history(), QStringList{"in answered 102 101"});
}

void tst_ConnectionConsole::removalWhilePending_data()
{
    QTest::addColumn<QString>("pending");
    QTest::addColumn<bool>("ringsAgain");
    QTest::newRow("wait time") << "wait" << false;
    QTest::newRow("closed row") << "close" << false;
    QTest::newRow("wait time, the caller rings again") << "wait" << true;
    QTest::newRow("closed row, the caller rings again") << "close" << true;
}

// A call taken out of the history while its row still shows and its removal is
// pending lives until the removal has run, then goes; nothing touches it after.
void tst_ConnectionConsole::removalWhilePending()
{
    QFETCH(QString, pending);
    QFETCH(bool, ringsAgain);
    m_klient->settings().set(Keys::KonsPolAnswWait, 1);
    connectToPeer();
    feed({"DW 102 101", "PT 101", "OT 101"});
    QCOMPARE(m_console->activeCalls().count(), 1);
    // A weak pointer, so that the test itself does not keep the call alive and expired() tells
    // whether the console has let go of it.
    std::weak_ptr<Call> ended = m_console->activeCalls().item(0);
    const quint64 id = ended.lock()->id();
    // Closing starts a removal of its own. In the "wait" cases the removal pending is the one
    // started by the end of the call, due after one second.
    if (pending == QLatin1String("close"))
        m_console->closeRow(id);
    m_console->removeFromHistory(id);
    QCOMPARE(m_console->history().size(), 0);
    QVERIFY(!ended.expired()); // still a row
    if (ringsAgain) {
        // The new ring takes the place of the ended row inside the event itself, so the old call
        // is already gone when feed() returns, before its removal was due.
        feed({"DW 102 101"}); // replaces the ended row at once
        QCOMPARE(rows(), QStringList{"101 102 Ringing"});
        QVERIFY(ended.expired());
    }
    // A closed row needs just a short turn of the event loop, while 1500 milliseconds outlast the
    // one-second wait. By then the pending removal has run in either case.
    QTest::qWait(pending == QLatin1String("close") ? 200 : 1500);
    QVERIFY(ended.expired());
    // The late removal of the old call must not take the new ringing row with it.
    QCOMPARE(rows(), ringsAgain ? QStringList{"101 102 Ringing"} : QStringList());
    // Taking a call out of the history does not lower the counter, which still holds the one
    // answered call.
    QCOMPARE(m_console->answeredCount(), 1);
}

// The telephones built again (a reload, a new login) while their calls show and
// stay in the history: the calls keep the telephones they were on.
void tst_ConnectionConsole::telephonesReloadedUnderCalls()
{
    connectToPeer();
    // This leaves a ringing call on 201 as a row and an ended one from 101 in the history, so both
    // lists hold a call when the telephones change.
    feed({"DM 1 0226543210 201", "DW 102 101", "PT 101", "OT 101"});
    m_klient->ownPhones().setPhones({{QStringLiteral("301"), QString()}}, QString());
    emit m_klient->session().ownPhonesLoaded();
    QCOMPARE(m_console->phones().count(), 1);
    openWindow();
    TFormKonsolaPolaczen *window = m_host->window();
    QCOMPARE(window->rows().size(), size_t(1));
    // The window opened after the reload, so the row reads the number 201 from the call's old
    // telephone, though 301 is now the one telephone of the console.
    QCOMPARE(window->rows().front()->label(QStringLiteral("LabelNumerMoj"))->text(), QStringLiteral("--> 201"));
    QCOMPARE(window->historyList()->rowCount(), 1);
    QCOMPARE(history(), QStringList{"in answered 102 101"});
    // Events for the old telephones reach nobody now.
    feed({"OT 201"});
    // The ringing row is unchanged by the OT 201 above, because the console no longer has a
    // telephone 201 to take the event.
    QCOMPARE(rows(), QStringList{"201 0226543210 Ringing"});
}

void tst_ConnectionConsole::popUpRule_data()
{
    // The console pops up when it is switched on and the look is skinned, whatever the
    // notification setting says. The main window comes up when notification is on and the console
    // does not pop up in its place.
    QTest::addColumn<bool>("notify");
    QTest::addColumn<bool>("consoleOn");
    QTest::addColumn<bool>("skinned");
    QTest::addColumn<bool>("mainWindowUp");
    QTest::addColumn<bool>("consoleUp");
    QTest::newRow("console pops up instead") << true << true << true << false << true;
    QTest::newRow("console off") << true << false << true << true << false;
    QTest::newRow("plain look") << true << true << false << true << false;
    QTest::newRow("no notification") << false << true << true << false << true;
}

void tst_ConnectionConsole::popUpRule()
{
    QFETCH(bool, notify);
    QFETCH(bool, consoleOn);
    QFETCH(bool, skinned);
    QFETCH(bool, mainWindowUp);
    QFETCH(bool, consoleUp);
    Settings &settings = m_klient->settings();
    settings.set(Keys::PowiadZdarz, notify);
    settings.set(Keys::EnableKonsPol, consoleOn);
    settings.set(Keys::Skora, skinned);
    connectToPeer();
    // Both spies are created after the connection, so a request made while connecting is not taken
    // for an answer to the ring.
    QSignalSpy mainWindow(&m_klient->calls(), &CallEvents::showWindowRequested);
    QSignalSpy console(m_console, &KonsolaPolaczenController::popUpRequested);
    feed({"DW 102 101"});
    // Only whether a request came is compared, not how many there were.
    QCOMPARE(!mainWindow.isEmpty(), mainWindowUp);
    QCOMPARE(!console.isEmpty(), consoleUp);
}

void tst_ConnectionConsole::contactsAndNotesAtALogin()
{
    logIn();
    // The contacts and the colleagues' telephones load after the login has finished. The names of
    // the callers come from them, so both are awaited before the first ring.
    QTRY_VERIFY(m_klient->contacts().central().isLoaded());
    QTRY_VERIFY(m_klient->usersDirectory().phonesLoaded());
    QCOMPARE(m_console->phones().count(), 2);
    QVERIFY(m_console->commonBaseMenu()); // jan may edit the central base
    openWindow();
    feed({"DM 1 0226543210 101", "DW 102 201"});
    const std::vector<TFrameIncomingCallBase *> &shown = m_host->window()->rows();
    QCOMPARE(shown.size(), size_t(2));
    QCOMPARE(shown[0]->label(QStringLiteral("LabelNazwisko"))->text(),
             QStringLiteral("Budimex Serwis Mazur Krzysztof"));
    QCOMPARE(shown[0]->label(QStringLiteral("LabelDaneAdresowe"))->text(),
             QStringLiteral("ul. Prosta 12 00-850 Warszawa"));
    // The note is read off the event loop and arrives after the ringing began.
    QTRY_COMPARE(m_console->activeCalls().item(0)->note(), QStringLiteral("Dzwoni zwykle rano."));
    // The expression is evaluated afresh at each try, so the row is fetched from the window again
    // instead of being kept from before the note came.
    QTRY_COMPARE(m_host->window()->rows()[0]->note()->toPlainText(), QStringLiteral("Dzwoni zwykle rano."));
    QVERIFY(m_host->window()->rows()[0]->note()->isVisible());
    // A colleague is named from the users' telephones; no note.
    QCOMPARE(m_host->window()->rows()[1]->label(QStringLiteral("LabelNazwisko"))->text(), QStringLiteral("Nowak Anna"));
    QVERIFY(!m_host->window()->rows()[1]->note()->isVisible());
}

void tst_ConnectionConsole::seedingAtLogin()
{
    logIn();
    // The newest page's unanswered calls (all after jan was last seen), oldest first.
    const CallListModel &page = m_klient->history().calls(CallHistory::Incoming);
    QList<std::pair<QDateTime, QString>> expected;
    for (int row = 0; row < page.rowCount(); ++row)
        if (page.call(row).length.trimmed() == QLatin1String("0"))
            expected.append({QDateTime::fromString(page.call(row).date + u' ' + page.call(row).time.trimmed(),
                                                   QStringLiteral("yyyy-MM-dd H:mm:ss")),
                             page.call(row).number.trimmed()});
    // Pairs are ordered by time first and by number second, which gives the oldest first and a
    // fixed order for calls of the same second.
    std::sort(expected.begin(), expected.end());
    // Guards the comparison itself: with an empty page the loop below would check nothing and
    // still pass.
    QVERIFY(expected.size() >= 3);
    QCOMPARE(m_console->history().size(), int(expected.size()));
    for (int i = 0; i < expected.size(); ++i) {
        const Call &call = *m_console->history().calls()[size_t(i)];
        // The seeded calls are put on 101, the default telephone, as missed incoming ones.
        QCOMPARE(historyText(call), QStringLiteral("in missed %1 101").arg(expected[i].second));
        QCOMPARE(call.start(), expected[i].first);
        QCOMPARE(call.end(), expected[i].first);
    }
    QCOMPARE(m_console->missedCount(), int(expected.size()));
    // A reconnection: the console followed the calls itself meanwhile, nothing comes twice.
    m_klient->link().dropConnection();
    // The old state has to be left first. Otherwise the wait for ZALOGOWANY in the second logIn()
    // could be met by the login that is just ending.
    QTRY_VERIFY(!isLoggedInState(m_klient->link().state()));
    logIn();
    // The signal about missed calls came again, since logIn() waits for it, but the history has
    // not grown.
    QCOMPARE(m_console->history().size(), int(expected.size()));
}

void tst_ConnectionConsole::openWindow()
{
    m_host = std::make_unique<KonsolaPolaczenWindowHost>(*m_console, m_klient->settings());
    m_host->start();
    // The host makes a window only for an active console, so a case that starts with the console
    // off builds its host itself.
    QVERIFY(m_host->window());
    QVERIFY(m_host->window()->isVisible()); // active, in the skinned look
}

void tst_ConnectionConsole::windowRowsAndFilters()
{
    // Missed rows now stay five seconds while answered ones still go at once, so the two kinds of
    // row can be told apart below.
    m_klient->settings().set(Keys::KonsPolUnanswWait, 5);
    connectToPeer();
    openWindow();
    TFormKonsolaPolaczen *window = m_host->window();
    QVERIFY(!window->panel(QStringLiteral("PanelActiveInCalls"))->isVisible());
    // The first call rings on 201, passed on by 102. The second is answered on 101 and the third
    // waits behind it, which makes three callers but two rows.
    feed({"DM 2 0226543210 201 102", "DW 102 101", "PT 101", "DM 1 0618887766 101"});
    QCOMPARE(window->rows().size(), size_t(2));
    QVERIFY(window->panel(QStringLiteral("PanelActiveInCalls"))->isVisible());
    const auto text = [window](int row, const char *label) {
        return window->rows()[size_t(row)]->label(QString::fromLatin1(label))->text();
    };
    QCOMPARE(text(0, "LabelNumerExt"), QStringLiteral("0226543210"));
    QCOMPARE(text(0, "LabelNumerMoj"), QStringLiteral("--> 201"));
    QCOMPARE(text(0, "LabelNumerWaitHold"), QStringLiteral("przekazuje: 102"));
    QCOMPARE(text(1, "LabelNumerWaitHold"), QStringLiteral("oczekuje 0618887766"));
    // The rows are stacked without a gap: the second begins where the first, standing at 0, ends.
    QCOMPARE(window->rows()[1]->y(), window->rows()[0]->height());
    // Missed, then answered: both in the history; the missed row stays its five seconds.
    feed({"OT 201", "OT 101", "PT 201", "DW 201 107", "OT 201"});
    QCOMPARE(window->rows().size(), size_t(1));
    // The call to 107 was not answered either, but it was our own, so the missed counter stays at
    // 1.
    QCOMPARE(window->missedCounter()->text(), QStringLiteral("1"));
    QCOMPARE(window->answeredCounter()->text(), QStringLiteral("1"));
    CallsHistoryTable *list = window->historyList();
    QCOMPARE(list->rowCount(), 3);
    // The boxes stay unchecked from one round to the next, so the numbers fall step by step: of 3
    // entries the answered one goes, then the outgoing one, then the missed incoming one.
    const std::pair<const char *, int> filters[] = {
        {"KonsPolShowAnsw", 2}, {"KonsPolShowWych", 1}, {"KonsPolShowPrzych", 0}};
    for (const auto &[name, left] : filters) {
        window->filterBox(QString::fromLatin1(name))->setChecked(false);
        QCOMPARE(list->rowCount(), left);
    }
    window->filterBox(QStringLiteral("KonsPolShowPrzych"))->setChecked(true);
    // The answered and the outgoing calls are still filtered out, so the missed incoming call
    // returns alone.
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->numberOf(0), QStringLiteral("0226543210"));
    QCOMPARE(list->item(0, 3)->text(), QString()); // a missed call has no talk time
    // The removal of the shown call: the row leaves the list.
    list->selectRow(0);
    list->removeSelected();
    QCOMPARE(list->rowCount(), 0);
    // The entry left the console's history as well as the list. The two calls hidden by the
    // filters remain there.
    QCOMPARE(m_console->history().size(), 2);
}

void tst_ConnectionConsole::windowSortAndFiltersKept()
{
    connectToPeer();
    openWindow();
    // The callers come in the order 105, 103, 104, a second or more apart, so sorting by time and
    // sorting by number give different orders and cannot be confused.
    feed({"DW 105 101", "tick 1", "OT 101", "tick 1", "DW 103 101", "tick 1", "OT 101", "tick 1", "DW 104 101",
          "tick 1", "OT 101"});
    CallsHistoryTable *list = m_host->window()->historyList();
    // Stored -2: "Godzina", newest first.
    QCOMPARE(list->sortColumn(), 2);
    QVERIFY(!list->ascending());
    QCOMPARE(list->numberOf(0), QStringLiteral("104"));
    list->headerClicked(0); // the picture's column does not sort
    // The stored value joins two things: its size is the column and a minus sign means descending.
    // The click on column 0 has left it alone.
    QCOMPARE(m_klient->settings().get(Keys::KonsPolHistSort), -2);
    list->headerClicked(4);
    QCOMPARE(m_klient->settings().get(Keys::KonsPolHistSort), 4);
    QCOMPARE(QStringList({list->numberOf(0), list->numberOf(1), list->numberOf(2)}),
             QStringList({"103", "104", "105"}));
    // A second click on the same column turns the order round, so the stored 4 becomes -4.
    list->headerClicked(4);
    QCOMPARE(m_klient->settings().get(Keys::KonsPolHistSort), -4);
    QCOMPARE(list->numberOf(0), QStringLiteral("105"));
    m_host->window()->filterBox(QStringLiteral("KonsPolShowUnansw"))->setChecked(false);
    QCOMPARE(m_klient->settings().get(Keys::KonsPolShowUnansw), false);
    // A new window (the console switched off and on) shows them as kept.
    m_klient->settings().set(Keys::EnableKonsPol, false);
    // Switching the console off takes the window away at once, without a turn of the event loop.
    QVERIFY(!m_host->window());
    m_klient->settings().set(Keys::EnableKonsPol, true);
    QVERIFY(m_host->window());
    m_host->show();
    QVERIFY(!m_host->window()->filterBox(QStringLiteral("KonsPolShowUnansw"))->isChecked());
    QCOMPARE(m_host->window()->historyList()->sortColumn(), 4);
    QVERIFY(!m_host->window()->historyList()->ascending());
    // The three calls are still in the history, so the empty list shows that the stored filter is
    // applied to a new window from its start.
    QCOMPARE(m_host->window()->historyList()->rowCount(), 0); // every call here was missed
}

void tst_ConnectionConsole::windowCounterReset_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("yes");
    QTest::newRow("missed, yes") << false << true;
    QTest::newRow("missed, no") << false << false;
    QTest::newRow("answered, yes") << true << true;
    QTest::newRow("answered, no") << true << false;
}

void tst_ConnectionConsole::windowCounterReset()
{
    QFETCH(bool, answered);
    QFETCH(bool, yes);
    connectToPeer();
    openWindow();
    // One missed call on 101 and one answered on 201 bring both counters to 1, so a reset of the
    // wrong one would be seen.
    feed({"DW 102 101", "OT 101", "DW 103 201", "PT 201", "OT 201"});
    // The answer is laid ready beforehand, because resetCounter() asks its question and acts on
    // the reply before it returns.
    m_boxes->answer = yes ? MessageBoxService::Answer::Yes : MessageBoxService::Answer::No;
    m_boxes->boxes.clear(); // the link's own notices
    m_host->window()->resetCounter(answered);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes.first().title, QStringLiteral("Potwierdzenie"));
    QCOMPARE(m_boxes->boxes.first().text, QStringLiteral("zresetować licznik?"));
    QLabel *counter = answered ? m_host->window()->answeredCounter() : m_host->window()->missedCounter();
    QCOMPARE(counter->text(), yes ? QStringLiteral("0") : QStringLiteral("1"));
    // The console's own count is compared as well as the label, so that a reset cannot merely
    // repaint the window.
    QCOMPARE(answered ? m_console->answeredCount() : m_console->missedCount(), yes ? 0 : 1);
}

void tst_ConnectionConsole::windowFontSizes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("numberColumn");
    QTest::addColumn<QString>("rowClass");
    QTest::addColumn<QSize>("rowSize");
    QTest::newRow("small") << "small" << 653 << 125 << "TFrameIncomingCallSmall" << QSize(600, 130);
    QTest::newRow("medium") << "medium" << 731 << 150 << "TFrameIncomingCallMedium" << QSize(680, 147);
    QTest::newRow("big") << "big" << 841 << 170 << "TFrameIncomingCallBig" << QSize(790, 154);
    // A stored text that names none of the sizes gives the same measures as "small".
    QTest::newRow("unknown text") << "huge" << 653 << 125 << "TFrameIncomingCallSmall" << QSize(600, 130);
}

void tst_ConnectionConsole::windowFontSizes()
{
    QFETCH(QString, stored);
    QFETCH(int, width);
    QFETCH(int, numberColumn);
    QFETCH(QString, rowClass);
    QFETCH(QSize, rowSize);
    connectToPeer();
    openWindow();
    // Changed while the window is already open, so the case checks that an existing window takes
    // the new size. The row comes after it.
    m_klient->settings().set(Keys::KonsPolFontSize, stored);
    feed({"DW 102 101"});
    TFormKonsolaPolaczen *window = m_host->window();
    QCOMPARE(window->width(), width);
    QCOMPARE(window->historyList()->columnWidth(4), numberColumn);
    QCOMPARE(window->historyList()->columnWidth(0), 25);
    QCOMPARE(QString::fromLatin1(window->rows().front()->metaObject()->className()), rowClass);
    QCOMPARE(window->rows().front()->size(), rowSize);
    // The window cannot be made shorter than its minimum by its bottom strip.
    QWidget *strip = window->panel(QStringLiteral("Panel1"));
    const QPoint at = strip->rect().center();
    QTest::mousePress(strip, Qt::LeftButton, {}, at);
    // The move is built by hand so that the left button counts as held. It leads 500 pixels up
    // from the grip, more than the window can shrink.
    QMouseEvent move(QEvent::MouseMove, QPointF(at.x(), at.y() - 500),
                     strip->mapToGlobal(QPointF(at.x(), at.y() - 500)), Qt::NoButton, Qt::LeftButton, {});
    // sendEvent() delivers the move before it returns, so the height can be compared in the next
    // step.
    QApplication::sendEvent(strip, &move);
    QCOMPARE(window->height(), TFormKonsolaPolaczen::kMinimumHeight);
}

void tst_ConnectionConsole::windowRowMenu()
{
    connectToPeer();
    openWindow();
    const QString longest(63, u'5');
    m_console->seedMissed(kStart, longest);
    // One character more than the longest number, which puts the two rows on either side of the
    // limit.
    m_console->seedMissed(kStart.addSecs(1), longest + u'5');
    CallsHistoryTable *list = m_host->window()->historyList();
    QCOMPARE(list->rowCount(), 2);
    QVERIFY(!list->rowMenu()); // nothing selected: no menu
    QSignalSpy add(list, &CallsHistoryTable::addToBaseRequested);
    QSignalSpy dial(m_host.get(), &KonsolaPolaczenWindowHost::dialRequested);
    for (int row = 0; row < 2; ++row) {
        list->selectRow(row);
        list->addSelectedToBase(false);
        list->dialSelected();
    }
    // The request for the 64-character number is dropped inside the list. The dialling below has
    // no such limit, so both rows arrive there.
    QCOMPARE(add.count(), 1); // 63 characters can go into a base, 64 cannot
    QCOMPARE(add.first().first().toString(), longest);
    QCOMPARE(dial.count(), 2);
    // "Dodaj do bazy centralnej" only for users allowed to edit it.
    for (int privileges : {0, 1}) {
        m_console->setCommonBaseMenu(privileges);
        // The menu is built anew at each call and belongs to the caller, so it reflects the
        // permission set just before. The last row of the loop above is still selected.
        const std::unique_ptr<QMenu> menu = list->rowMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 4);
        // The entry for the central base is hidden, not left out: the menu has four actions either
        // way and their places do not shift.
        QCOMPARE(menu->actions()[1]->isVisible(), privileges == 1);
    }
}

void tst_ConnectionConsole::optionsPage()
{
    m_klient->settings().set(Keys::EnableKonsPol, false);
    connectToPeer();
    UstawBinder binder(m_klient->settings());
    KonsolaPolaczenOptions options(binder);
    // The stored values are loaded once the page has tied its boxes to the binder, so the boxes
    // show the console as switched off.
    binder.loadAll();
    m_host = std::make_unique<KonsolaPolaczenWindowHost>(*m_console, m_klient->settings());
    m_host->start();
    QVERIFY(!m_host->window());
    QVERIFY(!options.alwaysOnTopBox()->isEnabled());
    // One click on the page has to travel through the settings to the console and to the window
    // host. The checks below follow at once, without waiting.
    options.enableBox()->setChecked(true);
    QVERIFY(m_console->isActive());
    QVERIFY(m_host->window());
    QVERIFY(options.alwaysOnTopBox()->isEnabled());
    QVERIFY(m_host->entryVisible());
    options.fontButton(TFormKonsolaPolaczen::Big)->setChecked(true);
    QCOMPARE(m_klient->settings().get(Keys::KonsPolFontSize), QStringLiteral("big"));
    QCOMPARE(m_host->window()->fontStep(), int(TFormKonsolaPolaczen::Big));
    options.alwaysOnTopBox()->setChecked(true);
    QVERIFY(m_host->window()->alwaysOnTop());
    QVERIFY(m_host->window()->alwaysOnTopButton()->isChecked());
    // The header's toggle moves the page's box too.
    m_host->window()->alwaysOnTopButton()->click();
    // The tie works both ways: the button changes the setting, and the box on the page follows it.
    QVERIFY(!options.alwaysOnTopBox()->isChecked());
    options.answeredWait()->setValue(7);
    QCOMPARE(m_console->answerWaitSeconds(), 7);
    // Moved just before the console is switched off, because the position is checked in the
    // settings after the window has gone.
    m_host->window()->move(40, 60);
    options.enableBox()->setChecked(false);
    QVERIFY(!m_console->isActive());
    QVERIFY(!m_host->window());
    QCOMPARE(m_klient->settings().get(Keys::KonsPolX), 40);
    QCOMPARE(m_klient->settings().get(Keys::KonsPolY), 60);
}

// The simulator's control lines reach the console over real TCP and UDP.
void tst_ConnectionConsole::throughTheSimulator()
{
    SimulatorConfig config;
    // Port 0 leaves the choice to the system. The link asks the running simulator for the real
    // number below.
    config.port = 0;
    config.database.path = m_database;
    // The base port depends on the process, so that runs side by side rarely meet. Process 4321
    // gives 4321 % 2000 = 321, then 321 * 2 = 642, so 25642. The result is even and lies between
    // 25000 and 28998.
    config.udpBasePort = quint16(25000 + QCoreApplication::applicationPid() % 2000 * 2);
    CtiSimulator simulator(config);
    QVERIFY(simulator.start());
    CtiLink &link = m_klient->link();
    link.setServerAddress(QStringLiteral("127.0.0.1"));
    link.setServerPort(simulator.port());
    link.setCredentials(QStringLiteral("jan"), QStringLiteral("demo"));
    link.GuzikPolaczClick();
    QTRY_COMPARE(link.state(), LinkState::ZALOGOWANY);
    QTRY_COMPARE(m_console->phones().count(), 2);
    QTRY_COMPARE(link.exchangeType(), 0); // UDP arrives
    // What the login brought in from the stored history stays in front.
    const int seeded = m_console->history().size();
    // The first caller rings on our 101. The second reaches the colleague at 102, who answers and
    // passes the call to our 201, so it becomes our row with the outside number.
    const QStringList lines[] = {{"ring-external", "1", "0124445566", "101"},
                                 {"ring-external", "2", "0226543210", "102"},
                                 {"answer", "102"},
                                 {"transfer", "102", "201"}};
    // execute() answers with an empty text when a line was carried out, so any text fails the
    // case.
    for (const QStringList &line : lines)
        QVERIFY(simulator.execute(line).isEmpty());
    QTRY_COMPARE(rows(), QStringList({"101 0124445566 Ringing", "201 0226543210 Ringing"}));
    QVERIFY(simulator.execute({"miss", "101"}).isEmpty());
    QVERIFY(simulator.execute({"answer", "201"}).isEmpty());
    // The missed call has left 101, and on 201 the colleague is still connected, so the row waits
    // in BeingPassed until 102 hangs up.
    QTRY_COMPARE(rows(), QStringList{"201 0226543210 BeingPassed"});
    QCOMPARE(m_console->activeCalls().item(0)->phone()->referrer(), QStringLiteral("102"));
    QVERIFY(simulator.execute({"hangup", "102"}).isEmpty());
    QTRY_COMPARE(rows(), QStringList{"201 0226543210 Talking"});
    QVERIFY(simulator.execute({"hangup", "201"}).isEmpty());
    // The entries after the seeded ones come in the order in which the calls ended: the missed one
    // first, then the transferred one.
    QTRY_COMPARE(history().mid(seeded), QStringList({"in missed 0124445566 101", "in answered 0226543210 201"}));
    QVERIFY(!simulator.execute({"transfer", "101", "104"}).isEmpty()); // no conversation on 101
    // A colleague's call held and taken back. The ring (TCP) is awaited before the
    // handset goes up (UDP): the two roads do not keep each other's order.
    QVERIFY(simulator.execute({"ring-internal", "106", "101"}).isEmpty());
    // Each step from here on waits for its row before the next is sent, so the states are seen one
    // by one and none can be skipped.
    QTRY_COMPARE(rows(), QStringList{"101 106 Ringing"});
    QVERIFY(simulator.execute({"answer", "101"}).isEmpty());
    QTRY_COMPARE(rows(), QStringList{"101 106 Talking"});
    QVERIFY(simulator.execute({"hold", "101"}).isEmpty());
    QTRY_COMPARE(rows(), QStringList{"101 106 OnHold"});
    QVERIFY(simulator.execute({"retrieve", "101"}).isEmpty());
    QTRY_COMPARE(rows(), QStringList{"101 106 Talking"});
    QVERIFY(simulator.execute({"hangup", "101"}).isEmpty());
    // Three calls ended in this case: the missed one, the transferred one and the colleague's.
    // Holding and taking back added no entry of their own.
    QTRY_COMPARE(history().size(), seeded + 3);
    QCOMPARE(history().last(), QStringLiteral("in answered 106 101"));
}

// The macro supplies main() with an application object for the widgets. The include after it is
// needed because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(tst_ConnectionConsole)
#include "tst_connectionconsole.moc"
