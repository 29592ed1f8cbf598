// The exchange's events through the real receive loop (TCP) and the UDP
// dispatcher: every refusal, and the call state they keep.

#include "core/Klient.h"
#include "foundation/InfoTree.h"
#include "link/CtiLink.h"
#include "link/OwnPhonesModel.h"
#include "link/UdpChannel.h"
#include "support/LogCapture.h"
#include "support/RecordingMessageBoxes.h"
#include "support/ScriptedPeer.h"
#include "telephony/CallEvents.h"
#include "telephony/CallIdentification.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Each test gets its own Klient, connected over local TCP to a scripted exchange. TCP blocks
// travel through that socket and are judged by the answer; UDP datagrams are handed straight to
// the channel and judged by the log, the call state or what the console heard.
class tst_CallEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tcpRefusals_data();
    void tcpRefusals();
    void udpRefusals_data();
    void udpRefusals();
    void internalCallWithZeroOnlyReachesTheConsole();
    void everySubscriberHearsTheCall();
    void waitingCallWithoutClip();
    void onHookOfAnUnknownTelephone();
    void ringingOnAnExistingRowOnlyChangesItsState();
    void historyPictures_data();
    void historyPictures();
    void longNamesAreCutInTheHistory();
    void presence_data();
    void presence();
    void waitingLineGoes();
    void linkLostAndRestored();
    void exchangeTypes_data();
    void exchangeTypes();
    void busyTableRows();

private:
    // Gives 0 when the block is accepted, the refusal number from the log when the answer contains
    // ERROR, -1 when no answer comes, and -2 when ERROR was answered but no number was logged.
    int sendTcp(const QByteArray &block);
    void udp(const QByteArray &datagram);

    // Listens for the whole run and is shared by all tests, so its connection count keeps growing;
    // init() compares against the count it found.
    ScriptedPeer m_peer;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    QTemporaryDir m_settingsDir;
    std::unique_ptr<Klient> m_klient;
    // This and the three pointers below refer into m_klient. They are valid from init() until
    // cleanup() destroys it, and the next init() sets them again.
    CtiLink *m_link = nullptr;
    OwnPhonesModel *m_phones = nullptr;
    UdpChannel *m_udp = nullptr;
    CallEvents *m_calls = nullptr;
    // What the subscribers set up in init() heard, in order of arrival, as short texts that can be
    // compared as a list.
    QStringList m_console;
};

void tst_CallEvents::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    // Set before the first Klient exists, so that the settings of the test run go to a temporary
    // directory, which QTemporaryDir removes at the end.
    qputenv("OSTREL_SETTINGS_DIR", m_settingsDir.path().toLocal8Bit());
    QVERIFY(m_peer.listen());
}

void tst_CallEvents::init()
{
    // The message box recorder is in place before Klient is built and, in cleanup(), outlives it,
    // so boxes raised while it starts or shuts down are covered as well.
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_console.clear();
    m_klient = std::make_unique<Klient>();
    m_link = &m_klient->link();
    m_phones = &m_klient->ownPhones();
    m_udp = &m_klient->udp();
    m_calls = &m_klient->calls();
    // Three users with ids 0, 5 and 7 at positions 0, 1 and 2. The presence rows name the
    // position, not the id: user 1 there is the one with id 5.
    m_klient->users().assign(3, S_USER());
    m_klient->users()[0].userId = QStringLiteral("0");
    m_klient->users()[1].userId = QStringLiteral("5");
    m_klient->users()[2].userId = QStringLiteral("7");
    // One hour, so no keep-alive falls within a test and mixes with the answers that sendTcp()
    // reads from the peer.
    m_link->setKeepAliveInterval(3600 * 1000);
    // 101 and 201 are the own telephones. Numbers such as 305 and 306 in the tests therefore
    // belong to others.
    m_phones->setPhones({{QStringLiteral("101"), QString()}, {QStringLiteral("201"), QString()}}, QString());
    // The sender belongs to the Klient of this test, so the connection ends with it and
    // subscriptions do not pile up from test to test.
    connect(m_calls, &CallEvents::telephoneStateChanged, this, [this](const QString &n, CallEvents::PhoneState s) {
        // The console hears the exchange's event (1 off hook, 0 on hook, 2 ringing), the
        // operator console the telephone's state (2 off hook, 1 ringing, 0 on hook).
        const int event = s == CallEvents::PhoneState::OffHook ? 1 : s == CallEvents::PhoneState::Ringing ? 2 : 0;
        // Off hook and ringing swap their numbers between the two listeners, so one off-hook event
        // on 101 leaves "phone 101 1" followed by "operator 101 2" in the list.
        const int state = s == CallEvents::PhoneState::OffHook ? 2 : s == CallEvents::PhoneState::Ringing ? 1 : 0;
        m_console.append(QStringLiteral("phone %1 %2").arg(n).arg(event));
        m_console.append(QStringLiteral("operator %1 %2").arg(n).arg(state));
    });
    connect(m_calls, &CallEvents::internalCallOffered, this,
            [this](const QString &a, const QString &b, const QString &) {
                m_console.append(QStringLiteral("internal %1 %2").arg(a, b));
            });

    m_link->setServerAddress(QStringLiteral("127.0.0.1"));
    m_link->setServerPort(m_peer.port());
    // Taken before the click, because the peer still counts the connections of earlier tests; one
    // more than this is the new one.
    const int before = m_peer.connectionCount();
    m_link->GuzikPolaczClick();
    QVERIFY(m_peer.waitForConnections(before + 1));
    // Repeats the check while the event loop runs, since the client's side of the connection
    // completes asynchronously.
    QTRY_COMPARE(m_link->state(), LinkState::PODLACZONY);
    m_link->showLoggedIn();
    // Drops whatever was sent while connecting, so a test starts with an empty receive buffer.
    m_peer.clearReceived();
}

void tst_CallEvents::cleanup()
{
    m_klient.reset();
    m_boxes.reset();
}

// Sends one block as the exchange and works out the result from two places: the peer's received
// bytes tell whether it was refused, and the client's log tells the refusal number.
int tst_CallEvents::sendTcp(const QByteArray &block)
{
    LogCapture log;
    m_peer.clearReceived();
    // Put back before each block, so the state that an earlier block left behind does not decide
    // how this one is handled.
    m_link->setLinkState(LinkState::ZALOGOWANY);
    m_peer.send(block);
    if (!m_peer.waitForReceived(9))
        return -1;
    // A short wait after the first bytes, so the answer is complete before it is searched for
    // ERROR.
    m_peer.settle(30);
    if (!m_peer.received().contains("ERROR"))
        return 0;
    for (const QString &line : DiagnosticLog::instance().lines()) {
        // The prefix is 12 characters long, hence the offset below. From "Błąd: numer=3 ..." the
        // text after it up to the first space is "3", which becomes the result.
        const qsizetype at = line.indexOf(QStringLiteral("Błąd: numer="));
        if (at >= 0)
            return line.mid(at + 12).section(u' ', 0, 0).toInt();
    }
    return -2;
}

// Bypasses the socket, so the datagram has been dispatched when this returns and a test can check
// the effect on the next line. The sender address is the one init() sets as the server's.
void tst_CallEvents::udp(const QByteArray &datagram)
{
    m_udp->handleDatagram(datagram, QHostAddress(QStringLiteral("127.0.0.1")));
}

// A result number does not identify the fault by itself: DW gives 3 both for a missing separator
// after B and for a missing line end, and DM gives 6 for a long A and for a long referrer. The log
// text is what tells such rows apart.
void tst_CallEvents::tcpRefusals_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("logLine");
    // Lengths beyond what the fields accept: 21 digits are refused for DW's B and referrer and for
    // DM's line, 22 for DW's A, 30 for DM's A, B and referrer.
    const QByteArray n21(21, '1'), n22(22, '1'), n30(30, '1');
    QTest::newRow("DW no & after A") << QByteArray("!DW&101\r\n") << 1 << "brak znacznika numeru użytkownika";
    QTest::newRow("DW A too long") << "!DW&" + n22 + "&102&\r\n" << 2 << "za długi numerA przy DW";
    QTest::newRow("DW no & after B") << QByteArray("!DW&101&102\r\n") << 3 << "brak numeru B";
    QTest::newRow("DW B too long") << "!DW&101&" + n21 + "&\r\n" << 4 << "za długi numer użytkownika";
    // A block without a line end is refused at once and not held back until more data arrives.
    QTest::newRow("DW no line end") << QByteArray("!DW&101&102&ref") << 3 << "brak końca linii";
    QTest::newRow("DW referrer too long") << "!DW&101&102&" + n21 + "\r\n" << 4 << "za długie pole referrer";
    QTest::newRow("DW accepted") << QByteArray("!DW&102&101&\r\n") << 0 << "";
    QTest::newRow("DM no & after the line") << QByteArray("!DM&1\r\n") << 1 << "brak znacznika numeru lini";
    // The fields of DM are line, caller, called telephone and referrer, with the referrer running
    // up to the line end. A row that tests one field keeps the ones before it valid, so that
    // parsing gets that far.
    QTest::newRow("DM line too long") << "!DM&" + n21 + "&5&101&\r\n" << 2 << "za długi numer lini";
    QTest::newRow("DM no & after A") << QByteArray("!DM&1&500\r\n") << 3 << "Brak końca linii";
    QTest::newRow("DM A too long") << "!DM&1&" + n30 + "&101&\r\n" << 6 << "za długi numer użytkownika";
    QTest::newRow("DM no & after B") << QByteArray("!DM&1&500&101\r\n") << 4 << "Brak pola referrer przy komendzie DM";
    QTest::newRow("DM B too long") << "!DM&1&500&" + n30 + "&\r\n" << 7 << "za długi numer użytkownika B";
    QTest::newRow("DM no line end") << QByteArray("!DM&1&500&101&ref") << 3 << "Brak końca komendy";
    QTest::newRow("DM referrer too long") << "!DM&1&500&101&" + n30 + "\r\n" << 6 << "za długie pole referrer";
    QTest::newRow("DM accepted") << QByteArray("!DM&1&500600700&101&\r\n") << 0 << "Dzwonienie miejskie";
    QTest::newRow("RW no line end") << QByteArray("!RW&koniec") << 3 << "brak końca linii";
    QTest::newRow("RW description too long") << "!RW&" + QByteArray(65, 'x') + "\r\n" << 4 << "za długi opis rozmowy";
    QTest::newRow("RW accepted") << QByteArray("!RW&101 - 102\r\n") << 0 << "Koniec rozmowy: 101 - 102";
    // The message is logged as received although the block is refused, so here the log line alone
    // would not show the refusal; the result 1 does.
    QTest::newRow("KO no &") << QByteArray("!KO&tekst\r\n") << 1 << "Odebrano komunikat";
    QTest::newRow("KO too long") << "!KO&" + QByteArray(160, 'x') + "&\r\n" << 2 << "za długi komunikat";
    QTest::newRow("ZJ no & after the number") << QByteArray("!ZJ&101\r\n") << 1 << "brak znacznika numeru użytkownika";
    QTest::newRow("ZJ no & after the state") << QByteArray("!ZJ&101&1\r\n") << 2 << "brak znacznika stanu telefonu";
    // Both separators are present, so that the eight-digit number is the one thing left to refuse.
    QTest::newRow("ZJ number too long") << QByteArray("!ZJ&12345678&1&\r\n") << 3 << "za długi numer telefonu";
    QTest::newRow("ST no &") << QByteArray("!ST&101\r\n") << 1 << "brak znacznika numeru użytkownika";
    // Seven digits are already too many for ST, and the refusal number is 2, whereas ZJ reports a
    // long number as 3.
    QTest::newRow("ST number of 7") << QByteArray("!ST&1234567&\r\n") << 2
                                    << "zbyt długi numer telefonu przy komendzie ST";
    QTest::newRow("ST accepted") << QByteArray("!ST&101&\r\n") << 0 << "";
}

void tst_CallEvents::tcpRefusals()
{
    QFETCH(QByteArray, block);
    QFETCH(int, result);
    QFETCH(QString, logLine);
    LogCapture log;
    QCOMPARE(sendTcp(block), result);
    // Rows with an empty log line check the result alone.
    if (!logLine.isEmpty())
        QVERIFY2(log.contains(logLine), qPrintable(logLine));
}

// Datagrams have no result column: udp() returns nothing, so the log line is the evidence that a
// datagram was refused for the expected reason.
void tst_CallEvents::udpRefusals_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("PT no &") << QByteArray("!PT&101\r\n") << "brak znacznika numeru użytkownika";
    QTest::newRow("LC no exchange type") << QByteArray("!LC&0\r\n") << "Brak znacznika centrali";
    QTest::newRow("CO no &") << QByteArray("!CO&1\r\n") << "brak znacznika linii";
    // Five characters are too many for a line name here, and four are too many for the state two
    // rows below.
    QTest::newRow("CO line too long") << QByteArray("!CO&12345&1\r\n") << "za długa nazwa LM";
    QTest::newRow("CO no line end") << QByteArray("!CO&1&1") << "brak symbolu stanu linii";
    QTest::newRow("CO state too long") << QByteArray("!CO&1&1234\r\n") << "za długi symbol stanu linii";
    QTest::newRow("UP no & after the id") << QByteArray("!UP&5\r\n") << "brak znacznika numeru użytkownika";
    QTest::newRow("UP id too long") << "!UP&" + QByteArray(21, '1') + "&ip&1\r\n"
                                    << "za długi numer użytkownika";
    QTest::newRow("UP no & after the address") << QByteArray("!UP&5&127.0.0.1\r\n") << "brak końca linii";
    // The id is valid and the state is present, so the 20-character address is what gets refused.
    QTest::newRow("UP address too long") << "!UP&5&" + QByteArray(20, '1') + "&1\r\n"
                                         << "za długi numer IP";
    QTest::newRow("UP no line end") << QByteArray("!UP&5&127.0.0.1&1") << "brak symbolu stanu użytkownika";
    QTest::newRow("UP state too long") << QByteArray("!UP&5&127.0.0.1&1234\r\n") << "za symbol stanu użytkownika";
    QTest::newRow("UR no line end") << QByteArray("!UR&5") << "brak końca linii";
    QTest::newRow("UR id too long") << "!UR&" + QByteArray(21, '1') + "\r\n"
                                    << "za długi numer użytkownika";
    QTest::newRow("OI no &") << QByteArray("!OI&5\r\n") << "brak znacznika IDFB";
    QTest::newRow("OI description over 255") << "!OI&5&" + QByteArray(256, 'x') + "&\r\n"
                                             << "za długi opis użytkownika";
}

void tst_CallEvents::udpRefusals()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, logLine);
    LogCapture log;
    udp(datagram);
    QVERIFY2(log.contains(logLine), qPrintable(logLine));
}

// An internal call whose A number is 0 is answered with error 5, yet the console has been told
// about it by then. The call state must stay untouched: no new call, no caller's number, no ring
// countdown.
void tst_CallEvents::internalCallWithZeroOnlyReachesTheConsole()
{
    QCOMPARE(sendTcp("!DW&0&101&\r\n"), 5);
    QCOMPARE(m_console, QStringList{QStringLiteral("internal 0 101")});
    QVERIFY(!m_calls->newCallFlag());
    QVERIFY(m_calls->callInfo()[CallInfo::Number].isEmpty());
    QCOMPARE(m_calls->ringIndicatorCountdown(), 0);
}

void tst_CallEvents::everySubscriberHearsTheCall()
{
    // Beside the console (subscribed in init), a second module on the same events.
    QSignalSpy offered(m_calls, &CallEvents::internalCallOffered);
    QSignalSpy states(m_calls, &CallEvents::telephoneStateChanged);
    // Result 5 is expected here as well; the refusal does not take back the announcement.
    QCOMPARE(sendTcp("!DW&0&101&\r\n"), 5);
    udp("!PT&101&\r\n");
    QCOMPARE(m_console, QStringList({QStringLiteral("internal 0 101"), QStringLiteral("phone 101 1"),
                                     QStringLiteral("operator 101 2")}));
    QCOMPARE(offered.count(), 1);
    QCOMPARE(offered.first().at(1).toString(), QStringLiteral("101"));
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.first().at(0).toString(), QStringLiteral("101"));
}

// The order matters: 101 has to be off hook before the outside call comes in, which makes the call
// a waiting one. The empty field between the two & is the caller's number, shown as "brak CLIP",
// and 2 is remembered as the waiting line.
void tst_CallEvents::waitingCallWithoutClip()
{
    udp("!PT&101&\r\n");
    QVERIFY(m_calls->ownPhoneOffHook());
    QCOMPARE(sendTcp("!DM&2&&101&\r\n"), 0);
    QCOMPARE(m_calls->panel().waiting, QStringLiteral("Oczekuje: brak CLIP"));
    QVERIFY(m_calls->panel().waitingVisible);
    QCOMPARE(m_calls->waitingLine(), QStringLiteral("2"));
}

void tst_CallEvents::onHookOfAnUnknownTelephone()
{
    udp("!DZ&305&\r\n");
    // Forgets what the ringing of 305 produced, so that the list holds the on-hook event of 999
    // alone.
    m_console.clear();
    const int rows = m_calls->table().count();
    // No row exists for 999. The table stays as it is, but both listeners are still told.
    udp("!OT&999&\r\n");
    QCOMPARE(m_calls->table().count(), rows);
    QCOMPARE(m_console, (QStringList{"phone 999 0", "operator 999 0"}));
}

void tst_CallEvents::ringingOnAnExistingRowOnlyChangesItsState()
{
    udp("!PT&305&\r\n");
    udp("!PT&306&\r\n");
    udp("!OT&305&\r\n"); // row 0 goes, 306 moves up
    QCOMPARE(m_calls->table().row(0).number, QStringLiteral("306"));
    // 306 has moved to row 0, and ringing must find it there by number. The count of 1 shows that
    // no second row was added for it.
    udp("!DZ&306&\r\n");
    QCOMPARE(m_calls->table().row(0).state, int(PhoneStateTable::Ringing));
    QCOMPARE(m_calls->table().count(), 1);
    udp("!DZ&307&\r\n"); // a new telephone takes the first row whose state is 0
    QCOMPARE(m_calls->table().row(1).number, QStringLiteral("307"));
    // A single entry shows that the ringing of 307 did not announce 306 again.
    QCOMPARE(m_console.count(QStringLiteral("operator 306 1")), 1);
}

// The first letter of an event picks the way it travels, T for sendTcp() and U for udp(), and is
// cut off before sending. The picture tells how the call ended: 3 incoming and unanswered, 4
// incoming and answered, 5 outgoing.
void tst_CallEvents::historyPictures_data()
{
    QTest::addColumn<QList<QByteArray>>("events");
    QTest::addColumn<int>("picture");
    QTest::newRow("unanswered incoming") << QList<QByteArray>{"T!DM&1&500600700&101&\r\n", "U!DZ&101&\r\n",
                                                              "U!OT&101&\r\n"}
                                         << 3;
    QTest::newRow("answered incoming") << QList<QByteArray>{"T!DM&1&500600700&101&\r\n", "U!DZ&101&\r\n",
                                                            "U!PT&101&\r\n", "U!OT&101&\r\n"}
                                       << 4;
    // Going off hook before DW and having 101 as the A number make this call an outgoing one.
    QTest::newRow("outgoing internal") << QList<QByteArray>{"U!PT&101&\r\n", "T!DW&101&102&\r\n", "U!OT&101&\r\n"} << 5;
}

void tst_CallEvents::historyPictures()
{
    QFETCH(QList<QByteArray>, events);
    QFETCH(int, picture);
    for (const QByteArray &event : events) {
        if (event.startsWith('T'))
            QCOMPARE(sendTcp(event.mid(1)), 0);
        else
            udp(event.mid(1));
    }
    QCOMPARE(m_klient->infoTree().rowCount(), 1);
    QCOMPARE(m_klient->infoTree().image(0), picture);
    // The entry begins with the other party's number: the called 102 for the outgoing call, the
    // caller 500600700 for the incoming ones.
    QVERIFY(m_klient->infoTree().text(0).startsWith(picture == 5 ? QStringLiteral("102, ")
                                                                 : QStringLiteral("500600700, ")));
    // Putting the receiver down writes the history entry and also ends the call: number, direction
    // and the table row of 101 are all gone.
    QVERIFY(m_calls->callInfo()[CallInfo::Number].isEmpty()); // cleared
    QCOMPARE(m_calls->direction(), 0);
    QCOMPARE(m_calls->table().count(), 0);
}

void tst_CallEvents::longNamesAreCutInTheHistory()
{
    // An identification that names every caller alike.
    struct LongName : CallIdentification
    {
        // Ignores who is calling and fills in just the number and a fixed name, so the text in the
        // history depends on nothing but the cutting.
        void identifyCall(CallInfo &info, const QString &number, const QString &, const QString &, bool &, int) override
        {
            info.clear();
            info[CallInfo::Number] = number;
            info[CallInfo::Name] = QStringLiteral("Hurtownia, Elektryczna Iskr"); // 27 characters
        }
    } longName;
    // Has to be set before the call arrives, because the name is taken while DM is handled.
    m_calls->setIdentification(&longName);
    QCOMPARE(sendTcp("!DM&1&500600700&101&\r\n"), 0);
    udp("!DZ&101&\r\n");
    udp("!OT&101&\r\n");
    // The name keeps its first 19 characters, "Hurtownia, Elektryc", and gets three dots. Its
    // comma becomes a space, hence the two spaces in a row, because commas separate the parts of a
    // history entry.
    QVERIFY(m_klient->infoTree().text(0).startsWith(QStringLiteral("500600700, Hurtownia  Elektryc..., ")));
}

// A state sets two texts at once: 5 is online and present, 6 is offline and out on business. A
// single space stands for offline. Rows for ids without a user check that an existing user has
// kept his initial texts.
void tst_CallEvents::presence_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<int>("user");
    QTest::addColumn<QString>("online");
    QTest::addColumn<QString>("presence");
    QTest::newRow("state 5") << QByteArray("!UP&5&10.0.0.1&5\r\n") << 1 << "ONLINE"
                             << "OBECNY";
    QTest::newRow("state 6") << QByteArray("!UP&5&10.0.0.1&6\r\n") << 1 << " "
                             << "WYJ. SŁUŻB.";
    QTest::newRow("id abc is ignored") << QByteArray("!UP&abc&10.0.0.1&5\r\n") << 1 << " "
                                       << "";
    // 0 is an ordinary user id here, unlike the A number 0 of an internal call, which is refused.
    QTest::newRow("id 0 is processed") << QByteArray("!UP&0&10.0.0.1&3\r\n") << 0 << "ONLINE"
                                       << "NIEOBECNY";
    QTest::newRow("unknown user") << QByteArray("!UP&9&10.0.0.1&5\r\n") << 2 << " "
                                  << "";
}

void tst_CallEvents::presence()
{
    QFETCH(QByteArray, datagram);
    QFETCH(int, user);
    QFETCH(QString, online);
    QFETCH(QString, presence);
    udp(datagram);
    QCOMPARE(m_klient->users()[size_t(user)].onlineText, online);
    QCOMPARE(m_klient->users()[size_t(user)].presenceText, presence);
}

void tst_CallEvents::waitingLineGoes()
{
    // Without a waiting label only the console hears of it.
    udp("!CO&2&3\r\n");
    QCOMPARE(m_klient->infoTree().rowCount(), 0);

    udp("!PT&101&\r\n");
    QCOMPARE(sendTcp("!DM&2&0124445566&101&\r\n"), 0);
    QVERIFY(m_calls->panel().waitingVisible);
    udp("!CO&2&3\r\n");
    QVERIFY(!m_calls->panel().waitingVisible);
    QCOMPARE(m_klient->infoTree().rowCount(), 1);
    QVERIFY(m_klient->infoTree().text(0).startsWith(QStringLiteral("0124445566, oczekujące, ")));
    QCOMPARE(m_klient->infoTree().image(0), 3);
}

// Value 1 reports the link as lost and 0 as restored, while 2 leaves it as it was. The call events
// and the CTI link each hold a flag, and the two must change together.
void tst_CallEvents::linkLostAndRestored()
{
    udp("!SR&2\r\n");
    QVERIFY(!m_calls->pbxLinkLost());
    udp("!SR&1\r\n");
    QVERIFY(m_calls->pbxLinkLost());
    QVERIFY(m_link->exchangeLinkLost());
    udp("!SR&0\r\n");
    QVERIFY(!m_calls->pbxLinkLost());
    QVERIFY(!m_link->exchangeLinkLost());
}

// The second field carries the exchange type. Types 0 and 2 switch automatic dialling on, 1 and 4
// leave it off. An unlisted value such as 9 changes nothing, so the -1 of a fresh link stays.
void tst_CallEvents::exchangeTypes_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("autoDial");
    QTest::newRow("0") << QByteArray("!LC&0&0&\r\n") << 0 << true;
    QTest::newRow("1") << QByteArray("!LC&0&1&\r\n") << 1 << false;
    QTest::newRow("2") << QByteArray("!LC&0&2&\r\n") << 2 << true;
    QTest::newRow("4") << QByteArray("!LC&0&4&\r\n") << 4 << false;
    QTest::newRow("other keeps the type") << QByteArray("!LC&0&9&\r\n") << -1 << false;
}

void tst_CallEvents::exchangeTypes()
{
    QFETCH(QByteArray, datagram);
    QFETCH(int, type);
    QFETCH(bool, autoDial);
    udp(datagram);
    QCOMPARE(m_link->exchangeType(), type);
    QCOMPARE(m_calls->autoDial(), autoDial);
}

void tst_CallEvents::busyTableRows()
{
    // Two commands in one block: both must be carried out, which fills rows 0 and 1 and moves the
    // append position to 2.
    QCOMPARE(sendTcp("!ZJ&101&1&\r\n!ZJ&305&2&\r\n"), 0);
    QCOMPARE(m_calls->table().appendPosition(), 2);
    QCOMPARE(m_calls->table().stateOf(QStringLiteral("305")), 2);
    // The number stays in the row even when the state is missing.
    QCOMPARE(sendTcp("!ZJ&306&1\r\n"), 2);
    QCOMPARE(m_calls->table().row(2).number, QStringLiteral("306"));
    QCOMPARE(m_calls->table().appendPosition(), 2);
    // A new connection empties the table.
    m_link->setLinkState(LinkState::ROZLACZONY);
    // The signal is emitted by hand, which runs the clean-up for a new connection without making
    // one. Rows and append position must both return to 0.
    emit m_link->aboutToConnect();
    QCOMPARE(m_calls->table().count(), 0);
    QCOMPARE(m_calls->table().appendPosition(), 0);
}

QTEST_GUILESS_MAIN(tst_CallEvents)
#include "tst_callevents.moc"
