// Voice mail through the client's receive loop: VM and VB frames as the server
// sends them, the answers and the commands the client sends back, the list, the
// indicator and the voice boxes.
#include "support/FakeTransport.h"
#include "support/FirebirdFixture.h"
#include "support/SimulatorFixture.h"

#include "core/Klient.h"
#include "db/DbReconnectGate.h"
#include "link/CtiLink.h"
#include "link/CtiProtocol.h"
#include "link/LinkState.h"
#include "link/LoginSession.h"
#include "link/OwnPhonesModel.h"
#include "notify/VoiceBoxes.h"
#include "notify/VoiceMail.h"
#include "telephony/CallEvents.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestVoiceMail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void frames_data();
    void frames();
    void sameIdUpdatesPlayable();
    void outOfStep_data();
    void outOfStep();
    void indicatorFollowsNewMessages();
    void commandsSent();
    void voiceBoxes();
    void voiceBoxesWithoutSwitching();
    void disconnectionClearsTheList();
    void simulatorRoad();

private:
    // Feeds one block to the receive loop; returns what the client sent back.
    QByteArray receive(const QByteArray &block);
    VoiceMail &mail() { return m_klient->voiceMail(); }

    QTemporaryDir m_dir;
    std::unique_ptr<Klient> m_klient;
    FakeTransport m_transport;
};

namespace {
const QByteArray kFirst("!VM&ADD&5&141226&10:30&101&0221234567&1&0\r\n");
} // namespace

void TestVoiceMail::initTestCase()
{
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
}

void TestVoiceMail::init()
{
    m_klient = std::make_unique<Klient>();
    m_klient->link().protocol().setTransport(&m_transport);
    m_klient->ownPhones().setPhones(
        {{QStringLiteral("101"), QStringLiteral("Biuro")}, {QStringLiteral("102"), QStringLiteral("Magazyn")}},
        QStringLiteral("101"));
    // Logged in: commands may be sent.
    m_klient->link().setLinkState(LinkState::ZALOGOWANY);
    m_transport.sent.clear();
}

void TestVoiceMail::cleanup()
{
    m_klient->link().protocol().setTransport(nullptr);
    m_klient.reset();
}

QByteArray TestVoiceMail::receive(const QByteArray &block)
{
    return m_transport.receive(m_klient->link().protocol(), block);
}

void TestVoiceMail::frames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("rows");
    QTest::newRow("added") << kFirst << true << 2;
    QTest::newRow("date of 5 characters") << QByteArray("!VM&ADD&6&14122&10:30&101&&1&0\r\n") << false << 1;
    QTest::newRow("8 fields") << QByteArray("!VM&ADD&6&141226&10:30&101&1&0\r\n") << false << 1;
    QTest::newRow("id not a number") << QByteArray("!VM&ADD&x&141226&10:30&101&&1&0\r\n") << false << 1;
    QTest::newRow("negative id") << QByteArray("!VM&ADD&-1&141226&10:30&101&&1&0\r\n") << false << 1;
    QTest::newRow("attribute not a number") << QByteArray("!VM&ADD&6&141226&10:30&101&&new&0\r\n") << false << 1;
    QTest::newRow("deleted, box not compared") << QByteArray("!VM&DEL&999&5\r\n") << true << 0;
    QTest::newRow("delete of an unknown id") << QByteArray("!VM&DEL&101&77\r\n") << true << 1;
    QTest::newRow("delete with 3 fields") << QByteArray("!VM&DEL&5\r\n") << false << 1;
    QTest::newRow("cleared") << QByteArray("!VM&CLR\r\n") << true << 0;
    QTest::newRow("clear with a field") << QByteArray("!VM&CLR&1\r\n") << false << 1;
    QTest::newRow("unknown subcommand") << QByteArray("!VM&PLAY&5\r\n") << false << 1;
    QTest::newRow("without line end") << QByteArray("!VM&CLR") << false << 1;
}

void TestVoiceMail::frames()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, accepted);
    QFETCH(int, rows);
    receive(kFirst);
    QCOMPARE(mail().messages().size(), 1);
    const QByteArray answer = receive(frame);
    QVERIFY2(answer.contains(accepted ? "OK" : "ERROR"), answer.constData());
    QVERIFY(!answer.contains("!VM&CLR"));
    if (accepted && frame.contains("ADD"))
        rows = 2;
    QCOMPARE(mail().messages().size(), frame == kFirst ? 1 : rows);
}

void TestVoiceMail::sameIdUpdatesPlayable()
{
    receive(kFirst);
    const VMmessage &message = mail().messages().first();
    QCOMPARE(message.date, QStringLiteral("2026.12.14"));
    QCOMPARE(message.time, QStringLiteral("10:30"));
    QCOMPARE(message.box, QStringLiteral("101"));
    QCOMPARE(message.caller, QStringLiteral("0221234567"));
    QCOMPARE(message.playable, 0);
    receive("!VM&ADD&5&151226&11:00&101&0221234567&1&-1\r\n");
    QCOMPARE(mail().messages().size(), 1);
    QCOMPARE(mail().messages().first().playable, -1);
    QCOMPARE(mail().messages().first().time, QStringLiteral("10:30"));
    // An escaped separator in a field.
    receive("!VM&ADD&6&141226&12:00&101&Nr\\&1&2&0\r\n");
    QCOMPARE(mail().messages().last().caller, QStringLiteral("Nr&1"));
}

void TestVoiceMail::outOfStep_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("listed id in another box") << QByteArray("!VM&ADD&5&141226&10:30&102&&1&0\r\n");
    QTest::newRow("update of an unknown id") << QByteArray("!VM&UPD&77&2\r\n");
}

void TestVoiceMail::outOfStep()
{
    QFETCH(QByteArray, frame);
    receive(kFirst);
    const QByteArray answer = receive(frame);
    QVERIFY(mail().messages().isEmpty());
    QVERIFY2(answer.endsWith("OK!VM&CLR\r\n") || answer.contains("!VM&CLR\r\n"), answer.constData());
    QVERIFY(answer.indexOf("OK") < answer.indexOf("!VM&CLR"));
}

void TestVoiceMail::indicatorFollowsNewMessages()
{
    receive(kFirst);
    QVERIFY(mail().indicatorRunning());
    QSignalSpy shown(&mail(), &VoiceMail::indicatorChanged);
    mail().indicatorTimer().setInterval(20);
    mail().blinkTimer().setInterval(10);
    QTRY_VERIFY(shown.size() >= 3); // shown, then blinking
    // Saved only: the indicator stops and hides at the next command.
    receive("!VM&UPD&5&2\r\n");
    QCOMPARE(mail().messages().first().attribute, 2);
    QVERIFY(!mail().indicatorRunning());
    QVERIFY(!mail().indicatorShown());
}

void TestVoiceMail::commandsSent()
{
    receive(kFirst);
    receive("!VM&ADD&8&141226&10:31&102&&1&0\r\n");
    m_transport.sent.clear();
    mail().play(mail().messages().first());
    QCOMPARE(m_transport.sent, QByteArray("!VM&LIS&101&5\r\n"));
    m_transport.sent.clear();
    mail().remove(mail().messages());
    QCOMPARE(m_transport.sent, QByteArray("!VM&DEL&101&5\r\n!VM&DEL&102&8\r\n"));
    // The rows go only when the server reports them gone.
    QCOMPARE(mail().messages().size(), 2);
}

void TestVoiceMail::voiceBoxes()
{
    VoiceBoxes &boxes = m_klient->voiceBoxes();
    boxes.loginDone(true);
    QCOMPARE(m_transport.sent, QByteArray("!VB&STATE_GET&101\r\n!VB&STATE_GET&102\r\n"));
    QList<VoiceBoxes::Row> rows = boxes.rows();
    QCOMPARE(rows.size(), 1);
    QVERIFY(!rows[0].checkable);
    QCOMPARE(rows[0].stateText, QStringLiteral("Pobieram stan poczty głosowej."));

    QVERIFY(receive("!VB&STATE_IS&101&ON\r\n").contains("OK"));
    receive("!VB&STATE_IS&102&OFF\r\n");
    rows = boxes.rows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].number, QStringLiteral("101"));
    QCOMPARE(rows[0].description, QStringLiteral("Biuro"));
    QVERIFY(rows[0].checked);
    QVERIFY(!rows[1].checked);
    QCOMPARE(boxes.note(), QString());

    receive("!VB&STATE_IS&102&SOMETIMES\r\n");
    QCOMPARE(boxes.boxes().at(QStringLiteral("102")).state, VoiceBox::Disabled);
    QCOMPARE(boxes.rows().last().stateText, QStringLiteral("Nieznany stan poczty głosowej."));
    receive("!VB&STATE_IS&102&DISABLED\r\n");
    QCOMPARE(boxes.rows().last().stateText, QStringLiteral("Nieaktywna poczta głosowa w centrali."));

    QVERIFY(receive("!VB&STATE_IS&102\r\n").contains("ERROR"));

    // UNKNOWN asks again after the retry period.
    receive("!VB&STATE_IS&101&UNKNOWN\r\n");
    QVERIFY(boxes.retryTimer().isActive());
    m_transport.sent.clear();
    boxes.retryTimer().setInterval(10);
    boxes.retryTimer().start();
    QTRY_COMPARE(m_transport.sent, QByteArray("!VB&STATE_GET&101\r\n!VB&STATE_GET&102\r\n"));

    m_transport.sent.clear();
    boxes.setSwitchedOn(QStringLiteral("101"), true);
    boxes.setSwitchedOn(QStringLiteral("102"), false);
    QCOMPARE(m_transport.sent, QByteArray("!VB&STATE_SET&101&ON\r\n!VB&STATE_SET&102&OFF\r\n"));
}

void TestVoiceMail::voiceBoxesWithoutSwitching()
{
    VoiceBoxes &boxes = m_klient->voiceBoxes();
    boxes.loginDone(false);
    QVERIFY(m_transport.sent.isEmpty());
    QCOMPARE(boxes.note(), QStringLiteral("Serwer CTI ma wyłączoną obsługę Poczty Głosowej."));
    // Reports are accepted and ignored; nothing is switched.
    QVERIFY(receive("!VB&STATE_IS&101&ON\r\n").contains("OK"));
    QVERIFY(boxes.boxes().empty());
    boxes.setSwitchedOn(QStringLiteral("101"), true);
    QVERIFY(!m_transport.sent.contains("STATE_SET"));
}

void TestVoiceMail::disconnectionClearsTheList()
{
    receive(kFirst);
    emit m_klient->link().disconnected();
    QVERIFY(mail().messages().isEmpty());
    QVERIFY(!mail().indicatorRunning());
}

// Against the simulator: a message arrives, playing it rings the telephone back
// from the voice mail number, deleting it empties the list; the boxes report on.
void TestVoiceMail::simulatorRoad()
{
    const QString path = m_dir.filePath(QStringLiteral("voicemail.fdb"));
    const QString error = SimulatorFixture::createDatabase(path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    CtiSimulator simulator(SimulatorFixture::config(path, 26000));
    QVERIFY(simulator.start());

    m_klient->link().protocol().setTransport(nullptr);
    m_klient = std::make_unique<Klient>();
    QSignalSpy boxesDue(&m_klient->session(), &LoginSession::voiceBoxesDue);
    SimulatorFixture::connect(*m_klient, simulator, QStringLiteral("jan"));
    QTRY_COMPARE(boxesDue.count(), 1);
    QVERIFY(boxesDue.first().first().toBool());
    QTRY_VERIFY(!m_klient->voiceBoxes().rows().isEmpty() && m_klient->voiceBoxes().rows().first().checkable);
    QVERIFY(m_klient->voiceBoxes().rows().first().checked);

    simulator.execute({QStringLiteral("voicemail"), QStringLiteral("101"), QStringLiteral("0226543210")});
    QTRY_COMPARE(mail().messages().size(), 1);
    QCOMPARE(mail().messages().first().attribute, int(VMmessage::kNew));
    QVERIFY(mail().indicatorRunning());

    QSignalSpy rings(&m_klient->calls(), &CallEvents::internalCallOffered);
    mail().play(mail().messages().first());
    QTRY_COMPARE(rings.count(), 1);
    QCOMPARE(rings.first().at(0).toString(), QStringLiteral("600"));
    QCOMPARE(rings.first().at(1).toString(), QStringLiteral("101"));
    QTRY_COMPARE(mail().messages().first().attribute, int(VMmessage::kSaved));
    QVERIFY(!mail().indicatorRunning());

    mail().remove(mail().messages());
    QTRY_VERIFY(mail().messages().isEmpty());

    m_klient->voiceBoxes().setSwitchedOn(QStringLiteral("101"), false);
    QTRY_VERIFY(!m_klient->voiceBoxes().rows().first().checked);
}

QTEST_GUILESS_MAIN(TestVoiceMail)
#include "tst_voicemail.moc"
