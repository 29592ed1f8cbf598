// The login road against a scripted CTI peer and a real embedded database, and
// the UDP channel that the login opens.

#include "core/Klient.h"
#include "db/DbReconnectGate.h"
#include "db/SessionDB.h"
#include "foundation/InfoTree.h"
#include "foundation/PendingCall.h"
#include "foundation/RegistryToolbox.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"
#include "link/OwnPhonesModel.h"
#include "link/PasswordCipher.h"
#include "link/UdpChannel.h"
#include "support/FirebirdFixture.h"
#include "support/LogCapture.h"
#include "support/RecordingMessageBoxes.h"
#include "support/ScriptedPeer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <QUdpSocket>

#include <memory>

// Each test gets a new Klient, while the peer, the database file and the UDP port are shared by
// the whole run. init stops with the link at LOGOWANIE, waiting for the server's answer; the test
// then prepares what it needs and sends an !LP reply, mostly through login. Rows changed in the
// database outlive a test, so a test that changes shared ones has to put them back.
class tst_Login : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullLoginRoad();
    void storedDefaultTelephoneIsCurrent();
    void refusedReplies_data();
    void refusedReplies();
    void missingDatabaseEndsTheLogin();
    void replyWithoutFlags();
    void pendingNumberAfterLogin();
    void pendingNumberWithoutTelephones();
    void reloadReadsTelephonesAgain();
    void choosingTheCurrentTelephone();
    void descriptionUpdate();
    void descriptionLabelCut_data();
    void descriptionLabelCut();
    void silentChannelWarningsAndTheirRemoval();
    void datagramsFromOthersOrTooEarlyAreDropped();
    void datagramDispatch();

private:
    // An empty path stands for the fixture's database. The tail is what follows the UDP port: the
    // service flags, with the middle one, SMS, off by default.
    QByteArray loginReply(const QString &userId = QStringLiteral("1"), const QString &path = QString(),
                          const QByteArray &tail = "1&0&1&") const;
    void login(const QByteArray &reply);
    void sendDatagram(const QByteArray &bytes, const QString &from = QStringLiteral("127.0.0.1"));

    QTemporaryDir m_dir;
    QString m_path;
    quint16 m_udpPort = 0;
    ScriptedPeer m_peer;
    // Declared before m_klient, so that it is destroyed after it, in the same order as cleanup
    // uses.
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Klient> m_klient;
    // These four point into m_klient and are good from init to cleanup; a test that replaced the
    // client would have to fetch them again.
    CtiLink *m_link = nullptr;
    OwnPhonesModel *m_phones = nullptr;
    UdpChannel *m_udp = nullptr;
    LoginSession *m_session = nullptr;
};

void tst_Login::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before the first Klient or RegistryToolbox is made, so that settings are read and
    // written in the temporary directory.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    m_path = m_dir.filePath(QStringLiteral("login.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_peer.listen());
    // Binding to port 0 lets the system pick a free port. The probe closes when the method
    // returns, which leaves the number free for the client's channel.
    QUdpSocket probe;
    QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
    m_udpPort = probe.localPort();
}

void tst_Login::init()
{
    // The gate and the pending number belong to the process and not to the client. A number left
    // over from one test would be dialled by the next login.
    DbReconnectGate::instance().reset();
    PendingCall::take();
    // Settings written by an earlier test must not reach the new client: a stored
    // DefaultPhoneNumber of 201, for example, would break the checks that expect 101.
    QFile::remove(RegistryToolbox::filePath(RegistryToolbox::kClientKey, RegistryToolbox::Root::CurrentUser));
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_klient = std::make_unique<Klient>();
    m_link = &m_klient->link();
    m_phones = &m_klient->ownPhones();
    m_udp = &m_klient->udp();
    m_session = &m_klient->session();
    // An hour, so that no keep-alive falls due during a test and adds bytes to the ones compared.
    // A test that needs the tick calls the timer's method itself.
    m_link->setKeepAliveInterval(3600 * 1000);

    m_link->setServerAddress(QStringLiteral("127.0.0.1"));
    m_link->setServerPort(m_peer.port());
    m_link->setCredentials(QStringLiteral("jan"), QStringLiteral("demo"));
    // The peer lives through the whole run and its count goes on growing, so the wait is for one
    // connection more than before the click.
    const int before = m_peer.connectionCount();
    m_link->GuzikPolaczClick();
    QVERIFY(m_peer.waitForConnections(before + 1));
    QTRY_COMPARE(m_link->state(), LinkState::LOGOWANIE);
}

void tst_Login::cleanup()
{
    // The client goes first, so the recorder of message boxes is still there while the client is
    // taken down.
    m_klient.reset();
    m_boxes.reset();
}

QByteArray tst_Login::loginReply(const QString &userId, const QString &path, const QByteArray &tail) const
{
    const QByteArray key = PasswordCipher::kDefaultKey;
    return "!LP&" + PasswordCipher::encipher(QStringLiteral("SYSDBA"), key).toLatin1() + '&' +
           PasswordCipher::encipher(QStringLiteral("masterkey"), key).toLatin1() + '&' +
           (path.isEmpty() ? m_path : path).toUtf8() + "&0&" + userId.toLatin1() + "&127.0.0.1&" +
           QByteArray::number(m_udpPort) + '&' + tail + "\r\n";
}

// Waits for the client's own login command and clears it, so that received() afterwards holds what
// the client sent in answer to the reply. Serves accepted and refused replies alike.
void tst_Login::login(const QByteArray &reply)
{
    QVERIFY(m_peer.waitForReceived(1));
    m_peer.clearReceived();
    m_peer.send(reply);
    // Nine is the length of "RECEIVEOK", the shorter of the two answers; settle then gives the
    // commands that follow it time to arrive.
    QVERIFY(m_peer.waitForReceived(9));
    m_peer.settle();
}

void tst_Login::sendDatagram(const QByteArray &bytes, const QString &from)
{
    QUdpSocket sender;
    // Binding fixes the sender's address, which the channel compares with the server's. Port 0
    // takes a free port, so the sender's port differs from the channel's.
    QVERIFY(sender.bind(QHostAddress(from), 0));
    QCOMPARE(sender.writeDatagram(bytes, QHostAddress::LocalHost, m_udpPort), qint64(bytes.size()));
    sender.waitForBytesWritten(1000);
    // Runs the event loop, so the client can read the datagram before the caller checks. Tests
    // that expect a datagram to be dropped need this time as well, or they would pass too early.
    QTest::qWait(60);
}

void tst_Login::fullLoginRoad()
{
    QVERIFY(m_peer.waitForReceived(40));
    // The expected line is written out for the user and password that init sets; changing either
    // there means changing this text too.
    QCOMPARE(m_peer.received(),
             "!KL&" + CtiLink::versionText().toLatin1() + "&jan&fe01ce2a7fbac8fafaed7c982a04e229\r\n");

    // Collects the signals in the order they come. The connections must stand before the reply is
    // sent, because the signals are raised during the login.
    QStringList handOver;
    // These four signals have the same signature, so one loop can take their member pointers;
    // voiceBoxesDue carries a bool and is connected by itself below.
    for (auto signal : {&LoginSession::contactsLoadDue, &LoginSession::historyLoadDue, &LoginSession::messagesLoadDue,
                        &LoginSession::smsLoadDue})
        connect(m_session, signal, this, [&handOver, signal] {
            handOver.append(signal == &LoginSession::contactsLoadDue   ? "contacts"
                            : signal == &LoginSession::historyLoadDue  ? "history"
                            : signal == &LoginSession::messagesLoadDue ? "messages"
                                                                       : "sms");
        });
    connect(m_session, &LoginSession::voiceBoxesDue, this,
            [&handOver](bool on) { handOver.append(on ? "voice boxes" : "no voice boxes"); });

    login(loginReply());
    // The reply is answered first; the voice boxes' states are asked for after it.
    QCOMPARE(m_peer.received(), QByteArray("RECEIVEOK!VB&STATE_GET&101\r\n!VB&STATE_GET&201\r\n"));
    QCOMPARE(m_link->state(), LinkState::ZALOGOWANY);
    QCOMPARE(m_link->statusText(), QStringLiteral("Zalogowany"));
    QCOMPARE(m_link->connectButtonCaption(), QStringLiteral("Rozłącz"));
    QVERIFY(m_link->passwordChangeEnabled());

    QCOMPARE(m_link->ownUserIdNumber(), 1);
    QCOMPARE(m_link->database().user, QStringLiteral("SYSDBA"));
    QCOMPARE(m_link->database().password, QStringLiteral("masterkey"));
    QCOMPARE(m_link->database().path, m_path);
    QCOMPARE(m_link->database().host, QStringLiteral("0"));
    QVERIFY(m_udp->hasEndpoint());
    QCOMPARE(m_udp->port(), m_udpPort);
    // The default tail "1&0&1&" has its middle flag at 0, so SMS is off and the other two services
    // are on.
    QVERIFY(m_session->recordingService());
    QVERIFY(!m_session->smsService());
    QVERIFY(m_session->voiceMailService());

    // Telephones, privileges, name, description and date come from the fixture's rows for user 1,
    // so a change in the fixture shows up here. With no stored default the current telephone is
    // 101.
    QCOMPARE(m_phones->count(), 2);
    QCOMPARE(m_phones->currentNumber(), QStringLiteral("101"));
    QCOMPARE(m_session->privileges(), 15);
    QVERIFY(m_session->hasPrivilege(LoginSession::DeleteSms));
    QCOMPARE(m_session->fullName(), QStringLiteral("Kowalski Jan"));
    QCOMPARE(m_session->description(), QStringLiteral("W biurze do 16:00"));
    QCOMPARE(m_session->lastSeenDate(), QStringLiteral("2026-12-01"));
    // The login also copies the description into the registry, with "1" in JestOpis because it is
    // switched on.
    QCOMPARE(m_klient->registry().rawValue(QStringLiteral("OpisKlienta")), QStringLiteral("W biurze do 16:00"));
    QCOMPARE(m_klient->registry().rawValue(QStringLiteral("JestOpis")), QStringLiteral("1"));
    // "sms" is absent although its signal is connected, in line with the SMS flag of 0. The order
    // of the others is part of the check.
    QCOMPARE(handOver, (QStringList{"contacts", "history", "messages", "voice boxes"}));
}

void tst_Login::storedDefaultTelephoneIsCurrent()
{
    // Written before the reply, because the login picks the current telephone while it reads the
    // list.
    m_klient->registry().writeString(QStringLiteral("DefaultPhoneNumber"), QStringLiteral("201"));
    login(loginReply());
    QCOMPARE(m_phones->currentNumber(), QStringLiteral("201"));
}

// The number names the field at which reading stopped. A field counts only when "&" follows it: in
// "a&b" the user is complete but the password is not, which gives error 2. Errors 7 and 9 are for
// fields that are there but out of range, and for them no second log line is checked.
void tst_Login::refusedReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("no database user") << QByteArray("!LP&x\r\n") << 1 << "brak znacznika loginu";
    QTest::newRow("no password") << QByteArray("!LP&a&b\r\n") << 2 << "brak znacznika hasla";
    QTest::newRow("no database name") << QByteArray("!LP&a&b&c\r\n") << 3 << "brak znacznika nazwy DB";
    QTest::newRow("no database host") << QByteArray("!LP&a&b&c&d\r\n") << 4 << "brak znacznika IP serwera DB";
    QTest::newRow("no user id") << QByteArray("!LP&a&b&c&d&1\r\n") << 5 << "brak znacznika ID ";
    QTest::newRow("no UDP address") << QByteArray("!LP&a&b&c&d&1&127.0.0.1\r\n") << 6 << "brak znacznika adresu UDP";
    // Five characters are too few and the 20 of the next row are too many, so the two rows test
    // the length from both sides.
    QTest::newRow("UDP address of 5 characters") << QByteArray("!LP&a&b&c&d&1&1.2.3&5000&\r\n") << 7 << "";
    QTest::newRow("UDP address over 19 characters")
        << QByteArray("!LP&a&b&c&d&1&127.000.000.001.0000&5000&\r\n") << 7 << "";
    QTest::newRow("no separator after the port")
        << QByteArray("!LP&a&b&c&d&1&127.0.0.1&5000\r\n") << 8 << "brak znacznika portu UDP";
    QTest::newRow("port 0") << QByteArray("!LP&a&b&c&d&1&127.0.0.1&0&\r\n") << 9 << "";
    // Above 65535, the highest UDP port number.
    QTest::newRow("port 70000") << QByteArray("!LP&a&b&c&d&1&127.0.0.1&70000&\r\n") << 9 << "";
    // Fields never run into the next command of the block.
    QTest::newRow("fields stop at the line end")
        << QByteArray("!LP&a&b\r\n!KO&c&d&e&f&g&h&\r\n") << 2 << "brak znacznika hasla";
}

void tst_Login::refusedReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, error);
    QFETCH(QString, logLine);
    // Must exist before the reply is sent, so that it catches the lines logged while the reply is
    // read.
    LogCapture log;
    login(reply);
    QVERIFY(m_peer.received().startsWith("RECEIVEERROR"));
    QVERIFY(log.contains(QStringLiteral("Błąd: numer=%1 obsługi odebranie informacji o uprawnieniach").arg(error)));
    if (!logLine.isEmpty())
        QVERIFY(log.contains(logLine));
    // A refused reply shows the client as disconnected and offers the connect button again, yet
    // the TCP socket stays open, as the last check holds. A missing database, in the next test,
    // closes it.
    QCOMPARE(m_link->statusText(), QStringLiteral("Rozlaczony"));
    QCOMPARE(m_link->connectButtonCaption(), QStringLiteral("Połącz"));
    QVERIFY(m_link->connectButtonEnabled());
    // Still 0 in the rows whose reply did carry user id 1: the id of a reply refused later on is
    // not kept.
    QCOMPARE(m_link->ownUserIdNumber(), 0);
    QVERIFY(m_link->socket().state() == QAbstractSocket::ConnectedState);
}

void tst_Login::missingDatabaseEndsTheLogin()
{
    // An older line, so that finding the message at index 0 proves it was put on top and not
    // appended.
    m_klient->infoTree().append(QStringLiteral("starsza linia"));
    m_peer.clearReceived();
    // Sent directly and not through login, since here the wait is for the link to give up and not
    // for an answer.
    m_peer.send(loginReply(QStringLiteral("1"), m_dir.filePath(QStringLiteral("nie-ma.fdb"))));
    QTRY_COMPARE(m_link->state(), LinkState::ROZLACZONY);
    QCOMPARE(m_klient->infoTree().text(0), QStringLiteral("Brak połączenia z serwerem bazy"));
    QVERIFY(m_link->socket().state() == QAbstractSocket::UnconnectedState);
}

void tst_Login::replyWithoutFlags()
{
    // The reply ends right after the "&" behind the port. That is enough for a login; missing
    // flags count as services switched off. Without that "&" it would be error 8.
    login(loginReply(QStringLiteral("1"), QString(), ""));
    QCOMPARE(m_link->state(), LinkState::ZALOGOWANY);
    QVERIFY(!m_session->recordingService());
    QVERIFY(!m_session->smsService());
    QVERIFY(!m_session->voiceMailService());
}

void tst_Login::pendingNumberAfterLogin()
{
    // Set after init, which empties the pending number, and before the reply, since the login is
    // what uses it up.
    PendingCall::set(QStringLiteral("0048123"));
    QSignalSpy dial(m_session, &LoginSession::dialRequested);
    login(loginReply());
    QCOMPARE(dial.count(), 1);
    QCOMPARE(dial.first().first().toString(), QStringLiteral("0048123"));
    QVERIFY(!PendingCall::isPending());
}

void tst_Login::pendingNumberWithoutTelephones()
{
    PendingCall::set(QStringLiteral("0048123"));
    QSignalSpy dial(m_session, &LoginSession::dialRequested);
    login(loginReply(QStringLiteral("99"))); // a user without telephones
    QCOMPARE(m_link->state(), LinkState::ZALOGOWANY);
    QCOMPARE(dial.count(), 0);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QVERIFY(m_boxes->boxes.first().text.startsWith(QStringLiteral("Nie posiadasz przypisanego numeru telefonu.")));
    // The number is dropped and not kept for a later login, although nothing was dialled.
    QVERIFY(!PendingCall::isPending());
}

void tst_Login::reloadReadsTelephonesAgain()
{
    login(loginReply());
    QCOMPARE(m_phones->count(), 2);
    // A second connection to the same file, used to change the rows behind the logged-in client's
    // back. ExecSQL gives 0 when it succeeds.
    SessionDB db(DatabaseAddress::embedded(m_path));
    QCOMPARE(db.ExecSQL(QStringLiteral("INSERT INTO UserPhones (nUserID, sUserPhone, sUserPhoneName) VALUES (1, ?, ?)"),
                        {QStringLiteral("301"), QStringLiteral("Magazyn")}),
             0);
    QCOMPARE(db.ExecSQL(QStringLiteral("UPDATE CtiUsers SET nPrivileges = 3 WHERE nUserID = 1")), 0);
    m_peer.clearReceived();
    // The server's command to read again; the client takes up the telephones and the privileges
    // without a new login.
    m_peer.send("!RL&\r\n");
    QVERIFY(m_peer.waitForReceived(9));
    QCOMPARE(m_phones->count(), 3);
    QCOMPARE(m_session->privileges(), 3);
    // The database is made once for the whole run, and other tests count two telephones and
    // privileges of 15 for user 1, so both changes are undone.
    QCOMPARE(db.ExecSQL(QStringLiteral("DELETE FROM UserPhones WHERE sUserPhone = '301'")), 0);
    QCOMPARE(db.ExecSQL(QStringLiteral("UPDATE CtiUsers SET nPrivileges = 15 WHERE nUserID = 1")), 0);
}

void tst_Login::choosingTheCurrentTelephone()
{
    login(loginReply());
    // Made after the login, so that the choice made during the login is not counted.
    QSignalSpy chosen(m_phones, &OwnPhonesModel::currentPhoneChosen);
    // Row 0 is 101 and row 1 is 201. Checking a row takes the mark off the former one and stores
    // the number as the new default.
    QVERIFY(m_phones->setData(m_phones->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(m_phones->currentNumber(), QStringLiteral("201"));
    QCOMPARE(m_phones->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(m_klient->registry().rawValue(QStringLiteral("DefaultPhoneNumber")), QStringLiteral("201"));
    // Unchecking the checked one leaves it checked.
    QVERIFY(!m_phones->setData(m_phones->index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(m_phones->currentNumber(), QStringLiteral("201"));
    // Still one: the refused unchecking raises no signal.
    QCOMPARE(chosen.count(), 1);
}

void tst_Login::descriptionUpdate()
{
    // User 3, because the test overwrites the stored description, and fullLoginRoad expects user
    // 1's to be as the fixture made it.
    login(loginReply(QStringLiteral("3")));
    QSignalSpy changed(m_session, &LoginSession::descriptionChanged);
    m_peer.clearReceived();
    const QString text = QStringLiteral("Na spotkaniu z klientem do godziny 15");
    QVERIFY(m_session->updateDescription(text, true));
    QVERIFY(m_peer.waitForReceived(10));
    QCOMPARE(QString::fromLatin1(m_peer.received().left(7)), QStringLiteral("!OP&3&N"));
    QCOMPARE(m_klient->registry().rawValue(QStringLiteral("OpisKlienta")), text);
    // The label's text is the signal's third argument. The 37 characters are cut after 23, which
    // gives "Na spotkaniu z klientem ...".
    QCOMPARE(changed.last().at(2).toString(), text.left(23) + QStringLiteral(" ..."));
    SessionDB db(DatabaseAddress::embedded(m_path));
    QStringList status;
    // The rows of the next SELECT are put into this list.
    db.SetStringList(&status);
    db.ExecSQL(QStringLiteral("SELECT sStatus FROM CtiUsers WHERE nUserID = 3"));
    QCOMPARE(status, QStringList{text});

    // Switched off: the database and the server get an empty text.
    m_peer.clearReceived();
    QVERIFY(m_session->updateDescription(text, false));
    QVERIFY(m_peer.waitForReceived(7));
    QCOMPARE(m_peer.received(), QByteArray("!OP&3&\r\n"));
    QCOMPARE(m_klient->registry().rawValue(QStringLiteral("JestOpis")), QStringLiteral("0"));

    // Refused by the database: a message, nothing sent, the previous values stay.
    DatabaseAddress gone = m_link->database();
    // Just the path is changed. The TCP link stays up, so an !OP command sent in spite of the
    // failure would reach the peer and be seen.
    gone.path = m_dir.filePath(QStringLiteral("nie-ma.fdb"));
    m_link->setDatabase(gone);
    m_peer.clearReceived();
    QVERIFY(!m_session->updateDescription(QStringLiteral("inny"), true));
    QVERIFY(m_boxes->boxes.last().text.startsWith(QStringLiteral("Nieudana aktualizacja opisu użytkownika\n")));
    m_peer.settle();
    QVERIFY(m_peer.received().isEmpty());
    // The text is still the first one and the switch is still off, as the successful call before
    // left them; "inny" was not taken over.
    QCOMPARE(m_session->description(), text);
    QVERIFY(!m_session->descriptionOn());
}

// A cut label is longer than the limit that caused the cut: 31 characters become 29 plus the 4 of
// " ...", which makes 33.
void tst_Login::descriptionLabelCut_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("shown");
    QTest::newRow("30 characters stay") << 30 << 30;
    QTest::newRow("31 characters: 29 and ' ...'") << 31 << 33;
}

void tst_Login::descriptionLabelCut()
{
    QFETCH(int, length);
    QFETCH(int, shown);
    const QString label = LoginSession::cutDescription(QString(length, u'x'), 30, 29);
    QCOMPARE(label.size(), shown);
    // The dots must follow the last character kept, with one space between.
    if (length > 30)
        QVERIFY(label.endsWith(QStringLiteral("x ...")));
}

void tst_Login::silentChannelWarningsAndTheirRemoval()
{
    login(loginReply());
    // The ticks below ask the peer for a sign of life; with its answers the link stays logged in
    // and just the UDP side is silent.
    m_peer.setAnswerPing(true);
    // A line that has nothing to do with the warning, to show that the removal below spares it.
    m_klient->infoTree().addTop(QStringLiteral("101, Jan, 10:00"));
    for (int tick = 1; tick <= 4; ++tick) {
        m_link->ZegarSprPolTimer();
        QTRY_COMPARE(m_link->state(), LinkState::ZALOGOWANY);
    }
    // The warning adds two rows above the one already there.
    QCOMPARE(m_klient->infoTree().rowCount(), 3);
    QCOMPARE(m_klient->infoTree().text(0), QStringLiteral("Brak komunikacji UDP z serwerem."));

    int users = 0;
    m_udp->setHandler(UdpChannel::UP, [&](char *, int) { ++users; });
    // One datagram from the server ends the silence: both warning rows go and the call's line
    // stays.
    sendDatagram("!UP&5&ONLINE&\r\n");
    QCOMPARE(users, 1);
    QCOMPARE(m_klient->infoTree().rowCount(), 1);
    QCOMPARE(m_klient->infoTree().text(0), QStringLiteral("101, Jan, 10:00"));
    QVERIFY(!m_link->udpWarningShown());
}

void tst_Login::datagramsFromOthersOrTooEarlyAreDropped()
{
    int users = 0;
    // Before the login there is no endpoint; set one up while still logging in.
    m_udp->setup(QStringLiteral("127.0.0.1"), m_udpPort);
    m_udp->setHandler(UdpChannel::UP, [&](char *, int) { ++users; });
    sendDatagram("!UP&5&ONLINE&\r\n");
    // The same bytes from the same address are accepted further down, so it is the link's state
    // that decides here.
    QCOMPARE(users, 0); // LOGOWANIE: dropped

    login(loginReply());
    // Set again, so that the checks below do not depend on whether the login put another handler
    // in its place.
    m_udp->setHandler(UdpChannel::UP, [&](char *, int) { ++users; });
    sendDatagram("!UP&5&ONLINE&\r\n", QStringLiteral("127.0.0.2"));
    QCOMPARE(users, 0); // not the CTI server
    sendDatagram("!UP&5&ONLINE&\r\n");
    QCOMPARE(users, 1);
}

void tst_Login::datagramDispatch()
{
    login(loginReply());
    QList<QByteArray> seen;
    QList<int> events;
    // Makes a handler that notes the command's name with its text up to the line end. The name is
    // captured by value because the parameter is gone once record returns; the two lists are
    // captured by reference and outlive the datagrams.
    auto record = [&](const char *name) {
        return [&, name](char *text, int event) {
            seen.append(QByteArray(name) + ':' + QByteArray(text).split('\r').first());
            events.append(event);
        };
    };
    m_udp->setHandler(UdpChannel::ZJ, record("ZJ"));
    m_udp->setHandler(UdpChannel::OT, record("OT"));
    m_udp->setHandler(UdpChannel::DBG_ADD, record("DBG_ADD"));
    // Registered to show that it is not called: the !UP in the second datagram stands behind
    // another command.
    m_udp->setHandler(UdpChannel::UP, record("UP"));
    QSignalSpy cleared(m_udp, &UdpChannel::sharedContactsCleared);

    sendDatagram("!ZJ101&1&\r\n");          // no "&" after ZJ: text from the fifth byte
    sendDatagram("!OT&101&\r\n!UP&2&\r\n"); // only the first command counts
    sendDatagram("!DBG_ADD&7&Nowa\r\n");
    // Has no handler here; it reaches the window as a signal, counted below. The unknown command
    // after it leaves no trace in either list.
    sendDatagram("!DB_DLA&\r\n");
    sendDatagram("!XX&nieznane\r\n");
    // In "!ZJ101&1&" the fourth byte, the first "1", stands where the separator would be and is
    // passed over, which leaves "01&1&".
    QCOMPARE(seen, (QList<QByteArray>{"ZJ:01&1&", "OT:101&", "DBG_ADD:7&Nowa"}));
    QCOMPARE(events, (QList<int>{-1, 0, -1}));
    QCOMPARE(cleared.count(), 1);
}

// Runs without a GUI application, so message boxes have to be recorded and cannot be shown.
QTEST_GUILESS_MAIN(tst_Login)
#include "tst_login.moc"
