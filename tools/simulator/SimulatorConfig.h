#pragma once

#include "db/DatabaseAddress.h"

#include "link/PasswordCipher.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QStringList>

// How the simulated CTI server runs.
struct SimulatorConfig
{
    QHostAddress listenAddress = QHostAddress::LocalHost;
    quint16 port = 1000;
    // The installation database, as the simulator opens it and as the login reply
    // hands it to the clients ("0" host: a local file).
    DatabaseAddress database{QStringLiteral("0"), QString(), QStringLiteral("SYSDBA"), QStringLiteral("masterkey")};
    // The UDP side channel: the server's address and the first port handed out
    // (each session gets its own port, so several clients can share a machine).
    QString udpAddress = QStringLiteral("127.0.0.2");
    quint16 udpBasePort = 5100;
    // 0 and 2 allow automatic dialling.
    int exchangeType = 0;
    QByteArray cipherKey = PasswordCipher::kDefaultKey;
    // A client whose version text does not begin with this is refused (empty: any).
    QString requiredVersion;
    bool recordingService = true;
    bool smsService = true;
    bool voiceMailService = true;
    // The simulated exchange's pace.
    int dialDelayMs = 600;
    int ringMs = 3000;
    int talkMs = 8000;
    // The exchange's GSM lines (1 to 15 characters each) and how long a sent SMS
    // takes to be sent, then to be delivered.
    QStringList gsmLines{QStringLiteral("GSM1"), QStringLiteral("GSM2")};
    int smsSentMs = 1000;
    int smsDeliveredMs = 2000;
};
