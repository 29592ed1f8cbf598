#pragma once

#include "ClientProcess.h"
#include "CycleRecord.h"
#include "SoakListener.h"
#include "SoakOptions.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>

class ServerConnection;

// One soak run: a scripted CTI server that lets the real client connect, ends
// each connection in the cycle's way, and times the client's return.
class SoakRun : public QObject
{
    Q_OBJECT
public:
    explicit SoakRun(const SoakOptions &options, QObject *parent = nullptr);
    ~SoakRun() override;

    // Makes the folder and the database, listens and starts the client; false
    // with the reason when the run cannot begin.
    bool start(QString &error);
    // Ends the run early (a termination signal).
    void abort(const QString &reason);

    QString describe() const;
    const QList<CycleRecord> &records() const { return m_records; }
    // What went wrong beyond the records: a client that ended, a lost login, ...
    const QStringList &failures() const { return m_failures; }
    const ResourceSample &atStart() const { return m_atStart; }
    const QString &stopReport() const { return m_stopReport; }
    QString clientOutputTail() const { return m_client.outputTail(20); }

signals:
    void cycleCompleted(const CycleRecord &record);
    void finished();

private:
    enum class Stage {
        WaitingForClient,
        WaitingForLoginRequest,
        WaitingForReceive,
        WaitingForAcknowledgement,
        WaitingForReconnection,
        Finished,
    };

    bool prepareDatabase(QString &error);
    bool reserveUdpPort(QString &error);

    void onAccepted(int descriptor, qint64 atMs);
    void completeCycle(qint64 acceptedAtMs);
    void beginCycle(int descriptor);
    void onCommand(const QByteArray &code, const QByteArray &text);
    void onLoginRequest(const QByteArray &text);
    void onToken(const QByteArray &token);
    void onClosedTooEarly();
    void endConnection();
    void keepHalfClosed(ServerConnection *connection, int recordIndex);
    void onGiveUp();
    void fail(const QString &reason);
    void finish();

    QByteArray loginReply() const;
    QString stageText() const;
    void trace(const QString &event) const;
    CycleRecord &current() { return m_records.last(); }

    SoakOptions m_options;
    QTemporaryDir m_folder;
    QString m_database;
    SoakListener m_listener;
    QUdpSocket m_udp;
    ClientProcess m_client;
    QTimer m_giveUp;

    Stage m_stage = Stage::WaitingForClient;
    ServerConnection *m_connection = nullptr;     // the current cycle's, until it is ended
    ServerConnection *m_lastConnection = nullptr; // the final reconnection
    QList<ServerConnection *> m_halfClosed;       // waiting for the client to close its end
    QList<CycleRecord> m_records;
    QStringList m_failures;
    ResourceSample m_atStart;
    QString m_stopReport;
};
