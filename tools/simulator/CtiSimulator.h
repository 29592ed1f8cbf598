#pragma once

#include "SimulatorConfig.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

#include <memory>
#include <vector>

class SimExchange;
class SimGsm;
class SimVoiceMail;
class SimSession;

// The project's own CTI server: logs clients in against the installation
// database, keeps their presence, relays messages and notices, and drives a
// simulated exchange whose events reach the clients over TCP and UDP.
class CtiSimulator : public QObject
{
    Q_OBJECT
public:
    explicit CtiSimulator(const SimulatorConfig &config, QObject *parent = nullptr);
    ~CtiSimulator() override;

    bool start();
    quint16 port() const { return m_server.serverPort(); }
    const SimulatorConfig &config() const { return m_config; }
    SimExchange &exchange() { return *m_exchange; }

    // A control line ("ring-external 1 0226543210 101", "presence 3 5", ...);
    // returns an error text, empty when it was done.
    QString execute(const QStringList &words);
    static QString help();

    // For the exchange: the sessions of the user owning a telephone.
    QString ownerOf(const QString &number) const;
    bool isInternal(const QString &number) const { return m_owners.contains(number); }
    void sendToUser(const QString &userId, const QByteArray &bytes);
    void sendToOwnerOf(const QString &number, const QByteArray &bytes);
    void sendToAll(const QByteArray &bytes);
    void broadcastUdp(const QByteArray &bytes, SimSession *except = nullptr);
    void sendUdp(SimSession *session, const QByteArray &bytes);
    // A message from the server itself (sender "0") over TCP to the recipient's
    // clients, or to every client for 987654321.
    void sendServerMessage(const QString &recipient, const QString &text);
    void writeHistory(bool incoming, const QString &number, const QString &line, const QString &userPhone,
                      int lengthSeconds);
    int sessionCount() const { return int(m_sessions.size()); }
    void log(const QString &line);

signals:
    void logLine(const QString &line);

private:
    void accept();
    void onCommand(SimSession *session, const QByteArray &code, const QList<QByteArray> &fields, const QByteArray &raw);
    void onClosed(SimSession *session);
    void login(SimSession *session, const QList<QByteArray> &fields);
    void afterLogin(SimSession *session);
    void loadTelephones();
    QByteArray loginReply(SimSession *session) const;
    QByteArray presence(const SimSession *session) const;

    SimulatorConfig m_config;
    QTcpServer m_server;
    std::vector<SimSession *> m_sessions;
    int m_nextIndex = 0;
    QHash<QString, QString> m_owners; // telephone number -> user id
    std::unique_ptr<SimExchange> m_exchange;
    std::unique_ptr<SimVoiceMail> m_voiceMail;
    std::unique_ptr<SimGsm> m_gsm;
};
