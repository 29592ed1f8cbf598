#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <memory>

// One running client per user: the instance marker (a lock file held for the
// program's life) and the local server through which a second start hands its
// command line over. Names carry a suffix of the user's settings folder, so
// separate settings folders (tests, the demo) run separate instances.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    static constexpr int kHandOverTimeoutMs = 5000;

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    static QString serverName();
    static QString lockPath(const QString &what);

    // Sends the parameters to a running instance; true when it answered.
    static bool handOver(const QStringList &arguments, int timeoutMs = kHandOverTimeoutMs);

    // Takes the instance marker; false while another instance holds it. A marker
    // left behind by an instance that died is taken over.
    bool acquireMarker();
    void releaseMarker();
    // Starts taking hand-overs (the running instance's main window).
    bool listen();

signals:
    void argumentsReceived(const QStringList &arguments);

private:
    void onConnection();

    std::unique_ptr<QLockFile> m_marker;
    QLocalServer m_server;
};
