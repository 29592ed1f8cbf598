// The forum through real sockets on 127.0.0.1: a client logged in against a
// scripted CTI peer and an embedded database, forum lines sent to its UDP port
// from the server's address, and the lines it sends caught on the UDP port of the
// login reply. The pane shows what arrives and sends what the user writes.

#include "core/Klient.h"
#include "db/DbReconnectGate.h"
#include "foundation/Cp1250.h"
#include "foundation/DiagnosticLog.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"
#include "link/PasswordCipher.h"
#include "notify/Forum.h"
#include "notify/ForumPane.h"
#include "support/FirebirdFixture.h"
#include "support/LogCapture.h"
#include "support/RecordingMessageBoxes.h"
#include "support/ScriptedPeer.h"

#include <QLineEdit>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>
#include <QUdpSocket>

#include <functional>
#include <memory>

namespace {

// The full name of user 1 as the login reads it.
const QByteArray kJan = "Kowalski Jan";

// One run of text in the pane and how it is drawn.
struct Fragment
{
    QString text;
    QColor colour;
    bool plain; // no weight, slant, underline or link: markup was not taken as such
};

// Walks the document block by block and, within a block, fragment by fragment. Qt keeps
// neighbouring characters of one format in a single fragment, so the length of the list tells how
// many differently drawn runs there are. The empty block after a final line break has no fragments
// and adds nothing.
QList<Fragment> fragments(const QTextDocument &document)
{
    QList<Fragment> shown;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const bool plain = format.fontWeight() <= QFont::Normal && !format.fontItalic() &&
                               !format.fontUnderline() && !format.isAnchor();
            shown.append({it.fragment().text(), format.foreground().color(), plain});
        }
    return shown;
}

} // namespace

// One logged-in client serves all the tests, while the pane is built anew for each. Incoming lines
// go in through sendToClient and are checked on the signals, the log and the pane. Outgoing lines
// need catchSent first and are then collected by sentBy.
class tst_Forum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void receivedLines_data();
    void receivedLines();
    void paneClearsPastItsLimit();
    void sendingFromThePane_data();
    void sendingFromThePane();
    void hostileTextsLeaveAsOneLine_data();
    void hostileTextsLeaveAsOneLine();

private:
    void logIn();
    // A datagram to the client's UDP port from 127.0.0.1, the CTI server's address.
    void sendToClient(const QByteArray &datagram);
    // Takes the client's datagrams from now on (a socket on 127.0.0.1 wins over
    // the client's own on the shared port).
    void catchSent();
    // What the client sent until the marker line, sent after `action`.
    QList<QByteArray> sentBy(const std::function<void()> &action);

    // Holds the settings and the database file. Declared first, so it is destroyed last, after the
    // client that used them.
    QTemporaryDir m_dir;
    QString m_path;
    // The port that ties the parts together: picked in initTestCase, told to the client in the
    // login reply, the target of sendToClient and the port the catcher binds.
    quint16 m_udpPort = 0;
    ScriptedPeer m_peer;
    RecordingMessageBoxes m_boxes;
    std::unique_ptr<Klient> m_klient;
    // Built on the client's forum, so it has to go before the client does; cleanup resets it after
    // each test.
    std::unique_ptr<ForumPane> m_pane;
    // Null until a test calls catchSent, and again after cleanup.
    std::unique_ptr<QUdpSocket> m_catcher;
};

void tst_Forum::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before the client is created, so that it can find its settings in the temporary
    // directory and not in those of the user.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    m_path = m_dir.filePath(QStringLiteral("forum.fdb"));
    const QString error = FirebirdFixture::createDatabase(m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_peer.listen());
    QUdpSocket probe;
    // Port 0 lets the system choose a free port. The probe is closed again so that the client can
    // bind the number itself after the login.
    QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
    m_udpPort = probe.localPort();
    probe.close();
    // The gate is one instance for the whole process, so it is reset before the client exists.
    DbReconnectGate::instance().reset();
    m_klient = std::make_unique<Klient>();
    // A failed check inside logIn returns only from logIn, so nothing that relies on the login may
    // follow it here without a check of its own.
    logIn();
}

void tst_Forum::init()
{
    // A new pane starts empty, which lets the tests compare its whole text and not just the last
    // line.
    m_pane = std::make_unique<ForumPane>(m_klient->forum());
    // Small enough for the lines of paneClearsPastItsLimit to overflow the view, so that its
    // scroll bar has somewhere to go.
    m_pane->resize(400, 300);
    m_pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
}

void tst_Forum::cleanup()
{
    // Done here and not at the end of receivedLines, since a failed check leaves the test early
    // but cleanup still runs.
    DiagnosticLog::instance().setUdpOn(false);
    // While the catcher is bound it takes the datagrams meant for the client, so it must be gone
    // before the next test that sends to the client.
    m_catcher.reset();
    m_pane.reset();
}

void tst_Forum::cleanupTestCase()
{
    m_klient.reset();
}

// Points the link at the scripted peer, starts the connection and waits until the peer has
// received something before it sends the login reply. The reply carries the enciphered database
// user and password, the path of the test database and the UDP port.
void tst_Forum::logIn()
{
    CtiLink &link = m_klient->link();
    // Far longer than the test runs, so that keep-alive traffic does not mix with the scripted
    // exchange.
    link.setKeepAliveInterval(3600 * 1000);
    link.setServerAddress(QStringLiteral("127.0.0.1"));
    link.setServerPort(m_peer.port());
    link.setCredentials(QStringLiteral("jan"), QStringLiteral("demo"));
    link.GuzikPolaczClick();
    QVERIFY(m_peer.waitForConnections(1));
    QVERIFY(m_peer.waitForReceived(1));
    const QByteArray key = PasswordCipher::kDefaultKey;
    m_peer.send("!LP&" + PasswordCipher::encipher(QStringLiteral("SYSDBA"), key).toLatin1() + '&' +
                PasswordCipher::encipher(QStringLiteral("masterkey"), key).toLatin1() + '&' + m_path.toUtf8() +
                "&0&1&127.0.0.1&" + QByteArray::number(m_udpPort) + "&0&0&0\r\n");
    // The reply is handled in the event loop, so the state is polled and not read once.
    QTRY_COMPARE(link.state(), LinkState::ZALOGOWANY);
    // The expected datagrams are built from kJan, so a different name in the database would make
    // the sending tests fail for the wrong reason.
    QCOMPARE(m_klient->session().fullName().toUtf8(), kJan);
}

void tst_Forum::sendToClient(const QByteArray &datagram)
{
    QUdpSocket server;
    QVERIFY(server.bind(QHostAddress::LocalHost, 0));
    QCOMPARE(server.writeDatagram(datagram, QHostAddress::LocalHost, m_udpPort), qint64(datagram.size()));
}

void tst_Forum::catchSent()
{
    m_catcher = std::make_unique<QUdpSocket>();
    QVERIFY(
        m_catcher->bind(QHostAddress::LocalHost, m_udpPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
}

// Works only after catchSent. The marker goes out last, so once it arrives everything the action
// sent has arrived too; an empty list then means that nothing was sent, without waiting a fixed
// time.
QList<QByteArray> tst_Forum::sentBy(const std::function<void()> &action)
{
    action();
    // Datagrams from one socket over the loopback keep their order.
    const QByteArray marker = Forum::command(QString::fromUtf8(kJan), QStringLiteral("znacznik"));
    m_klient->forum().send(QStringLiteral("znacznik"));
    QList<QByteArray> sent;
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        // Asks for queued datagrams first, since waitForReadyRead waits for new ones and could sit
        // out its time with data already there.
        if (!m_catcher->hasPendingDatagrams() && !m_catcher->waitForReadyRead(100))
            continue;
        const QByteArray datagram = m_catcher->receiveDatagram().data();
        if (datagram == marker)
            return sent;
        sent.append(datagram);
    }
    qWarning("the marker line never arrived");
    // An empty datagram is added on a timeout, so that a test expecting nothing to be sent fails
    // and does not pass on an empty list.
    sent.append(QByteArray());
    return sent;
}

void tst_Forum::receivedLines_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("udpLog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal"); // the log line of a refused line

    // Exactly at the limit and still accepted; the row with one more "x" is refused.
    const QByteArray longest(Forum::kReceivedLimit, 'x');
    // A name ends at the first "&"; the text may hold any.
    const QString hostileName = QStringLiteral("<i>Ewa</i> \"cudzysłów\"");
    const QString hostileText = QStringLiteral("<b>gruby</b> <a href=\"http://127.0.0.1/\">link</a> & 'cytat' &amp;");

    QTest::newRow("a line") << Cp1250::encode(u"!FO&Nowak Anna&Dzień dobry\r\n") << true << QStringLiteral("Nowak Anna")
                            << QStringLiteral("Dzień dobry") << QString();
    QTest::newRow("a line, datagrams not logged") << QByteArray("!FO&Nowak Anna&hej\r\n") << false
                                                  << QStringLiteral("Nowak Anna") << QStringLiteral("hej") << QString();
    // The text stops at the first CR, so both "druga" and the whole second line of the same
    // datagram are dropped and only one line is reported.
    QTest::newRow("the text ends at the first CR")
        << QByteArray("!FO&Ewa&pierwsza\rdruga\r\n!FO&Ewa&trzecia\r\n") << true << QStringLiteral("Ewa")
        << QStringLiteral("pierwsza") << QString();
    QTest::newRow("markup shows as written")
        << "!FO&" + Cp1250::encode(hostileName) + '&' + Cp1250::encode(hostileText) + "\r\n"
        << true << hostileName << hostileText << QString();
    QTest::newRow("254 characters") << "!FO&Ewa&" + longest + "\r\n"
                                    << true << QStringLiteral("Ewa") << QString::fromLatin1(longest) << QString();

    // The three refusals: no "&" after the name, no CR after the text, and a text over the limit.
    // "!FO&" meets the first, while "!FO&Ewa&" has its "&" and gets as far as the second.
    const QString noMark = QStringLiteral("brak znacznika identyfikatora użytkownika");
    const QString noEnd = QStringLiteral("brak końca linii");
    const QString tooLong = QStringLiteral("za długa wiadomość dla forum");
    QTest::newRow("no &") << QByteArray("!FO&Ewa bez tekstu\r\n") << true << QString() << QString() << noMark;
    QTest::newRow("nothing after the code") << QByteArray("!FO&") << true << QString() << QString() << noMark;
    QTest::newRow("no CR") << QByteArray("!FO&Ewa&tekst\n") << true << QString() << QString() << noEnd;
    QTest::newRow("the datagram ends after &") << QByteArray("!FO&Ewa&") << true << QString() << QString() << noEnd;
    // The length is given because a plain literal would stop at the NUL: 10 bytes before it, the
    // NUL, "cd", CR and LF make 15.
    QTest::newRow("a NUL ends the text before its CR")
        << QByteArray("!FO&Ewa&ab\0cd\r\n", 15) << true << QString() << QString() << noEnd;
    QTest::newRow("255 characters") << "!FO&Ewa&" + longest + "x\r\n" << true << QString() << QString() << tooLong;
    QTest::newRow("10,000 characters") << "!FO&Ewa&" + QByteArray(10000, '<') + "\r\n"
                                       << true << QString() << QString() << tooLong;
}

void tst_Forum::receivedLines()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, udpLog);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    LogCapture log;
    DiagnosticLog::instance().setUdpOn(udpLog);
    // Both spies are in place before the datagram leaves, so no signal can be missed.
    QSignalSpy lines(&m_klient->forum(), &Forum::lineReceived);
    QSignalSpy sounds(m_klient.get(), &Klient::soundRequested);

    sendToClient(datagram);
    if (!refusal.isEmpty()) {
        // The refusal is logged inside the handler: once it is there, the handler is done.
        QTRY_VERIFY(log.contains(refusal));
        QCOMPARE(lines.count(), 0);
        QCOMPARE(sounds.count(), 0);
        QVERIFY(m_pane->lines()->toPlainText().isEmpty());
        QVERIFY(log.contains(QStringLiteral("Wiadomość dla forum")));
        return;
    }
    QTRY_COMPARE(lines.count(), 1);
    const QString time = lines.first().at(0).toString();
    // The datagram carries no time, so only its format can be checked; the value is then reused to
    // build the expected prefix.
    QVERIFY2(QTime::fromString(time, QStringLiteral("HH:mm:ss")).isValid(), qPrintable(time));
    QCOMPARE(lines.first().at(1).toString(), name);
    QCOMPARE(lines.first().at(2).toString(), text);
    QCOMPARE(sounds.count(), 1);
    QVERIFY(sounds.first().at(0).value<SoundEvent>() == SoundEvent::Message);
    // An accepted line is logged only when datagram logging is on.
    QCOMPARE(log.contains(QStringLiteral("Wiadomość dla forum")), udpLog);

    // The time and the name in blue, the text in black, each exactly as received.
    const QString prefix = time + QStringLiteral(" [") + name + QStringLiteral("]: ");
    QCOMPARE(m_pane->lines()->toPlainText(), prefix + text + u'\n');
    const QList<Fragment> shown = fragments(*m_pane->lines()->document());
    // Two runs, prefix and text. Markup taken as such would split them further or change their
    // format.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].text, prefix);
    QCOMPARE(shown[0].colour, QColor(Qt::blue));
    QCOMPARE(shown[1].text, text);
    QCOMPARE(shown[1].colour, QColor(Qt::black));
    QVERIFY(shown[0].plain && shown[1].plain);
    QVERIFY(m_pane->lines()->textCursor().atEnd());
}

void tst_Forum::paneClearsPastItsLimit()
{
    // Each line: "12:00:00 [A]: " (14), 235 characters and the line break: 250.
    const QString filler(235, u'x');
    for (int line = 0; line < 260; ++line)
        m_pane->showLine(QStringLiteral("12:00:00"), QStringLiteral("A"), filler);
    // 260 lines of 250 characters give 65,000, which this check holds equal to the limit.
    QCOMPARE(m_pane->lines()->toPlainText().size(), ForumPane::kClearAbove);
    // The caret follows the newest line, and the view scrolled down to it.
    QTextEdit *lines = m_pane->lines();
    QVERIFY(lines->textCursor().atEnd());
    QVERIFY(lines->verticalScrollBar()->value() > 0);
    QVERIFY(lines->viewport()->rect().contains(lines->cursorRect()));

    // Exactly at the limit the pane keeps its lines; past it the next line comes alone.
    m_pane->showLine(QStringLiteral("12:00:01"), QStringLiteral("B"), QStringLiteral("jeszcze"));
    // The limit itself does not clear the pane. The new line adds 14 characters of prefix, 7 of
    // "jeszcze" and the line break: 22.
    QCOMPARE(m_pane->lines()->toPlainText().size(), ForumPane::kClearAbove + 22);
    // The pane now holds 22 characters more than the limit, so it is emptied before this line is
    // added.
    m_pane->showLine(QStringLiteral("12:00:02"), QStringLiteral("C"), QStringLiteral("od nowa"));
    QCOMPARE(m_pane->lines()->toPlainText(), QStringLiteral("12:00:02 [C]: od nowa\n"));
    const QList<Fragment> shown = fragments(*m_pane->lines()->document());
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].colour, QColor(Qt::blue));
    QCOMPARE(shown[1].colour, QColor(Qt::black));
}

void tst_Forum::sendingFromThePane_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<QByteArray>("sent"); // empty: nothing

    const QString greeting = QStringLiteral("Dzień dobry wszystkim");
    const QByteArray greetingLine = "!FO&" + kJan + '&' + Cp1250::encode(greeting) + "\r\n";
    QTest::newRow("Enter") << greeting << false << greetingLine;
    QTest::newRow("the button") << greeting << true << greetingLine;
    // CR and LF are replaced one by one, which is why two spaces stand between the words.
    QTest::newRow("a pasted line end becomes a space")
        << QStringLiteral("raz\r\ndwa") << true << "!FO&" + kJan + "&raz  dwa\r\n";
    QTest::newRow("a long paste is cut by the edit")
        << QString(10000, u'y') << false << "!FO&" + kJan + '&' + QByteArray(Forum::kWrittenLimit, 'y') + "\r\n";
    QTest::newRow("an empty edit, Enter") << QString() << false << QByteArray();
    QTest::newRow("an empty edit, the button") << QString() << true << QByteArray();
}

void tst_Forum::sendingFromThePane()
{
    QFETCH(QString, typed);
    QFETCH(bool, byButton);
    QFETCH(QByteArray, sent);
    catchSent();
    QLineEdit *edit = m_pane->edit();
    // The edit and the forum share one limit, so what the user sees in the edit is what can be
    // sent.
    QCOMPARE(edit->maxLength(), Forum::kWrittenLimit);
    edit->setText(typed);

    const QList<QByteArray> datagrams = sentBy([&] {
        if (byButton)
            QTest::mouseClick(m_pane->sendButton(), Qt::LeftButton);
        else
            QTest::keyClick(edit, Qt::Key_Return);
    });
    // For the empty rows the list must be empty: only the marker came through.
    QCOMPARE(datagrams, sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sent});
    QVERIFY(edit->text().isEmpty());
}

// These texts go straight to Forum::send, past the edit and its maximum length, so the forum has
// to cut and clean them itself.
void tst_Forum::hostileTextsLeaveAsOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("onTheWire"); // the text as it leaves

    QTest::newRow("quotes and &") << QStringLiteral("\"cytat\" & 'apostrof' &&")
                                  << QByteArray("\"cytat\" & 'apostrof' &&");
    QTest::newRow("markup") << QStringLiteral("<b>gruby</b>") << QByteArray("<b>gruby</b>");
    // Left in place, the CR would end the text early and what follows would look like a line from
    // "Obcy". As a space it keeps everything in one text.
    QTest::newRow("CR in the middle") << QStringLiteral("pierwsza\r!FO&Obcy&druga")
                                      << QByteArray("pierwsza !FO&Obcy&druga");
    QTest::newRow("CR LF and LF") << QStringLiteral("a\r\nb\nc\n") << QByteArray("a  b c ");
    QTest::newRow("10,000 characters") << QString(10000, u'x') << QByteArray(Forum::kWrittenLimit, 'x');
    // 5000 pairs make 10,000 characters, all turned into spaces. The result is cut to the limit
    // but not trimmed.
    QTest::newRow("10,000 characters of line ends")
        << QStringLiteral("\r\n").repeated(5000) << QByteArray(Forum::kWrittenLimit, ' ');
    // Each "ż" leaves as the single byte BF of Windows-1250, so the limit gives the same number of
    // bytes as of letters.
    QTest::newRow("Polish letters at the limit") << QString(200, u'ż') << QByteArray(Forum::kWrittenLimit, '\xBF');
}

void tst_Forum::hostileTextsLeaveAsOneLine()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, onTheWire);
    catchSent();
    const QList<QByteArray> datagrams = sentBy([&] { m_klient->forum().send(text); });
    // Checked before first() is called, which needs a list that is not empty.
    QCOMPARE(datagrams.size(), 1);
    const QByteArray &datagram = datagrams.first();
    const QByteArray head = "!FO&" + kJan + '&';
    QVERIFY(datagram.startsWith(head));
    QVERIFY(datagram.endsWith("\r\n"));
    // Takes off the head and the closing CR LF, so that the checks below see only the text and any
    // line end found there came from it.
    const QByteArray body = datagram.mid(head.size()).chopped(2);
    QVERIFY(!body.contains('\r') && !body.contains('\n'));
    QVERIFY(body.size() <= Forum::kWrittenLimit);
    QCOMPARE(body, onTheWire);
}

QTEST_MAIN(tst_Forum)
#include "tst_forum.moc"
