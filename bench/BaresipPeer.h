#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTcpSocket>

#include <deque>

// Debian's baresip as the other side of the comparison: one process with a
// configuration written for it (SIP, media and its control socket talking to
// 127.0.0.1 only, G.711, a WAV file as microphone, a null player), driven
// through its ctrl_tcp module: commands and events as JSON in netstrings.
class BaresipPeer
{
public:
    // baresip's path; empty when it is not installed.
    static QString program();

    ~BaresipPeer();

    // Writes the configuration into `folder`, starts baresip on `sipPort`,
    // connects to its control socket and registers user 123 / secret at the
    // registrar on 127.0.0.1.
    bool start(const QString &folder, quint16 sipPort, quint16 registrarPort, const QString &toneFile);
    QString error() const { return m_error; }
    qint64 pid() const { return m_process.processId(); }
    double cpuSeconds() const;

    // Each returns the seconds from the command to the event that ends it, or
    // -1 (error() says why) when that did not come within `ms`.
    double unregister(int ms);
    double registerAgain(int ms);
    double call(const QString &uri, int ms);
    double hangUp(int ms);
    // Whether the last call is still established.
    bool inCall() const { return m_inCall; }

private:
    bool command(const QString &name, const QString &parameters);
    // Waits for the event `type`; the event `failure` ends the wait as a failure.
    double waitForEvent(const QElapsedTimer &clock, const QString &type, const QString &failure, int ms);
    bool waitForResponse(int ms);
    void readControl();
    void quickAcknowledgements();
    // Events and responses already read belong to earlier commands.
    void forgetPending();

    QProcess m_process;
    QTcpSocket m_control;
    QByteArray m_received;
    std::deque<QJsonObject> m_messages;
    QString m_aor;
    QString m_account;
    QString m_error;
    int m_token = 0;
    bool m_inCall = false;
};
