#include "SippPeer.h"

#include "VoipBenchSupport.h"

#include <QFile>
#include <QStandardPaths>

QString SippPeer::program()
{
    return QStandardPaths::findExecutable(QStringLiteral("sipp"));
}

SippPeer::~SippPeer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool SippPeer::start(const QString &scenario, quint16 port, quint16 mediaPort, const QStringList &arguments,
                     const QString &logFile)
{
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(logFile);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    VoipBench::endWithThisProcess(m_process);
    // Its own media port (sipp binds one even when nothing uses it), so that two
    // peers never meet on the default one. No -timeout: sipp would stop taking
    // calls at its end, and the peer ends with this process anyway. The
    // messages are traced for a look at a failure.
    m_process.start(program(),
                    QStringList{QStringLiteral("-sf"), scenario, QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                                QStringLiteral("-p"), QString::number(port), QStringLiteral("-mp"),
                                QString::number(mediaPort), QStringLiteral("-nostdin"), QStringLiteral("-trace_msg"),
                                QStringLiteral("-message_file"), logFile + QStringLiteral(".msg")} +
                        arguments);
    if (!m_process.waitForStarted(5000)) {
        m_error = QStringLiteral("sipp did not start: ") + m_process.errorString();
        return false;
    }
    // A port taken or a scenario refused ends sipp within a moment.
    VoipBench::pause(300);
    if (m_process.state() != QProcess::Running) {
        QFile log(logFile);
        log.open(QIODevice::ReadOnly);
        m_error = QStringLiteral("sipp ended at once: ") + QString::fromLocal8Bit(log.readAll().right(500));
        return false;
    }
    return true;
}
