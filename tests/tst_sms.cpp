// SMS and GSM frames through the client's receive loop, and sending: the checks,
// the plain text, the line, group sending by the members' mobile numbers.
#include "support/FakeTransport.h"
#include "support/FirebirdFixture.h"
#include "support/RecordingMessageBoxes.h"
#include "support/SimulatorFixture.h"

#include "contacts/ContactBase.h"
#include "contacts/ContactBases.h"
#include "core/Klient.h"
#include "db/DbReconnectGate.h"
#include "foundation/ClientKeys.h"
#include "foundation/Cp1250.h"
#include "foundation/Settings.h"
#include "link/CommandParserGenerator.h"
#include "link/CtiLink.h"
#include "link/CtiProtocol.h"
#include "link/LinkState.h"
#include "link/LoginSession.h"
#include "notify/GsmLines.h"
#include "notify/SmsSender.h"
#include "notify/SmsStore.h"
#include "notify/StoredSms.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// The bytes are encoded just as given, so "\xF1" travels as the single CP1250 byte for "ń". A hex
// escape takes in every hex digit that follows it; in "Dzie\xF1 dobry" the space ends it.
QByteArray base64(const char *text)
{
    return QByteArray(text).toBase64();
}
} // namespace

// Qt Test runs init() and cleanup() around each test function and around each row of a data table,
// so every frame in the tables meets a fresh Klient with nothing left from the row before.
class TestSms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void smsFrames_data();
    void smsFrames();
    void arrivalAndErrors();
    void gsmFrames_data();
    void gsmFrames();
    void preferredLine();
    void plainText();
    void sending();
    void groupSending();
    void betweenTwoClients();

private:
    // Feeds the block to the current Klient's protocol as if it had come from the exchange, and
    // returns what the client answered. The block may hold several frames.
    QByteArray receive(const QByteArray &block);
    void withLines();

    QTemporaryDir m_dir;
    // Its protocol keeps a plain pointer to m_transport, which cleanup() takes back before the
    // Klient is destroyed.
    std::unique_ptr<Klient> m_klient;
    // Created before the Klient and released after it, so that the recorder is there for the
    // client's whole life.
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    FakeTransport m_transport;
};

void TestSms::initTestCase()
{
    // Set before init() builds the first Klient, so that settings go to the temporary directory
    // and not to the user's own. All the tests share this one directory.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
}

void TestSms::init()
{
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_klient = std::make_unique<Klient>();
    m_klient->link().protocol().setTransport(&m_transport);
    // The state is set directly, with no login conversation, so the tests start at the point where
    // SMS and GSM frames are handled.
    m_klient->link().setLinkState(LinkState::ZALOGOWANY);
    // The settings directory outlives each Klient, and preferredLine() writes this key; the tests
    // start with no preferred line.
    m_klient->settings().set(Keys::DefaultGsmLine, QString());
    // The transport is one object for the whole run, so bytes sent in an earlier test would
    // otherwise still be counted here.
    m_transport.sent.clear();
}

void TestSms::cleanup()
{
    m_klient->link().protocol().setTransport(nullptr);
    m_klient.reset();
    m_boxes.reset();
}

QByteArray TestSms::receive(const QByteArray &block)
{
    return m_transport.receive(m_klient->link().protocol(), block);
}

// A failed check here leaves only this helper: the test is marked as failed, but its caller
// carries on.
void TestSms::withLines()
{
    // Three frames in one block, so the receive loop has to take them apart at the line ends. FIN
    // closes the list.
    receive("!GSM&ADD&GSM1\r\n!GSM&ADD&GSM2\r\n!GSM&FIN\r\n");
    QVERIFY(!m_klient->gsmLines().unavailable());
}

void TestSms::smsFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("accepted");
    // ADD splits at "&" into 10 fields: the two words, id 7, direction 0, date, time, number,
    // line, state 0 and the Base64 body.
    QTest::newRow("added") << "!SMS&ADD&7&0&2026.12.14&10:15:00&0601234567&GSM1&0&" + base64("Dzie\xF1 dobry") + "\r\n"
                           << true;
    QTest::newRow("time of 7 characters") << "!SMS&ADD&7&0&2026.12.14&10:15:0&0601234567&GSM1&0&" + base64("x") + "\r\n"
                                          << false;
    // Rows with no base64() call wrap the literal in QByteArray: Qt Test would store a bare
    // literal as a QString, which doesn't match the column's type. This one has 9 fields, as the
    // body is left out together with its separator.
    QTest::newRow("too few fields") << QByteArray("!SMS&ADD&7&0&2026.12.14&10:15:00&0601234567&GSM1&0\r\n") << false;
    QTest::newRow("negative id") << "!SMS&ADD&-7&0&2026.12.14&10:15:00&0601&GSM1&0&" + base64("x") + "\r\n" << false;
    QTest::newRow("body not Base64") << QByteArray("!SMS&ADD&7&0&2026.12.14&10:15:00&0601&GSM1&0&@@@\r\n") << false;
    // FWD has 9 fields and another order: after the id comes the forwarding user, the line stands
    // before the number, and there is no state. Its date is written with dashes, where ADD has
    // dots.
    QTest::newRow("forwarded") << "!SMS&FWD&9&3&2026-12-14&10:15:00&GSM1&0601234567&" + base64("Hej") + "\r\n" << true;
    QTest::newRow("forward with 10 fields")
        << "!SMS&FWD&9&3&2026-12-14&10:15:00&GSM1&0601234567&" + base64("Hej") + "&x\r\n"
        << false;
    QTest::newRow("forward with a short date")
        << "!SMS&FWD&9&3&2026-12-4&10:15:00&GSM1&0601234567&" + base64("Hej") + "\r\n"
        << false;
    // The closing "&" still yields a tenth, empty field, so this is a complete frame with no text,
    // unlike the row with too few fields.
    QTest::newRow("empty body") << QByteArray("!SMS&ADD&7&0&2026.12.14&10:15:00&0601&GSM1&0&\r\n") << true;
    QTest::newRow("direction not a number") << "!SMS&ADD&7&x&2026.12.14&10:15:00&0601&GSM1&0&" + base64("x") + "\r\n"
                                            << false;
    QTest::newRow("state not a number") << "!SMS&ADD&7&0&2026.12.14&10:15:00&0601&GSM1&new&" + base64("x") + "\r\n"
                                        << false;
    QTest::newRow("not an SMS frame") << QByteArray("!SMX&ADD\r\n") << false;
    // CHG is accepted whatever follows it; arrivalAndErrors() also sends it with no field at all.
    QTest::newRow("changed") << QByteArray("!SMS&CHG&whatever\r\n") << true;
    QTest::newRow("unknown subcommand") << QByteArray("!SMS&DEL&7\r\n") << false;
}

void TestSms::smsFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, accepted);
    const QByteArray answer = receive(frame);
    // Only the word is looked for, so the rest of the answer may vary. The answer itself is
    // printed when the check fails.
    QVERIFY2(answer.contains(accepted ? "OK" : "ERROR"), answer.constData());
}

void TestSms::arrivalAndErrors()
{
    SmsStore &store = m_klient->sms();
    // Both spies are attached before the first frame, so their counts cover everything the store
    // emits in this test.
    QSignalSpy arrived(&store, &SmsStore::arrived);
    QSignalSpy reload(&store, &SmsStore::reloadWanted);
    receive("!SMS&ADD&7&0&2026.12.14&10:15:00&0601234567&GSM1&0&" + base64("Dzie\xF1 dobry") + "\r\n");
    QCOMPARE(store.messages().size(), 1);
    const SMSMSG &sms = store.messages().first();
    // The dots of the ADD frame have become dashes, the form that FWD frames already use.
    QCOMPARE(sms.sDate, QStringLiteral("2026-12-14"));
    QCOMPARE(sms.sBody, QStringLiteral("Dzień dobry"));
    QCOMPARE(sms.sNumber, QStringLiteral("0601234567"));
    QCOMPARE(sms.sLine, QStringLiteral("GSM1"));
    // No contact has been loaded, so the number finds no name and the placeholder stands in.
    QCOMPARE(sms.name, QStringLiteral("[nieznany]"));
    QCOMPARE(arrived.size(), 1);
    // One the user sent opens no window; a failed one is reported.
    receive("!SMS&ADD&8&1&2026.12.14&10:16:00&0607654321&GSM1&1&" + base64("ok") + "\r\n");
    QCOMPARE(arrived.size(), 1);
    // State 2 on an outgoing SMS is the failure that brings up the message box checked below.
    receive("!SMS&ADD&9&1&2026.12.14&10:17:00&0607654321&GSM1&2&" + base64("ok") + "\r\n");
    // The same SMS reported again (its state): still one row.
    receive("!SMS&ADD&9&1&2026.12.14&10:17:00&0607654321&GSM1&4&" + base64("ok") + "\r\n");
    // Ids 7, 8 and 9 make three rows, although 9 came twice: the second frame replaced its state 2
    // with 4. It raised no second box either, hence the single one.
    QCOMPARE(store.messages().size(), 3);
    QCOMPARE(store.messages().last().nState, 4);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QCOMPARE(m_boxes->boxes[0].text, QStringLiteral("Nie udało się wysłać wiadomości SMS (odbiorca: 0607654321)"));
    // A forwarded SMS counts as an arrival, which takes the signal from 1 to 2. The line and the
    // number must end up in their own members although FWD carries them in the opposite order to
    // ADD.
    receive("!SMS&FWD&10&3&2026-12-14&10:18:00&GSM2&0601111111&" + base64("fwd") + "\r\n");
    QCOMPARE(arrived.size(), 2);
    QCOMPARE(store.messages().last().nForward, 3);
    QCOMPARE(store.messages().last().sLine, QStringLiteral("GSM2"));
    QCOMPARE(store.messages().last().sNumber, QStringLiteral("0601111111"));
    // CHG carries no message; it only asks for the list to be read again.
    receive("!SMS&CHG\r\n");
    QCOMPARE(reload.size(), 1);
}

void TestSms::gsmFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("line") << QByteArray("!GSM&ADD&GSM1\r\n") << true;
    // This row and the next pin the limit from both sides: a line name of 15 characters is taken,
    // one of 16 is refused.
    QTest::newRow("line of 15") << QByteArray("!GSM&ADD&123456789012345\r\n") << true;
    QTest::newRow("line of 16") << QByteArray("!GSM&ADD&1234567890123456\r\n") << false;
    // Here the name field is present but empty; in the next row it is missing. Both are refused.
    QTest::newRow("empty line") << QByteArray("!GSM&ADD&\r\n") << false;
    QTest::newRow("add without line") << QByteArray("!GSM&ADD\r\n") << false;
    QTest::newRow("end") << QByteArray("!GSM&FIN\r\n") << true;
    QTest::newRow("end with a field") << QByteArray("!GSM&FIN&x\r\n") << false;
    QTest::newRow("clear") << QByteArray("!GSM&CLR\r\n") << true;
    QTest::newRow("disabled") << QByteArray("!GSM&DIS\r\n") << true;
    QTest::newRow("unknown") << QByteArray("!GSM&OFF\r\n") << false;
}

void TestSms::gsmFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, accepted);
    const QByteArray answer = receive(frame);
    QVERIFY2(answer.contains(accepted ? "OK" : "ERROR"), answer.constData());
}

void TestSms::preferredLine()
{
    GsmLines &lines = m_klient->gsmLines();
    QVERIFY(lines.unavailable());
    // The preference is stored before the lines arrive, so it has to be matched against the list
    // once that is complete.
    m_klient->settings().set(Keys::DefaultGsmLine, QStringLiteral("GSM2"));
    withLines();
    QCOMPARE(lines.items(), (QStringList{QStringLiteral("Dowolna"), QStringLiteral("GSM1"), QStringLiteral("GSM2")}));
    // "Dowolna" takes index 0 and moves the exchange's lines up by one, so GSM2, the second line,
    // is item 2.
    QCOMPARE(lines.tickedItem(), 2);
    lines.tickItem(0);
    // Ticking "Dowolna" stores an empty string, not the word shown in the menu.
    QCOMPARE(m_klient->settings().get(Keys::DefaultGsmLine), QString());
    lines.tickItem(1);
    QCOMPARE(lines.preferred(), QStringLiteral("GSM1"));
    // A preferred line the exchange no longer has: "Dowolna".
    m_klient->settings().set(Keys::DefaultGsmLine, QStringLiteral("GSM9"));
    // The setting was changed behind the list's back; this frame makes the list work out its
    // ticked item again.
    receive("!GSM&FIN\r\n");
    QCOMPARE(lines.tickedItem(), 0);
    QCOMPARE(lines.preferred(), QString());
    receive("!GSM&CLR\r\n");
    QVERIFY(lines.unavailable());
    // CLR removes "Dowolna" too, so no entry is left to tick.
    QVERIFY(lines.items().isEmpty());
}

void TestSms::plainText()
{
    QCOMPARE(SmsSender::plainText(QStringLiteral("żółć ĄĆĘŁŃÓŚŹŻ")), QStringLiteral("zolc ACELNOSZZ"));
    // Overlong text is cut to the limit, not refused.
    QCOMPARE(SmsSender::plainText(QString(200, u'x')).size(), SmsSender::kTextMax);
    // Outside the code page: a visible "?" each, never bytes that decode to something else.
    QCOMPARE(SmsSender::plainText(QStringLiteral("Привет € ü 😀!")), QStringLiteral("?????? € ü ?!"));
    const QString sent = SmsSender::plainText(QStringLiteral("Zażółć 😀 Привет"));
    const QByteArray wire = SmsSender::sendCommand(QStringLiteral("GSM1"), QStringLiteral("1"), sent);
    // Follows the text to the wire and back: field 4 of the command is taken out of Base64 and
    // decoded as CP1250, as a receiver would do it.
    QCOMPARE(Cp1250::decode(QByteArray::fromBase64(CommandParserGenerator::split(wire).value(4))),
             QStringLiteral("Zazolc ? ??????"));
}

// The refusals are met in the order send() checks them: each step removes one obstacle and expects
// the box of the next.
void TestSms::sending()
{
    SmsSender &sender = m_klient->smsSender();
    // No lines: refused.
    QCOMPARE(sender.send(QStringLiteral("0601234567"), QString(), QStringLiteral("x"), QStringLiteral("Ostrel")),
             SmsSender::Outcome::Stopped);
    QVERIFY(m_boxes->boxes.last().text.startsWith(QStringLiteral("Nie można wysłać wiadomości.\nLista linii GSM")));
    withLines();
    // A GSM line as the number: refused.
    QCOMPARE(sender.send(QStringLiteral("GSM1"), QString(), QStringLiteral("x"), QStringLiteral("Ostrel")),
             SmsSender::Outcome::Stopped);
    QVERIFY(m_boxes->boxes.last().text.endsWith(
        QStringLiteral("Numer docelowy znajduje się na liście linii GSM centrali.")));
    // Without the privilege: refused.
    m_transport.sent.clear();
    QCOMPARE(sender.send(QStringLiteral("0601234567"), QString(), QStringLiteral("x"), QStringLiteral("Ostrel")),
             SmsSender::Outcome::Stopped);
    QVERIFY(m_boxes->boxes.last().text.startsWith(QStringLiteral("Nie masz przypisanych uprawnień")));
    QVERIFY(m_transport.sent.isEmpty());

    m_klient->session().setPrivileges(LoginSession::SendSms);
    // With an empty line argument, send() falls back on this preferred line, which is why field 2
    // is GSM2 below.
    m_klient->settings().set(Keys::DefaultGsmLine, QStringLiteral("GSM2"));
    QCOMPARE(sender.send(QStringLiteral("0601234567"), QString(), QStringLiteral("żółć"), QStringLiteral("Ostrel")),
             SmsSender::Outcome::Sent);
    const QList<QByteArray> fields = CommandParserGenerator::split(m_transport.sent);
    // "!SMS", SEND, the line, the number and the Base64 text. Nothing had been sent before, so the
    // buffer holds this one command.
    QCOMPARE(fields.size(), 5);
    QCOMPARE(fields[1], QByteArray("SEND"));
    QCOMPARE(fields[2], QByteArray("GSM2"));
    QCOMPARE(fields[3], QByteArray("0601234567"));
    QCOMPARE(QByteArray::fromBase64(fields[4]), QByteArray("zolc"));
    // A reply goes out on the line the SMS came in on.
    m_transport.sent.clear();
    sender.send(QStringLiteral("0601234567"), QStringLiteral("GSM1"), QStringLiteral("re"), QStringLiteral("Ostrel"));
    // The line passed in wins over the preferred GSM2. value() gives an empty array if nothing was
    // sent, so the comparison fails cleanly where an index would be out of range.
    QCOMPARE(CommandParserGenerator::split(m_transport.sent).value(2), QByteArray("GSM1"));
    // Nothing to send: the window stays with its box.
    QCOMPARE(sender.send(QStringLiteral("0601234567"), QString(), QString(), QStringLiteral("Ostrel")),
             SmsSender::Outcome::SomeSkipped);
    QCOMPARE(m_boxes->boxes.last().text, QStringLiteral("Wypełnij pola z numerem odbiorcy oraz treścią wiadomości"));
}

void TestSms::groupSending()
{
    withLines();
    m_klient->session().setPrivileges(LoginSession::SendSms);
    S_CONTACT a;
    a.id = QStringLiteral("1");
    a.groupId = 4;
    a.name = QStringLiteral("Nowak");
    a.mobile = QStringLiteral("0601000001");
    // The copies keep group 4 and the name, so only the id and the mobile number tell the members
    // apart.
    S_CONTACT b = a;
    b.id = QStringLiteral("2");
    b.mobile.clear();
    S_CONTACT c = a;
    c.id = QStringLiteral("3");
    c.mobile = QStringLiteral("0601000003");
    S_CONTACT other = a;
    other.id = QStringLiteral("4");
    other.groupId = 5;
    other.mobile = QStringLiteral("0609999999");
    // Three members of group 4, one of them without a mobile number, and one contact of group 5
    // who must not be reached.
    m_klient->contacts().central().reset({a, b, c, other},
                                         {{4, QStringLiteral("Serwis")}, {5, QStringLiteral("Biuro")}});
    m_transport.sent.clear();
    QCOMPARE(m_klient->smsSender().send(QStringLiteral("Serwis"), QString(), QStringLiteral("Awaria"),
                                        QStringLiteral("Ostrel")),
             SmsSender::Outcome::SomeSkipped);
    // Members 1 and 3 get a command each; member 2 is skipped, which makes the outcome SomeSkipped
    // and not Sent.
    QCOMPARE(m_transport.sent.count("!SMS&SEND&"), 2);
    QVERIFY(m_transport.sent.contains("&0601000001&"));
    QVERIFY(m_transport.sent.contains("&0601000003&"));
    // Searched for without the separators, so the number may not turn up anywhere in the output.
    QVERIFY(!m_transport.sent.contains("0609999999"));
    QCOMPARE(m_boxes->boxes.last().title, QStringLiteral("Wysyłanie wiadomości SMS"));
    QVERIFY(m_boxes->boxes.last().text.contains(QStringLiteral("braku numeru komórkowego")));
}

// Over the simulator: jan receives an SMS, forwards it to anna, who gets it
// with jan as the one forwarding; jan's SMS to a number reaches the simulator,
// which reports it queued, then the page is read again on its state changes.
void TestSms::betweenTwoClients()
{
    const QString path = m_dir.filePath(QStringLiteral("sms.fdb"));
    const QString error = SimulatorFixture::createDatabase(path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    SimulatorConfig config = SimulatorFixture::config(path, 27000);
    // Short delays, the second longer than the first, let both state changes come in order and
    // within the waiting time of the checks below.
    config.smsSentMs = 30;
    config.smsDeliveredMs = 60;
    CtiSimulator simulator(config);
    QVERIFY(simulator.start());
    // The clients are declared after the simulator they connect to, so they are destroyed before
    // it.
    auto logIn = [&simulator](const QString &login) {
        auto client = std::make_unique<Klient>();
        SimulatorFixture::connect(*client, simulator, login);
        return client;
    };
    // The Klient made by init() takes no part here; jan and anna talk over real connections.
    m_klient->link().protocol().setTransport(nullptr);
    std::unique_ptr<Klient> jan = logIn(QStringLiteral("jan"));
    std::unique_ptr<Klient> anna = logIn(QStringLiteral("anna"));
    // The lines arrive through the event loop after the login, and send() refuses to work without
    // them.
    QTRY_VERIFY(!jan->gsmLines().unavailable() && !anna->gsmLines().unavailable());

    QSignalSpy janGot(&jan->sms(), &SmsStore::arrived);
    // The two last words are separate arguments, and jan gets them as one body joined by a space.
    QVERIFY(simulator
                .execute({QStringLiteral("sms-in"), QStringLiteral("GSM1"), QStringLiteral("0601234567"),
                          QStringLiteral("1"), QStringLiteral("Dzień"), QStringLiteral("dobry")})
                .isEmpty());
    QTRY_COMPARE(janGot.count(), 1);
    const SMSMSG received = janGot.first().first().value<SMSMSG>();
    QCOMPARE(received.sBody, QStringLiteral("Dzień dobry"));

    QSignalSpy annaGot(&anna->sms(), &SmsStore::arrived);
    // forward() returns an error text, so an empty string means success.
    QCOMPARE(jan->storedSms().forward(received, anna->link().ownUserId()), QString());
    QTRY_COMPARE(annaGot.count(), 1);
    const SMSMSG forwarded = annaGot.first().first().value<SMSMSG>();
    QCOMPARE(QString::number(forwarded.nForward), jan->link().ownUserId());
    QCOMPARE(forwarded.sBody, QStringLiteral("Dzień dobry"));
    // The number is still that of the original sender, not of jan.
    QCOMPARE(forwarded.sNumber, QStringLiteral("0601234567"));

    // Sent: queued, then its state changes make the list read again.
    jan->session().setPrivileges(LoginSession::SendSms);
    // Attached only now, so that reloads wanted earlier are not counted with the two expected
    // below.
    QSignalSpy reloads(&jan->sms(), &SmsStore::reloadWanted);
    QCOMPARE(jan->smsSender().send(QStringLiteral("0609876543"), QString(), QStringLiteral("Oddzwonię"),
                                   QStringLiteral("Ostrel")),
             SmsSender::Outcome::Sent);
    QTRY_VERIFY(std::any_of(jan->sms().messages().cbegin(), jan->sms().messages().cend(), [](const SMSMSG &sms) {
        // The queued message comes back with "e" for "ę", because send() had already reduced the
        // text to plain letters.
        return sms.nDir == 1 && sms.sNumber == QLatin1String("0609876543") && sms.sBody == QLatin1String("Oddzwonie");
    }));
    QTRY_COMPARE(reloads.count(), 2);
}

// No window is opened here, so a core application is enough. The .moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSms)
#include "tst_sms.moc"
