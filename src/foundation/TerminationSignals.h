#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT, SIGTERM and SIGHUP into a Qt signal on the main thread, so the
// program ends through its event loop. Needed beyond good manners: the Firebird
// client library catches SIGINT and SIGTERM, shuts its engine down and leaves the
// process running (a program that uses the database also declines that, see
// SessionDB::declineShutdownOnSignals). One instance per process.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    static void handler(int signalNumber);
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
