#pragma once

#include <QString>

// Real Firebird databases for the tests: files created from the installation
// schema (embedded engine), and the loopback server that ./run test starts.
namespace FirebirdFixture {

// Creates a database from the schema and a data set ("demo", "large", "empty");
// `database` is a path or host/port:path. Returns the error output, empty on success.
QString createDatabase(const QString &database, const QString &dataSet = QStringLiteral("demo"));

struct Server
{
    bool available = false;
    QString host; // "127.0.0.1/<port>"
    QString user;
    QString password;
};
// The loopback server described by OSTREL_FB_SERVER_PORT and its account.
Server server();

} // namespace FirebirdFixture
