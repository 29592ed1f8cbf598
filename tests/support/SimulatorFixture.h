#pragma once

#include "CtiSimulator.h"
#include "SimulatorConfig.h"
#include "support/FirebirdFixture.h"

#include "core/Klient.h"
#include "db/DbReconnectGate.h"
#include "link/CtiLink.h"

#include <QCoreApplication>
#include <QString>

// The simulator over a fresh installation database, for the tests that drive a
// client through a whole road (tests linking ostrel_simulator).
namespace SimulatorFixture {

// Creates the database at `path`; the error text, empty when it was made.
inline QString createDatabase(const QString &path)
{
    QString error = FirebirdFixture::createDatabase(path);
    DbReconnectGate::instance().reset();
    return error;
}

// A free TCP port, the database at `path`, UDP ports from `udpBase` apart per process.
inline SimulatorConfig config(const QString &path, int udpBase)
{
    SimulatorConfig config;
    config.port = 0;
    config.database.path = path;
    config.udpBasePort = quint16(udpBase + (QCoreApplication::applicationPid() % 1500) * 5);
    return config;
}

// The client connecting to the simulator on 127.0.0.1 as `login` (password "demo").
inline void connect(Klient &client, const CtiSimulator &simulator, const QString &login)
{
    CtiLink &link = client.link();
    link.setKeepAliveInterval(3600 * 1000);
    link.setServerAddress(QStringLiteral("127.0.0.1"));
    link.setServerPort(simulator.port());
    link.setCredentials(login, QStringLiteral("demo"));
    link.GuzikPolaczClick();
}

} // namespace SimulatorFixture
