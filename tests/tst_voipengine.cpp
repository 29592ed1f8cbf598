// The real VoIP engine library, driven through the client, against sipp peers
// on 127.0.0.1: a busy local port, calls out with DTMF and the test tone in the
// RTP, calls in answered and rejected, registration with digest authentication.
// Audio goes through files: a WAV tone is the microphone.
#include "support/RecordingMessageBoxes.h"

#include "core/Klient.h"
#include "foundation/CallMode.h"
#include "foundation/ClientKeys.h"
#include "foundation/Settings.h"
#include "link/LoginSession.h"
#include "link/PasswordCipher.h"
#include "media/CQuorixPJdll.h"
#include "media/VoipModule.h"
#include "telephony/CallControl.h"
#include "telephony/CallEvents.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <QUdpSocket>

#include <cmath>
#include <memory>
#include <set>

namespace {
// Drives one Klient with the engine library loaded against sipp child processes on loopback.
// initTestCase prepares files, environment and settings once, then every slot works on that same
// client and its local port. The slots run in declaration order: busyLocalPort leaves the module
// Started, and the later slots do not start it themselves. Each call or registration test starts a
// Sipp peer, acts on VoipModule and polls its state with the QTRY macros, which keep the event
// loop running for the engine and sockets. The outcome is then judged from the module, from sipp's
// exit status or message log, and from the captured RTP.
const QString kSip = QStringLiteral(SIPP_PROGRAM);
const QString kScenarios = QStringLiteral(OSTREL_SOURCE_DIR "/tests/sip/");
// Shared by writeTone() and the level check in callOutWithDtmfAndTone(), so changing it moves the
// expected level too.
constexpr int kToneAmplitude = 8000;

// Binding to port 0 lets the system pick an unused port. The probe closes on return, so a peer or
// the engine can bind the number, but nothing reserves it meanwhile.
quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// 16-bit mono 8 kHz, 1 kHz sine.
void writeTone(const QString &path, int seconds)
{
    // The 20 seconds asked for by initTestCase make 160,000 samples, or 320,000 bytes.
    QByteArray samples;
    for (int i = 0; i < 8000 * seconds; ++i) {
        // One period spans 8000 / 1000 = 8 samples: i = 0 gives 0, i = 1 gives 5657 and i = 2 the
        // peak of 8000.
        const auto value = qint16(std::lround(kToneAmplitude * std::sin(2 * M_PI * 1000.0 * i / 8000.0)));
        // WAV samples are little-endian whatever the host: 5657 is 0x1619, stored as 0x19, 0x16.
        samples.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
    }
    QByteArray header("RIFF");
    auto put32 = [&header](quint32 v) {
        for (int b = 0; b < 4; ++b)
            header.append(char((v >> (8 * b)) & 0xff));
    };
    auto put16 = [&header](quint16 v) { header.append(char(v & 0xff)).append(char(v >> 8)); };
    // The RIFF length leaves out its own first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8
    // for the data chunk's header make 36, plus the samples.
    put32(36 + quint32(samples.size()));
    header.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    // Bytes per second, 8000 samples of 2 bytes each. It must agree with the rate above and with
    // the block size and bit depth below.
    put32(16000);
    put16(2);
    put16(16);
    header.append("data");
    put32(quint32(samples.size()));
    QFile file(path);
    // QVERIFY leaves the enclosing function with a plain return, so this helper has to be void.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(header + samples);
}

// G.711 A-law to linear, as ITU-T G.711 defines it.
int alawToLinear(quint8 code)
{
    // A-law is sent with every other bit inverted; this undoes it. Code 0xE0 becomes 0xB5: sign
    // bit set, segment 3, step 5.
    code ^= 0x55;
    int magnitude = (code & 0x0f) << 4;
    const int segment = (code & 0x70) >> 4;
    // The 8 puts the result in the middle of its step. Segments above 0 also carry an implied
    // leading bit, 0x100. For 0xE0: 0x50 + 0x108 = 344.
    magnitude += segment == 0 ? 8 : 0x108;
    // Segments 0 and 1 share one step size; each later one doubles it. Segment 3 shifts by 2, so
    // 344 becomes 1376.
    if (segment > 1)
        magnitude <<= segment - 1;
    // In A-law a set sign bit means positive, so 0xE0 decodes to +1376.
    return (code & 0x80) ? magnitude : -magnitude;
}

// What arrives at the callee's media port: telephone events and PCMA speech.
struct RtpCapture
{
    QUdpSocket socket;
    // A set, because one key press is normally sent as several packets with the same event code.
    // Pressing the same key twice would therefore still count once.
    std::set<int> digits;
    // Sum of squares and sample count run over the whole call; levelDbfs() turns them into one
    // average level.
    double sumSquares = 0;
    qint64 samples = 0;

    void take()
    {
        // Drains everything queued: QUdpSocket does not signal readyRead again while an earlier
        // datagram is left unread.
        while (socket.hasPendingDatagrams()) {
            QByteArray packet(int(socket.pendingDatagramSize()), '\0');
            socket.readDatagram(packet.data(), packet.size());
            // 12 bytes is the fixed RTP header; anything shorter has no payload type to trust and
            // is dropped.
            if (packet.size() < 12)
                continue;
            // The top bit of the second byte is the RTP marker, not part of the type: 0x88 and
            // 0x08 both mean type 8, PCMA.
            const int payloadType = quint8(packet[1]) & 0x7f;
            const QByteArray payload = packet.mid(12);
            if (payloadType == 8) {
                for (char byte : payload) {
                    const int value = alawToLinear(quint8(byte));
                    sumSquares += double(value) * value;
                    ++samples;
                }
            } else if (payloadType >= 96 && payload.size() >= 4) {
                // The first payload byte of a telephone event is its code: 0 to 9 for the digits,
                // 10 for *, 11 for #. Any dynamic type from 96 up is read this way.
                digits.insert(quint8(payload[0]));
            }
        }
    }
    // Root mean square relative to 16-bit full scale. It needs at least one sample, since zero
    // samples would divide 0 by 0; the caller checks the count first.
    double levelDbfs() const { return 20 * std::log10(std::sqrt(sumSquares / double(samples)) / 32768.0); }
};

class Sipp
{
public:
    explicit Sipp(const QStringList &arguments)
    {
        // Merged so that finish() can show both output streams with one readAll().
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // A peer left waiting ends by itself; its scenario then counts as failed.
        m_process.start(kSip,
                        QStringList{QStringLiteral("-nostdin"), QStringLiteral("-timeout"), QStringLiteral("30s")} +
                            arguments);
    }
    ~Sipp()
    {
        // A failed check returns from the test early, without finish(). The peer is then stopped
        // here, so it does not keep its port into the next test.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    bool started() { return m_process.waitForStarted(5000); }
    // sipp's exit status: 0 when every call went as its scenario says.
    int finish(int ms = 20000)
    {
        // Already seen to end while the test's event loop ran: nothing to wait for.
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(ms)) {
            // Only the tail of the output is shown, where sipp's last report stands.
            qWarning().noquote() << m_process.readAll().right(3000);
            return -1;
        }
        // -1 for a timeout and -2 for a crash both differ from 0, so comparing the result with 0
        // catches them as well.
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
    }

private:
    QProcess m_process;
};
} // namespace

class TestVoipEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void busyLocalPort();
    void callOutWithDtmfAndTone();
    void callInAnswered();
    void callInRejected();
    void registration();

private:
    void setPassword(const QString &password);

    // Declared first and so destroyed last: the client's settings, logs and audio files live in
    // it.
    QTemporaryDir m_dir;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Klient> m_klient;
    quint16 m_port = 0;
};

void TestVoipEngine::initTestCase()
{
    // Skipping in initTestCase skips every test. m_klient is then still null, which the reset in
    // cleanupTestCase accepts.
    if (kSip.isEmpty())
        QSKIP("sipp is not installed");
    // The environment is complete before Klient is constructed, so neither it nor the engine can
    // read it too early.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toLocal8Bit());
    qputenv("OSTREL_VOIP_DATA_DIR", m_dir.filePath(QStringLiteral("voip")).toLocal8Bit());
    writeTone(m_dir.filePath(QStringLiteral("tone.wav")), 20);
    qputenv("OSTREL_VOIP_PLAY_FILE", m_dir.filePath(QStringLiteral("tone.wav")).toLocal8Bit());
    qputenv("OSTREL_VOIP_RECORD_FILE", m_dir.filePath(QStringLiteral("heard.wav")).toLocal8Bit());
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_klient = std::make_unique<Klient>();
    Settings &settings = m_klient->settings();
    // Kept in a member because busyLocalPort must occupy this very port and the sipp callers must
    // dial it.
    m_port = freeUdpPort();
    settings.set(Keys::VoipLibrary, QStringLiteral(VOIP_ENGINE));
    settings.set(Keys::VoipPort, QString::number(m_port));
    settings.set(Keys::VoipUser, QStringLiteral("123"));
    settings.set(Keys::VoipLogFileName, m_dir.filePath(QStringLiteral("engine.log")));
    // registration() looks for the REGISTER request in the engine's log, so SIP messages have to
    // be logged.
    settings.set(Keys::VoipLogSipLevel, QStringLiteral("6"));
    settings.set(Keys::VoipLogAppLevel, QStringLiteral("4"));
    setPassword(QStringLiteral("secret"));
    // Log levels above 0 need the vendor's network: granted here to see the SIP log.
    m_klient->voip().vendorNetwork = [] { return true; };
    // Comes after all the settings, so the switch to VoIP already finds library, port and account
    // in place.
    m_klient->voip().switchMode();
    QVERIFY(m_klient->callMode().isVoip());
}

void TestVoipEngine::cleanupTestCase()
{
    m_klient.reset();
}

void TestVoipEngine::setPassword(const QString &password)
{
    // The setting holds the enciphered form under the session's key, the same form the settings
    // page stores.
    m_klient->settings().set(Keys::VoipPassword, PasswordCipher::encipher(password, m_klient->session().cipherKey()));
}

void TestVoipEngine::busyLocalPort()
{
    VoipModule &voip = m_klient->voip();
    {
        // The inner block bounds the holder's life: it closes at the brace and frees the port, so
        // the second startModule() succeeds from StartFailed.
        QUdpSocket holder;
        QVERIFY(holder.bind(QHostAddress::AnyIPv4, m_port));
        voip.startModule();
        QCOMPARE(voip.moduleState(), quint8(VoipModule::StartFailed));
        QCOMPARE(voip.statusText(), QStringLiteral("Port zajęty. Zmień port lokalny w konfiguracji."));
    }
    voip.startModule();
    QCOMPARE(voip.moduleState(), quint8(VoipModule::Started));
    // The failed start is reported through the status text alone, without a message box.
    QVERIFY(m_boxes->boxes.isEmpty());
    QVERIFY(!voip.codecRows().isEmpty());
}

// Dialled from the number field to a callee that answers; the keypad's digits
// arrive as telephone events and the tone from the "microphone" arrives at its level.
void TestVoipEngine::callOutWithDtmfAndTone()
{
    VoipModule &voip = m_klient->voip();
    CallControl &control = m_klient->callControl();
    RtpCapture rtp;
    // The system picks the port, which goes to the scenario below as the key rtpport.
    QVERIFY(rtp.socket.bind(QHostAddress::LocalHost, 0));
    connect(&rtp.socket, &QUdpSocket::readyRead, this, [&rtp] { rtp.take(); });
    const quint16 calleePort = freeUdpPort();
    // "-m 1" ends sipp after one call, which gives finish() an exit status to read.
    Sipp callee({QStringLiteral("-sf"), kScenarios + QStringLiteral("uas.xml"), QStringLiteral("-i"),
                 QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(calleePort), QStringLiteral("-m"),
                 QStringLiteral("1"), QStringLiteral("-key"), QStringLiteral("rtpport"),
                 QString::number(rtp.socket.localPort())});
    QVERIFY(callee.started());
    // started() only says that the process runs; the pause gives sipp time to open its SIP port
    // before the call is sent.
    QTest::qWait(300);

    control.edit(QStringLiteral("sip:200@127.0.0.1:%1").arg(calleePort));
    control.enter();
    // The call counts from the moment of dialling, before the callee has answered.
    QVERIFY(voip.inCall());
    QTRY_COMPARE_WITH_TIMEOUT(voip.moduleState(), quint8(VoipModule::Confirmed), 10000);
    QVERIFY(voip.statusText().startsWith(QStringLiteral("Rozmowa: sip:200@127.0.0.1")));
    for (const char *key : {"1", "2", "3", "#"})
        control.key(QString::fromLatin1(key));
    // Waiting here also runs the event loop, through which readyRead reaches take().
    QTRY_VERIFY_WITH_TIMEOUT(rtp.digits.size() >= 4, 5000);
    // Lets more of the tone arrive before hanging up.
    QTest::qWait(500);
    voip.hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(voip.moduleState(), quint8(VoipModule::Started), 5000);
    QCOMPARE(callee.finish(), 0);
    QCOMPARE(rtp.digits, (std::set<int>{1, 2, 3, 11}));
    // 4000 samples are half a second at 8 kHz. Passing this check also guarantees that levelDbfs()
    // has something to divide by.
    QVERIFY2(rtp.samples > 4000, qPrintable(QString::number(rtp.samples)));
    // A sine's RMS is its peak over the square root of 2: 8000 gives about 5657, or -15.3 dBFS.
    // The 2 dB margin accepts roughly -17.3 to -13.3.
    const double expected = 20 * std::log10(kToneAmplitude / std::sqrt(2.0) / 32768.0);
    QVERIFY2(std::abs(rtp.levelDbfs() - expected) < 2.0,
             qPrintable(QStringLiteral("%1 dBFS, expected %2").arg(rtp.levelDbfs()).arg(expected)));
}

void TestVoipEngine::callInAnswered()
{
    VoipModule &voip = m_klient->voip();
    // sipp dials the engine's own port as user 123; "-d 1000" sets the scenario's pause in
    // milliseconds, and so how long the call lasts.
    Sipp caller({QStringLiteral("127.0.0.1:%1").arg(m_port), QStringLiteral("-sf"),
                 kScenarios + QStringLiteral("uac.xml"), QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                 QStringLiteral("-p"), QString::number(freeUdpPort()), QStringLiteral("-mp"),
                 QString::number(freeUdpPort()), QStringLiteral("-s"), QStringLiteral("123"), QStringLiteral("-m"),
                 QStringLiteral("1"), QStringLiteral("-d"), QStringLiteral("1000")});
    QVERIFY(caller.started());
    QTRY_VERIFY_WITH_TIMEOUT(voip.incomingPending(), 10000);
    QVERIFY(m_klient->calls().voipCallInfo()[CallInfo::Number].startsWith(QStringLiteral("sip:caller@127.0.0.1")));
    // The handset with an empty number field answers.
    voip.makeCall();
    QTRY_COMPARE_WITH_TIMEOUT(voip.moduleState(), quint8(VoipModule::Confirmed), 5000);
    // The caller hangs up after a second.
    QTRY_COMPARE_WITH_TIMEOUT(voip.moduleState(), quint8(VoipModule::Started), 10000);
    // Back at Started, neither the call nor its invitation may linger, or the next test would
    // begin with a stale one.
    QVERIFY(!voip.inCall());
    QVERIFY(!voip.incomingPending());
    QCOMPARE(caller.finish(), 0);
}

void TestVoipEngine::callInRejected()
{
    VoipModule &voip = m_klient->voip();
    QSignalSpy calls(&voip, &VoipModule::callStateChanged);
    // This scenario expects to be declined, so exit status 0 below means that the rejection
    // reached the caller.
    Sipp caller({QStringLiteral("127.0.0.1:%1").arg(m_port), QStringLiteral("-sf"),
                 kScenarios + QStringLiteral("uac_declined.xml"), QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                 QStringLiteral("-p"), QString::number(freeUdpPort()), QStringLiteral("-mp"),
                 QString::number(freeUdpPort()), QStringLiteral("-s"), QStringLiteral("123"), QStringLiteral("-m"),
                 QStringLiteral("1")});
    QVERIFY(caller.started());
    QTRY_VERIFY_WITH_TIMEOUT(voip.incomingPending(), 10000);
    QVERIFY(voip.rejectVisible());
    voip.reject();
    QTRY_VERIFY_WITH_TIMEOUT(!voip.incomingPending(), 5000);
    QCOMPARE(caller.finish(), 0);
    // Rejecting ends only the call; the module stays ready for the next one.
    QCOMPARE(voip.moduleState(), quint8(VoipModule::Started));
}

// Digest authentication: the right password registers, a wrong one is refused;
// the password never reaches the engine's log.
void TestVoipEngine::registration()
{
    VoipModule &voip = m_klient->voip();
    const quint16 registrarPort = freeUdpPort();
    const QString messages = m_dir.filePath(QStringLiteral("registrar.log"));
    // Has no "-m" limit, since one registrar serves all three attempts; the destructor or sipp's
    // own timeout ends it. Its message file shows what was really answered.
    Sipp registrar({QStringLiteral("-sf"), kScenarios + QStringLiteral("registrar.xml"), QStringLiteral("-i"),
                    QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(registrarPort),
                    QStringLiteral("-key"), QStringLiteral("user"), QStringLiteral("123"), QStringLiteral("-key"),
                    QStringLiteral("password"), QStringLiteral("secret"), QStringLiteral("-trace_msg"),
                    QStringLiteral("-message_file"), messages});
    QVERIFY(registrar.started());
    QTest::qWait(300);
    m_klient->settings().set(Keys::VoipRegistrar, QStringLiteral("127.0.0.1:%1").arg(registrarPort));
    QSignalSpy registrations(&voip, &VoipModule::registrationChanged);
    voip.registerClicked();
    // The signal's first argument is 0 for a successful registration and 1 for a refused one.
    QTRY_VERIFY_WITH_TIMEOUT(!registrations.isEmpty() && registrations.last()[0].toInt() == 0, 10000);
    QCOMPARE(voip.statusText(), QStringLiteral("Zalogowany: sip:123@127.0.0.1:%1").arg(registrarPort));

    setPassword(QStringLiteral("wrong"));
    // Without this the 0 left from the first attempt would remain in the spy and could be mistaken
    // for a new result.
    registrations.clear();
    // The previous attempt must have finished before the button is used again.
    QTRY_VERIFY(!voip.registerRunning());
    voip.registerClicked();
    // The 403 in the registrar's own log shows that the refusal came from the server and not from
    // a local failure. The file is reopened at each poll because sipp is still writing to it.
    QTRY_VERIFY_WITH_TIMEOUT(
        QFile(messages).open(QIODevice::ReadOnly) &&
            [&messages] {
                QFile file(messages);
                file.open(QIODevice::ReadOnly);
                return file.readAll().contains("SIP/2.0 403 Forbidden");
            }(),
        10000);
    QTRY_VERIFY_WITH_TIMEOUT(!registrations.isEmpty() && registrations.last()[0].toInt() == 1, 10000);

    // Returning to the right password shows that a refusal does not block later registrations.
    setPassword(QStringLiteral("secret"));
    registrations.clear();
    QTRY_VERIFY(!voip.registerRunning());
    voip.registerClicked();
    QTRY_VERIFY_WITH_TIMEOUT(!registrations.isEmpty() && registrations.last()[0].toInt() == 0, 10000);

    QFile log(m_dir.filePath(QStringLiteral("engine.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    // Proves that SIP traffic was logged at all; otherwise the two absence checks below would pass
    // on an empty log.
    QVERIFY(logged.contains("REGISTER sip:127.0.0.1"));
    QVERIFY(!logged.contains("secret\""));
    QVERIFY(!logged.contains("wrong"));
}

// Runs on QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestVoipEngine)
#include "tst_voipengine.moc"
