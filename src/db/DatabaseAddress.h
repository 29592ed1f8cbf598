#pragma once

#include <QString>

// Where the installation's database is and the account to reach it, as the
// login reply hands it over. "0" means "not given": host "0" opens a local file.
struct DatabaseAddress
{
    QString host = QStringLiteral("0");
    QString path = QStringLiteral("0");
    QString user = QStringLiteral("0");
    QString password = QStringLiteral("0");

    // A file opened through the embedded engine, with no account.
    static DatabaseAddress embedded(const QString &path) { return {QStringLiteral("0"), path}; }
    // Whether a login has named a database.
    bool isGiven() const { return path != QLatin1String("0"); }

    friend bool operator==(const DatabaseAddress &, const DatabaseAddress &) = default;
};
