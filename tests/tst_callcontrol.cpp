// The calls the user places: the exact commands on the wire, the dialling
// window's wait for the handset, the order, the number field and the keypad.

#include "core/Klient.h"
#include "foundation/CallMode.h"
#include "foundation/InfoTree.h"
#include "link/CtiLink.h"
#include "link/OwnPhonesModel.h"
#include "link/UdpChannel.h"
#include "support/RecordingMessageBoxes.h"
#include "support/ScriptedPeer.h"
#include "telephony/CallControl.h"
#include "telephony/CallEvents.h"
#include "telephony/DialProcess.h"

#include <QHostAddress>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Each case gets a fresh Klient connected to one peer that lives through the whole run, and checks
// the commands as bytes on that connection. Incoming calls arrive as !DW blocks over TCP, while
// handset states and the exchange type are passed straight to the UDP channel's handleDatagram.
// The user has the telephones 101 and 201, with 201 selected.
class tst_CallControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandTexts_data();
    void commandTexts();
    void keysSendTheirCommands();
    void dialCheckWaitsForTheOwnHandset_data();
    void dialCheckWaitsForTheOwnHandset();
    void dialogClosesFiveSecondsAfterActivation();
    void dialWhileOffHookAddsAComma();
    void newerDialReplacesTheOpenOne();
    void withoutTelephoneNothingIsSent();
    void dialKeyDownTakesTheNumberIntoTheField();
    void historyNodes_data();
    void historyNodes();
    void listItems_data();
    void listItems();
    void order_data();
    void order();
    void numberFieldKeepsAllowedCharacters_data();
    void numberFieldKeepsAllowedCharacters();
    void enterDialsAndEmptiesTheField();
    void inactivityEmptiesTheField();
    void keyLimitAndOffHookDigits();
    void typedKeysIgnoredWhileRinging();
    void backKeyReturnsToCallInformation();

private:
    QByteArray sent();
    void exchangeType(char type);

    ScriptedPeer m_peer;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    QTemporaryDir m_settingsDir;
    std::unique_ptr<Klient> m_klient;
    // This and the three pointers below belong to m_klient: init renews them, and they dangle
    // between cleanup and the next init.
    CtiLink *m_link = nullptr;
    OwnPhonesModel *m_phones = nullptr;
    CallEvents *m_calls = nullptr;
    CallControl *m_control = nullptr;
};

void tst_CallControl::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    // Has to be in the environment before init creates the first Klient.
    qputenv("OSTREL_SETTINGS_DIR", m_settingsDir.path().toLocal8Bit());
    QVERIFY(m_peer.listen());
}

void tst_CallControl::init()
{
    // The recorder is installed before the Klient exists, so notices shown while it is built or
    // connects are recorded as well.
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_klient = std::make_unique<Klient>();
    m_link = &m_klient->link();
    m_phones = &m_klient->ownPhones();
    m_calls = &m_klient->calls();
    m_control = &m_klient->callControl();
    // One hour in milliseconds, so that no keep-alive turns up among the bytes a case compares.
    m_link->setKeepAliveInterval(3600 * 1000);
    // The second argument is the selected telephone: 201 is the number the cases expect in !SP,
    // !WN, !ZP and !RE.
    m_phones->setPhones({{QStringLiteral("101"), QString()}, {QStringLiteral("201"), QString()}},
                        QStringLiteral("201"));

    m_link->setServerAddress(QStringLiteral("127.0.0.1"));
    m_link->setServerPort(m_peer.port());
    // The peer's count goes on from case to case, so the wait is for one more than before and not
    // for a fixed number.
    const int before = m_peer.connectionCount();
    m_link->GuzikPolaczClick();
    QVERIFY(m_peer.waitForConnections(before + 1));
    QTRY_COMPARE(m_link->state(), LinkState::PODLACZONY);
    // The logged-in state is set by hand; the peer plays no login exchange.
    m_link->setLinkState(LinkState::ZALOGOWANY);
    // Whatever the client sent while connecting is dropped, so the first sent() of a case returns
    // the case's own commands.
    m_peer.clearReceived();
    m_boxes->boxes.clear(); // the connection's own notice about the empty login
}

void tst_CallControl::cleanup()
{
    // The Klient goes first, while the recorder is still installed and can take a message box from
    // its shutdown.
    m_klient.reset();
    m_boxes.reset();
}

// Returns what the client has sent since the previous call and empties the record, so successive
// calls each see their own command. It runs events for 60 ms every time, which is also what makes
// an empty result meaningful.
QByteArray tst_CallControl::sent()
{
    m_peer.settle(60);
    QByteArray bytes = m_peer.received();
    m_peer.clearReceived();
    return bytes;
}

// Feeds in the datagram that sets the exchange type: '1' gives "!LC&0&1&\r\n". The type decides
// whether a dial is sent by itself and which hint an order shows.
void tst_CallControl::exchangeType(char type)
{
    m_klient->udp().handleDatagram(QByteArray("!LC&0&") + type + "&\r\n", QHostAddress(QStringLiteral("127.0.0.1")));
}

// WN and ZP end right after the number, while the other commands carry one more & before the line
// end.
void tst_CallControl::commandTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString own = QStringLiteral("201"), number = QStringLiteral("0221234567");
    QTest::newRow("WN") << CallControl::commandWN(own, number) << "!WN&201&0221234567\r\n";
    QTest::newRow("ZP") << CallControl::commandZP(own, number) << "!ZP&201&0221234567\r\n";
    QTest::newRow("RE") << CallControl::commandRE(own) << "!RE&201&\r\n";
    QTest::newRow("TD") << CallControl::commandTD(own, number) << "!TD&201&0221234567&\r\n";
    QTest::newRow("HO") << CallControl::commandHO(own, number) << "!HO&201&0221234567&\r\n";
    QTest::newRow("UH") << CallControl::commandUH(own, number) << "!UH&201&0221234567&\r\n";
    QTest::newRow("SP on") << CallControl::commandSP(own, true) << "!SP&201&ON&\r\n";
    QTest::newRow("SP off") << CallControl::commandSP(own, false) << "!SP&201&OFF&\r\n";
}

void tst_CallControl::commandTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// The steps build on each other: the call on 101 fixes the telephone for HO, UH and TD, and the
// 333 put into the field stays there as the number for all three.
void tst_CallControl::keysSendTheirCommands()
{
    // ON/OFF: the selected telephone.
    m_control->setOnOffKey(true);
    QCOMPARE(sent(), QByteArray("!SP&201&ON&\r\n"));
    m_control->setOnOffKey(false);
    QCOMPARE(sent(), QByteArray("!SP&201&OFF&\r\n"));

    // An incoming call on 101 makes it the last call's telephone: TD, HO and UH use it.
    QByteArray block("!DW&0221234567&101&\r\n");
    m_peer.send(block);
    QTRY_COMPARE(m_calls->lastOwnNumber(), QStringLiteral("101"));
    // Lets anything the client sends because of the call arrive and drops it, so the next
    // comparison sees the hold command alone.
    m_peer.settle(30);
    m_peer.clearReceived();
    m_control->edit(QStringLiteral("333"));
    m_control->setHoldKey(true);
    QCOMPARE(sent(), QByteArray("!HO&101&333&\r\n"));
    // Releasing the hold key sends nothing yet. It opens the dialling window with UH prepared, and
    // dialNow sends it.
    m_control->setHoldKey(false);
    QVERIFY(m_control->dialling());
    QCOMPARE(m_control->dialling()->number, QStringLiteral("POWRÓT Z HOLD"));
    m_control->dialling()->dialNow();
    QCOMPARE(sent(), QByteArray("!UH&101&333&\r\n"));

    // Pressing the dial key only switches the panel to number entry; the command goes out on
    // release, as the single !TD below shows.
    m_control->setDialKey(true);
    QCOMPARE(m_calls->panel().mode, CallEvents::PanelMode::NumberEntry);
    m_control->setDialKey(false);
    QCOMPARE(sent(), QByteArray("!TD&101&333&\r\n"));

    // Redial goes through the window with RE as the prepared command and no identification.
    m_control->redialKey();
    DialProcess *redial = m_control->dialling();
    QVERIFY(redial);
    QCOMPARE(redial->number, QStringLiteral("REDIAL MIEJSKI"));
    redial->dialNow();
    // Redial names the selected telephone 201, although the last call was on 101.
    QCOMPARE(sent(), QByteArray("!RE&201&\r\n"));
}

// With types 0 and 2 the window sends the number once the handset is lifted; with types 1 and 3 it
// sends nothing.
void tst_CallControl::dialCheckWaitsForTheOwnHandset_data()
{
    QTest::addColumn<char>("type");
    QTest::addColumn<bool>("sends");
    QTest::newRow("type 0") << '0' << true;
    QTest::newRow("type 2") << '2' << true;
    QTest::newRow("type 1") << '1' << false;
    QTest::newRow("type 3") << '3' << false;
}

// Calls checkTick by hand, so the outcome does not depend on the timer. The three sent() calls
// take about 180 ms, well below the 1200 ms check interval and the 5000 ms closing time, so
// neither timer steps in between.
void tst_CallControl::dialCheckWaitsForTheOwnHandset()
{
    QFETCH(char, type);
    QFETCH(bool, sends);
    exchangeType(type);
    m_control->dial(QStringLiteral("0221234567"), QStringLiteral("Kowalski"));
    DialProcess *process = m_control->dialling();
    QVERIFY(process);
    process->activate();
    QCOMPARE(process->own, QStringLiteral("201"));
    QCOMPARE(m_calls->direction(), 1);

    // Another user's telephone off hook, then the own one still on hook: nothing.
    m_klient->udp().handleDatagram("!PT&305&\r\n", QHostAddress(QStringLiteral("127.0.0.1")));
    process->checkTick();
    QCOMPARE(sent(), QByteArray());
    QVERIFY(!process->sent());

    // Now the selected telephone itself is off hook, which is the condition the check waits for.
    m_klient->udp().handleDatagram("!PT&201&\r\n", QHostAddress(QStringLiteral("127.0.0.1")));
    process->checkTick();
    QCOMPARE(sent(), sends ? QByteArray("!WN&201&0221234567\r\n") : QByteArray());
    // Sent once only.
    process->checkTick();
    QCOMPARE(sent(), QByteArray());
    QCOMPARE(process->description(), sends ? QStringLiteral("Wybieram numer. Proszę czekać...")
                                           : QStringLiteral("Proszę podnieść mikrotelefon "));
}

void tst_CallControl::dialogClosesFiveSecondsAfterActivation()
{
    // Type 1 sends nothing by itself, so the window runs into its closing time.
    exchangeType('1');
    m_control->edit(QStringLiteral("55"));
    m_control->dial(QStringLiteral("0221234567"));
    // The process is deleted while the case still watches it; a QPointer turns null then, where a
    // plain pointer would dangle.
    QPointer<DialProcess> process = m_control->dialling();
    // The real intervals are checked first, because setIntervals below replaces them with short
    // ones to keep the test quick.
    QCOMPARE(process->closeTimer().interval(), 5000);
    QCOMPARE(process->checkTimer().interval(), 1200);
    QVERIFY(process->checkTimer().isActive());
    // The closing time does not run from the creation of the window but from activate, while the
    // check timer is already running.
    QVERIFY(!process->closeTimer().isActive());
    process->setIntervals(20, 80);
    // The spy is set up before activate, so the signal cannot be missed.
    QSignalSpy finished(process.data(), &DialProcess::finished);
    process->activate();
    QVERIFY(process->closeTimer().isActive());
    QTRY_COMPARE(finished.size(), 1);
    // Nobody lifted the handset: the call information and the field are emptied.
    QVERIFY(m_control->numberText().isEmpty());
    QVERIFY(!m_control->dialling());
    // The deletion may come in a later pass of the event loop than finished, hence another wait.
    QTRY_VERIFY(process.isNull());
    QCOMPARE(sent(), QByteArray());
}

// Any own handset counts as off hook here: 101 is lifted while 201 is selected, and 0221234567
// still becomes ",0221234567".
void tst_CallControl::dialWhileOffHookAddsAComma()
{
    m_klient->udp().handleDatagram("!PT&101&\r\n", QHostAddress(QStringLiteral("127.0.0.1")));
    QVERIFY(m_calls->ownPhoneOffHook());
    m_control->dial(QStringLiteral("0221234567"));
    QCOMPARE(m_control->dialling()->number, QStringLiteral(",0221234567"));
}

void tst_CallControl::newerDialReplacesTheOpenOne()
{
    m_control->dial(QStringLiteral("111"));
    QPointer<DialProcess> first = m_control->dialling();
    QSignalSpy finished(first.data(), &DialProcess::finished);
    m_control->dial(QStringLiteral("222"));
    // No events run between the two dials, so the first window must have finished inside the
    // second call itself. Its deletion may follow later.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(m_control->dialling()->number, QStringLiteral("222"));
    QTRY_VERIFY(first.isNull());
}

// Five actions are tried with no telephone assigned. None may send or open anything, key 5 does
// not even reach the field, and two message boxes are expected from them all.
void tst_CallControl::withoutTelephoneNothingIsSent()
{
    m_phones->clear();
    m_control->dial(QStringLiteral("0221234567"));
    m_control->dialFromList(QStringLiteral("0221234567"));
    m_control->key(QStringLiteral("5"));
    m_control->setOnOffKey(true);
    m_control->redialKey();
    QVERIFY(!m_control->dialling());
    QCOMPARE(m_control->numberText(), QString());
    QCOMPARE(sent(), QByteArray());
    QCOMPARE(m_boxes->boxes.size(), 2);
    // The two texts differ in their ending, so both are compared in full.
    QCOMPARE(
        m_boxes->boxes.at(0).text,
        QStringLiteral("Nie posiadasz przypisanego numeru telefonu.\nSkontaktuj się z administratorem serwera CTI."));
    QCOMPARE(m_boxes->boxes.at(1).text,
             QStringLiteral("Nie posiadasz przypisanego numeru telefonu.\nSkontaktuj się z administratorem"));
}

// While the dial key is down, a number to dial goes into the field for the transfer instead of
// opening a window.
void tst_CallControl::dialKeyDownTakesTheNumberIntoTheField()
{
    m_control->setDialKey(true);
    m_control->dial(QStringLiteral("0221234567"));
    QVERIFY(!m_control->dialling());
    QCOMPARE(m_control->numberText(), QStringLiteral("0221234567"));
    // Enter with the dial key down releases it: TD with the field.
    m_control->enter();
    QVERIFY(!m_control->dialKeyDown());
    // The telephone is empty between the two & signs, because this Klient has had no call yet;
    // after a call on 101 the command would start with "!TD&101&".
    QCOMPARE(sent(), QByteArray("!TD&&0221234567&\r\n"));
}

// A node is dialled when it has a number, a name and a time between commas, where the name may be
// empty. An empty expected number means that no window opens.
void tst_CallControl::historyNodes_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("number, name, time") << "0221234567, Jan Kowalski, 12:30:05"
                                        << "0221234567"
                                        << "Jan Kowalski";
    QTest::newRow("number, empty name, time") << "0221234567, , 12:30:05"
                                              << "0221234567"
                                              << "";
    QTest::newRow("only a number") << "0221234567"
                                   << ""
                                   << "";
    // With two parts there is no name field, so the node is refused although it starts with a
    // number.
    QTest::newRow("number and time") << "0221234567, 12:30:05"
                                     << ""
                                     << "";
    // All three parts are present here, but a number of one digit is not dialled.
    QTest::newRow("one digit") << "5, Jan, 12:30:05"
                               << ""
                               << "";
}

void tst_CallControl::historyNodes()
{
    QFETCH(QString, node);
    QFETCH(QString, number);
    QFETCH(QString, name);
    m_control->dialHistoryNode(node);
    DialProcess *process = m_control->dialling();
    if (number.isEmpty()) {
        QVERIFY(!process);
        return;
    }
    QVERIFY(process);
    QCOMPARE(process->number, number);
    QCOMPARE(process->name, name);
}

// The number is what follows the label and its colon. A caption without a label gives an empty
// number, even if it consists of digits.
void tst_CallControl::listItems_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("number");
    QTest::newRow("work") << "Praca: 0221234567"
                          << "0221234567";
    QTest::newRow("home without a number") << "Dom: "
                                           << "";
    QTest::newRow("no label") << "0221234567"
                              << "";
}

void tst_CallControl::listItems()
{
    QFETCH(QString, caption);
    QFETCH(QString, number);
    // An empty number is passed on as well: dialFromList then opens no window and shows no
    // message.
    m_control->dialFromList(CallControl::numberOfItem(caption), QStringLiteral("Jan"));
    QCOMPARE(m_control->dialling() ? m_control->dialling()->number : QString(), number);
    QVERIFY(m_boxes->boxes.isEmpty());
}

void tst_CallControl::order_data()
{
    QTest::addColumn<char>("type");
    QTest::addColumn<QString>("description");
    // Type 0 asks the user to lift the handset first; type 2 shows no hint.
    QTest::newRow("type 0") << '0' << "Podnieś słuchawkę i naciśnij 'Zamów'";
    QTest::newRow("type 2") << '2' << "";
}

// One order is open at a time. The second closes the first, which makes one orderClosed, and
// confirming the second sends its number and makes two.
void tst_CallControl::order()
{
    QFETCH(char, type);
    QFETCH(QString, description);
    exchangeType(type);
    QSignalSpy closed(m_control, &CallControl::orderClosed);
    m_control->order(QStringLiteral("111"));
    m_control->order(QStringLiteral("0221234567"));
    QCOMPARE(closed.size(), 1); // a newer order closes the open one
    QVERIFY(m_control->orderOpen());
    QCOMPARE(m_control->orderDescription(), description);
    m_control->confirmOrder();
    QCOMPARE(sent(), QByteArray("!ZP&201&0221234567\r\n"));
    QVERIFY(!m_control->orderOpen());
    QCOMPARE(closed.size(), 2);

    // An incoming call closes an open order.
    m_control->order(QStringLiteral("0221234567"));
    m_peer.send("!DW&0227654321&201&\r\n");
    QTRY_VERIFY(!m_control->orderOpen());
    // Drops whatever the client sent because of the call, so the empty result below speaks for
    // confirmOrder alone.
    m_peer.settle(30);
    m_peer.clearReceived();
    // With no order open, confirming sends nothing, so a late confirmation cannot place the order
    // that the call closed.
    m_control->confirmOrder();
    QCOMPARE(sent(), QByteArray());
}

// CTI mode keeps digits, p, comma, star and hash, and cuts at 30 characters; VoIP mode also lets
// letters and @ through, as an address needs them, and cuts at 64.
void tst_CallControl::numberFieldKeepsAllowedCharacters_data()
{
    QTest::addColumn<bool>("voip");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("letter removed") << false << "12a3"
                                    << "123";
    QTest::newRow("pause, star, hash") << false << "0,p*#9"
                                       << "0,p*#9";
    // Separators vanish without a gap: "022 123-45" becomes "02212345".
    QTest::newRow("spaces and dashes") << false << "022 123-45"
                                       << "02212345";
    QTest::newRow("CTI: 30 characters") << false << QString(40, u'7') << QString(30, u'7');
    QTest::newRow("VoIP keeps letters") << true << "anna@pbx"
                                        << "anna@pbx";
    QTest::newRow("VoIP: 64 characters") << true << QString(70, u'a') << QString(64, u'a');
}

void tst_CallControl::numberFieldKeepsAllowedCharacters()
{
    QFETCH(bool, voip);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    // The mode comes first, since edit filters by the mode in force when it is called.
    m_klient->callMode().setVoip(voip);
    // The filtered text is both returned, so that an input field can show it, and stored as
    // numberText.
    QCOMPARE(m_control->edit(typed), kept);
    QCOMPARE(m_control->numberText(), kept);
}

void tst_CallControl::enterDialsAndEmptiesTheField()
{
    m_control->edit(QStringLiteral("0221234567"));
    m_control->enter();
    // The field is emptied at once, while the number lives on in the dialling window.
    QVERIFY(m_control->numberText().isEmpty());
    QVERIFY(m_control->dialling());
    QCOMPARE(m_control->dialling()->number, QStringLiteral("0221234567"));
}

void tst_CallControl::inactivityEmptiesTheField()
{
    QCOMPARE(m_control->inactivityTimer().interval(), 8000);
    // The real 8 seconds are checked above and then shortened before the key is pressed, so that
    // the key starts the timer with the short interval.
    m_control->inactivityTimer().setInterval(30);
    m_control->key(QStringLiteral("4"));
    QCOMPARE(m_calls->panel().mode, CallEvents::PanelMode::NumberEntry);
    QTRY_VERIFY(m_control->numberText().isEmpty());
    // Compared without a further wait: the panel has to be back by the time the emptied field is
    // seen.
    QCOMPARE(m_calls->panel().mode, CallEvents::PanelMode::CallInformation);
}

// The keypad fills the field up to 32 characters, unlike the 30 that edit keeps in CTI mode. With
// a handset off hook an accepted key is also sent as its own !WN.
void tst_CallControl::keyLimitAndOffHookDigits()
{
    for (int i = 0; i < 32; ++i)
        m_control->key(QStringLiteral("1"));
    QCOMPARE(m_control->numberText(), QString(32, u'1'));
    QCOMPARE(sent(), QByteArray()); // on hook: keys only collect

    m_klient->udp().handleDatagram("!PT&101&\r\n", QHostAddress(QStringLiteral("127.0.0.1")));
    // The field is full, so this 33rd key is neither stored nor sent, even though the handset is
    // off hook.
    m_control->key(QStringLiteral("9"));
    QCOMPARE(m_control->numberText(), QString(32, u'1'));
    QCOMPARE(sent(), QByteArray());

    // Takes the last of the 32 digits away and sends nothing itself. The # then fits as the 32nd
    // character and goes out alone, on the selected 201 although 101 is the lifted handset.
    m_control->key(QStringLiteral("BACK"));
    m_control->key(QStringLiteral("#"));
    QCOMPARE(m_control->numberText(), QString(31, u'1') + u'#');
    QCOMPARE(sent(), QByteArray("!WN&201&#\r\n"));
}

void tst_CallControl::typedKeysIgnoredWhileRinging()
{
    m_peer.send("!DW&0221234567&201&\r\n");
    // The ringing must have been noticed before the key is tried, or the key would be accepted.
    QTRY_VERIFY(m_calls->ringIndicatorCountdown() > 0);
    // The true marks a key typed on the keyboard, which is ignored during ringing; the same key
    // without the mark is accepted below.
    m_control->key(QStringLiteral("5"), true);
    QVERIFY(m_control->numberText().isEmpty());
    m_control->key(QStringLiteral("5"));
    QCOMPARE(m_control->numberText(), QStringLiteral("5"));
}

// Taking back the only digit leaves the field empty, and the panel then returns to the call
// information without waiting for the inactivity timer.
void tst_CallControl::backKeyReturnsToCallInformation()
{
    m_control->key(QStringLiteral("7"));
    QCOMPARE(m_calls->panel().mode, CallEvents::PanelMode::NumberEntry);
    m_control->key(QStringLiteral("BACK"));
    QVERIFY(m_control->numberText().isEmpty());
    QCOMPARE(m_calls->panel().mode, CallEvents::PanelMode::CallInformation);
}

// A QCoreApplication is enough, as the message boxes are recorded and not shown, so no display is
// needed.
QTEST_GUILESS_MAIN(tst_CallControl)
#include "tst_callcontrol.moc"
