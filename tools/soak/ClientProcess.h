#pragma once

#include "ResourceSample.h"

#include <QObject>
#include <QProcess>
#include <QString>

// The real client program, run headless with a settings folder, a working folder
// and a keep-alive tick of its own.
class ClientProcess : public QObject
{
    Q_OBJECT
public:
    struct Setup
    {
        QString program;
        QString folder; // settings/, work/, tmp/ and the client's output go here
        quint16 serverPort = 0;
        QString login;
        QString password;
        int tickMs = 0;
        bool log = false;
    };

    explicit ClientProcess(QObject *parent = nullptr);
    ~ClientProcess() override;

    // Writes the settings, pointing the client at 127.0.0.1 before it ever runs,
    // and starts it.
    bool start(const Setup &setup, QString &error);
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    ResourceSample sample() const { return ResourceSample::of(m_process.processId()); }
    // SIGTERM, then SIGKILL when the client has not ended within timeoutMs;
    // returns what happened, for the report.
    QString stop(int timeoutMs);
    // The last lines the client printed.
    QString outputTail(int lines) const;

signals:
    // The client ended while the soak still needed it.
    void endedEarly(const QString &how);

private:
    static bool writeSettings(const Setup &setup, QString &error);
    static QString settingsFile(const QString &folder);
    void onFinished(int exitCode, QProcess::ExitStatus status);

    QProcess m_process;
    QString m_outputFile;
    bool m_stopping = false;
};
