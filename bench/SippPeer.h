#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// One sipp process serving a scenario on 127.0.0.1, stopped with this object.
// Its screen goes to a log file, so nothing of it is read while a benchmark runs.
class SippPeer
{
public:
    // sipp's path; empty when it is not installed.
    static QString program();

    ~SippPeer();

    // Serves `scenario` on 127.0.0.1:`port` with the extra arguments, its media
    // port (which -rtp_echo serves) on 127.0.0.1:`mediaPort`; false (error()
    // says why) when sipp did not start or ended at once. Its messages go to
    // `logFile`.msg.
    bool start(const QString &scenario, quint16 port, quint16 mediaPort, const QStringList &arguments,
               const QString &logFile);
    QString error() const { return m_error; }

private:
    QProcess m_process;
    QString m_error;
};
