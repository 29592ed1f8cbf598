#include "BaresipPeer.h"

#include "VoipBenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {
// Only what the comparison needs: no sound card (aufile as microphone; as
// player an aubridge device nobody pairs, which takes nothing from the buffer
// the received audio is decoded into), no STUN, TURN or ICE, no status line.
// SIP and the control socket listen on 127.0.0.1; net_interface and the DNS
// server keep every packet there (baresip 1.0.0 still binds its RTP and DNS
// sockets to the wildcard address).
const char *const kConfig = "poll_method\t\tepoll\n"
                            "sip_listen\t\t127.0.0.1:%1\n"
                            "call_local_timeout\t120\n"
                            "call_max_calls\t\t4\n"
                            "audio_player\t\taubridge,nobody\n"
                            "audio_alert\t\taubridge,nobody\n"
                            "audio_source\t\taufile,%2\n"
                            "audio_level\t\tno\n"
                            "rtp_stats\t\tno\n"
                            "rtcp_mux\t\tno\n"
                            "net_interface\t\t127.0.0.1\n"
                            "dns_server\t\t127.0.0.1:53\n"
                            "module_path\t\t/usr/lib/baresip/modules\n"
                            "module\t\t\tg711.so\n"
                            "module\t\t\taufile.so\n"
                            "module\t\t\taubridge.so\n"
                            "module_app\t\tmenu.so\n"
                            "module_app\t\tctrl_tcp.so\n"
                            "ctrl_tcp_listen\t\t127.0.0.1:%3\n"
                            "statmode_default\toff\n"
                            "ringback_disabled\tyes\n";
} // namespace

QString BaresipPeer::program()
{
    return QStandardPaths::findExecutable(QStringLiteral("baresip"));
}

BaresipPeer::~BaresipPeer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // SIGTERM: baresip un-registers and ends by itself.
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool BaresipPeer::start(const QString &folder, quint16 sipPort, quint16 registrarPort, const QString &toneFile)
{
    const quint16 controlPort = VoipBench::freeTcpPort();
    QFile config(QDir(folder).filePath(QStringLiteral("config")));
    if (!QDir().mkpath(folder) || !config.open(QIODevice::WriteOnly) ||
        config.write(QString::fromLatin1(kConfig).arg(sipPort).arg(toneFile).arg(controlPort).toLocal8Bit()) < 0) {
        m_error = QStringLiteral("the configuration could not be written");
        return false;
    }
    config.close();
    m_aor = QStringLiteral("sip:123@127.0.0.1:%1").arg(registrarPort);
    // No refresh within the run, as for the engine.
    m_account = QStringLiteral("<%1>;auth_pass=secret;regint=3600").arg(m_aor);
    VoipBench::endWithThisProcess(m_process);
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(QDir(folder).filePath(QStringLiteral("baresip.log")));
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program(), {QStringLiteral("-4"), QStringLiteral("-f"), folder});
    if (!m_process.waitForStarted(5000)) {
        m_error = QStringLiteral("baresip did not start: ") + m_process.errorString();
        return false;
    }
    QObject::connect(&m_control, &QTcpSocket::readyRead, [this] { readControl(); });
    // Its control socket opens once the modules are loaded.
    QElapsedTimer clock;
    clock.start();
    bool connected = false;
    while (!connected && m_process.state() == QProcess::Running && clock.elapsed() < 10000) {
        m_control.connectToHost(QHostAddress::LocalHost, controlPort);
        connected = m_control.waitForConnected(200);
        if (!connected) {
            m_control.abort();
            VoipBench::pause(50);
        }
    }
    m_control.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (!connected) {
        m_error = QStringLiteral("baresip's control socket did not answer (see %1/baresip.log)").arg(folder);
        return false;
    }
    // The configuration has no account: the first one comes through the same
    // command the benchmark times.
    return registerAgain(10000) >= 0;
}

double BaresipPeer::cpuSeconds() const
{
    return VoipBench::cpuSecondsOf(pid());
}

bool BaresipPeer::command(const QString &name, const QString &parameters)
{
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("command"), name},
                                                      {QStringLiteral("params"), parameters},
                                                      {QStringLiteral("token"), QString::number(++m_token)}})
                                .toJson(QJsonDocument::Compact);
    const QByteArray netstring = QByteArray::number(json.size()) + ':' + json + ',';
    quickAcknowledgements();
    if (m_control.write(netstring) != netstring.size()) {
        m_error = QStringLiteral("the command %1 could not be sent").arg(name);
        return false;
    }
    m_control.flush();
    return true;
}

void BaresipPeer::quickAcknowledgements()
{
    // baresip writes an event and the response in small pieces: with Nagle on
    // its side and delayed acknowledgements on this one, a piece waits 40 ms.
    // Linux drops quick-ack mode by itself, so it is set again at every turn.
    const int on = 1;
    setsockopt(int(m_control.socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

void BaresipPeer::readControl()
{
    m_received += m_control.readAll();
    quickAcknowledgements();
    // Netstrings: "<length>:<JSON>,".
    for (;;) {
        const qsizetype colon = m_received.indexOf(':');
        if (colon <= 0)
            return;
        bool ok = false;
        const qsizetype length = m_received.left(colon).toLongLong(&ok);
        if (!ok) {
            m_received.clear();
            return;
        }
        if (m_received.size() < colon + 1 + length + 1)
            return;
        const QJsonObject message = QJsonDocument::fromJson(m_received.mid(colon + 1, length)).object();
        const QString type = message.value(QStringLiteral("type")).toString();
        if (type == QLatin1String("CALL_ESTABLISHED"))
            m_inCall = true;
        else if (type == QLatin1String("CALL_CLOSED"))
            m_inCall = false;
        m_messages.push_back(message);
        m_received.remove(0, colon + 1 + length + 1);
    }
}

void BaresipPeer::forgetPending()
{
    QCoreApplication::processEvents();
    readControl();
    m_messages.clear();
}

double BaresipPeer::waitForEvent(const QElapsedTimer &clock, const QString &type, const QString &failure, int ms)
{
    QString seen;
    VoipBench::waitUntil(
        [&] {
            while (!m_messages.empty() && seen.isEmpty()) {
                const QJsonObject message = m_messages.front();
                m_messages.pop_front();
                const QString event = message.value(QStringLiteral("type")).toString();
                if (message.value(QStringLiteral("event")).toBool() && (event == type || event == failure))
                    seen = event;
            }
            return !seen.isEmpty() || m_process.state() != QProcess::Running;
        },
        ms);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    if (seen != type) {
        m_error = seen.isEmpty() ? QStringLiteral("no %1 from baresip").arg(type)
                                 : QStringLiteral("baresip reported %1 instead of %2").arg(seen, type);
        return -1;
    }
    return seconds;
}

bool BaresipPeer::waitForResponse(int ms)
{
    bool ok = false;
    const bool answered = VoipBench::waitUntil(
        [&] {
            while (!m_messages.empty()) {
                const QJsonObject message = m_messages.front();
                m_messages.pop_front();
                if (message.value(QStringLiteral("response")).toBool()) {
                    ok = message.value(QStringLiteral("ok")).toBool();
                    return true;
                }
            }
            return false;
        },
        ms);
    if (!answered || !ok)
        m_error = QStringLiteral("baresip did not carry out the command");
    return answered && ok;
}

double BaresipPeer::unregister(int ms)
{
    forgetPending();
    QElapsedTimer clock;
    clock.start();
    // Deleting the user agent un-registers it; baresip reports no end of that,
    // so its REGISTER with expiry 0 gets a moment to be answered.
    if (!command(QStringLiteral("uadel"), m_aor) || !waitForResponse(ms))
        return -1;
    VoipBench::pause(30);
    return double(clock.nsecsElapsed()) / 1e9;
}

double BaresipPeer::registerAgain(int ms)
{
    forgetPending();
    QElapsedTimer clock;
    clock.start();
    if (!command(QStringLiteral("uanew"), m_account))
        return -1;
    return waitForEvent(clock, QStringLiteral("REGISTER_OK"), QStringLiteral("REGISTER_FAIL"), ms);
}

double BaresipPeer::call(const QString &uri, int ms)
{
    forgetPending();
    QElapsedTimer clock;
    clock.start();
    if (!command(QStringLiteral("dial"), uri))
        return -1;
    return waitForEvent(clock, QStringLiteral("CALL_ESTABLISHED"), QStringLiteral("CALL_CLOSED"), ms);
}

double BaresipPeer::hangUp(int ms)
{
    forgetPending();
    QElapsedTimer clock;
    clock.start();
    if (!command(QStringLiteral("hangup"), QString()))
        return -1;
    return waitForEvent(clock, QStringLiteral("CALL_CLOSED"), QString(), ms);
}
