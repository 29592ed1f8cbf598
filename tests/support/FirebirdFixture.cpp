/*
 * Runs the schema script in a child process and hands its output back as the error text, and reads
 * the loopback server's address and account from the environment.
 */
#include "FirebirdFixture.h"

#include <QProcess>

namespace FirebirdFixture {

QString createDatabase(const QString &database, const QString &dataSet)
{
    QProcess isql;
    const Server srv = server();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (srv.available) {
        env.insert(QStringLiteral("ISC_USER"), srv.user);
        env.insert(QStringLiteral("ISC_PASSWORD"), srv.password);
    }
    isql.setProcessEnvironment(env);
    // Standard error joins standard output, so the readAll below returns both.
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral(OSTREL_SOURCE_DIR "/tools/db/create-database.sh"), {database, dataSet});
    if (!isql.waitForFinished(120000))
        return QStringLiteral("create-database.sh did not finish");
    if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0)
        return QString::fromUtf8(isql.readAll());
    return {};
}

Server server()
{
    Server s;
    const QByteArray port = qgetenv("OSTREL_FB_SERVER_PORT");
    // An unset or empty port means no server: available stays false, and createDatabase then
    // passes the inherited environment on unchanged.
    if (port.isEmpty())
        return s;
    s.available = true;
    s.host = QStringLiteral("127.0.0.1/") + QString::fromLatin1(port);
    s.user = QString::fromUtf8(qgetenv("OSTREL_FB_SERVER_USER"));
    s.password = QString::fromUtf8(qgetenv("OSTREL_FB_SERVER_PASSWORD"));
    return s;
}

} // namespace FirebirdFixture
