// The session layer against the Firebird server on loopback: the host:path road
// and the failures only a server shows.

#include "db/DbErrorText.h"
#include "db/DbReconnectGate.h"
#include "db/SessionDB.h"
#include "support/FirebirdFixture.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QtTest>

// Opens SessionDB connections to a live Firebird server by host and path, and compares the error
// codes and attach state they end in. The tests share one database, created once in initTestCase
// and found through m_path. The reconnect gate is a single shared instance, so init resets it
// before every test function and data row. Otherwise the back-off left by one failed attach could
// refuse the next connection.
class tst_DbServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void hostAndPathRoad();
    void failures_data();
    void failures();
    void backOffAfterFailedRemoteAttach();

private:
    FirebirdFixture::Server m_server;
    QString m_path;
};

void tst_DbServer::initTestCase()
{
    m_server = FirebirdFixture::server();
    // A skip here skips the whole class. m_path is then still empty, so cleanupTestCase has
    // nothing to remove.
    if (!m_server.available)
        QSKIP("no Firebird server on loopback (./run test starts one)");
    QDir().mkpath(QStringLiteral("/tmp/ostrel-fbtest"));
    // The process id in the name keeps runs going on at the same time apart.
    m_path = QStringLiteral("/tmp/ostrel-fbtest/server-%1.fdb").arg(QCoreApplication::applicationPid());
    QFile::remove(m_path);
    const QString error = FirebirdFixture::createDatabase(m_server.host + QLatin1Char(':') + m_path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_DbServer::cleanupTestCase()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

void tst_DbServer::init()
{
    DbReconnectGate::instance().setInterval(DbReconnectGate::kReconnectIntervalMs);
    DbReconnectGate::instance().reset();
}

void tst_DbServer::hostAndPathRoad()
{
    SessionDB session(DatabaseAddress{m_server.host, m_path, m_server.user, m_server.password});
    QCOMPARE(session.lastError(), 0);
    QStringList logins;
    session.SetStringList(&logins);
    QCOMPARE(session.ExecSQL(QStringLiteral("SELECT sUserLogin FROM CtiUsers WHERE nUserID = ?"), {1}), 0);
    QCOMPARE(logins, QStringList{QStringLiteral("jan")});
}

void tst_DbServer::failures_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("code");

    // Port 0 lets the system pick a free port. Once the socket is closed nothing listens there, so
    // connecting to that number is refused.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const QString refusedHost = QStringLiteral("127.0.0.1/%1").arg(closed.serverPort());
    closed.close();

    const FirebirdFixture::Server server = FirebirdFixture::server();
    QTest::newRow("refused connection") << refusedHost << "/tmp/x.fdb" << server.password << 335544721;
    // The empty path makes failures() use m_path, so the database exists and only the password is
    // wrong.
    QTest::newRow("wrong password") << server.host << QString() << "nie-to-haslo" << 335544472;
    QTest::newRow("missing file") << server.host << "/tmp/ostrel-fbtest/nie-ma.fdb" << server.password << 335544344;
}

void tst_DbServer::failures()
{
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(QString, password);
    QFETCH(int, code);
    SessionDB session(DatabaseAddress{host, path.isEmpty() ? m_path : path, m_server.user, password});
    QCOMPARE(session.lastError(), code);
    QVERIFY(!session.isAttached());
    QVERIFY(!DbErrorMessage(code).startsWith(QStringLiteral("Błąd operacji")));
}

void tst_DbServer::backOffAfterFailedRemoteAttach()
{
    // Short enough to wait out in the test. init() puts the normal interval back before the next
    // one.
    DbReconnectGate::instance().setInterval(400);
    {
        SessionDB failed(DatabaseAddress{m_server.host, m_path, m_server.user, QStringLiteral("nie-to-haslo")});
        QCOMPARE(failed.lastError(), 335544472);
    }
    QElapsedTimer elapsed;
    elapsed.start();
    // The password is right this time, but the failed attach above still holds the gate shut. The
    // session stays unattached and its ExecSQL returns kBadDbHandle.
    SessionDB during(DatabaseAddress{m_server.host, m_path, m_server.user, m_server.password});
    QVERIFY(!during.isAttached());
    QCOMPARE(during.ExecSQL(QStringLiteral("SELECT 1 FROM RDB$DATABASE")), SessionDB::kBadDbHandle);
    QVERIFY(elapsed.elapsed() < 400);

    // Polls until the 400 ms have passed, then the same address attaches.
    QTRY_VERIFY(DbReconnectGate::connectAllowed());
    SessionDB after(DatabaseAddress{m_server.host, m_path, m_server.user, m_server.password});
    QVERIFY(after.isAttached());
}

QTEST_GUILESS_MAIN(tst_DbServer)
#include "tst_dbserver.moc"
