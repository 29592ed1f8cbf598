// Two real program processes: a second start hands its command line over and
// ends; a marker left by a killed instance is taken over by the next start.

#include "foundation/DiagnosticLog.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/SingleInstance.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

// Logged when a started window opens its connection.
const QString kStarted = QStringLiteral("podłączam do serwera CTI 127.0.0.1");

class tst_Instance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void secondStartHandsOverAndEnds();
    void markerOfAKilledInstanceIsTakenOver();
    void terminationWhileTheSettingsNoticeIsOpen_data();
    void terminationWhileTheSettingsNoticeIsOpen();

private:
    std::unique_ptr<QProcess> start(const QStringList &arguments);
    QString log() const;
    bool waitForLog(const QString &text, int count = 1, int timeoutMs = 10000) const;

    QTemporaryDir m_dir;
    QList<QProcess *> m_running;
};

void tst_Instance::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The same settings folder here and in the children: the instance names match.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.path().toLocal8Bit());

    // A port where nothing listens: the program keeps retrying quietly.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    RegistryToolbox settings;
    settings.writeString(QStringLiteral("Serwer"), QStringLiteral("127.0.0.1"));
    settings.writeString(QStringLiteral("port_tcp"), QString::number(port));
    settings.writeInteger(QStringLiteral("WlacLogz"), 1);
    settings.writeInteger(QStringLiteral("WlaczLog"), 1);
    settings.writeInteger(QStringLiteral("language"), 0);
    // The news library lies beside the program: without this it would ask the vendor's server.
    settings.writeInteger(QStringLiteral("PokazywaniePowiadomien"), 0);
    // Filled in, so that no box waits for an answer.
    settings.writeString(QStringLiteral("LoginDB"), QStringLiteral("jan"));
}

void tst_Instance::cleanup()
{
    for (QProcess *process : std::as_const(m_running)) {
        process->kill();
        process->waitForFinished(5000);
    }
    qDeleteAll(m_running);
    m_running.clear();
}

std::unique_ptr<QProcess> tst_Instance::start(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("OSTREL_SETTINGS_DIR"), m_dir.path());
    env.insert(QStringLiteral("OSTREL_LOG_DIR"), m_dir.path());
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(m_dir.path());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(OSTREL_BINARY), arguments);
    return process;
}

QString tst_Instance::log() const
{
    QFile file(QDir(m_dir.path()).filePath(DiagnosticLog::dayFileName(QDate::currentDate())));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool tst_Instance::waitForLog(const QString &text, int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (log().count(text) >= count)
            return true;
        QTest::qWait(50);
    }
    return false;
}

void tst_Instance::secondStartHandsOverAndEnds()
{
    auto first = start({});
    QVERIFY(first->waitForStarted());
    m_running.append(first.release());
    QVERIFY(waitForLog(kStarted));
    QTRY_VERIFY_WITH_TIMEOUT(SingleInstance::handOver({QStringLiteral("probe")}, 1000), 10000);

    auto second = start({QStringLiteral("/call=tel:%2B48%20123")});
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(waitForLog(QStringLiteral("Parametry przekazane przez drugie uruchomienie: /call=tel:%2B48%20123")));
    QCOMPARE(m_running.first()->state(), QProcess::Running);
}

void tst_Instance::markerOfAKilledInstanceIsTakenOver()
{
    const auto opened = log().count(kStarted);
    auto first = start({});
    QVERIFY(first->waitForStarted());
    QVERIFY(waitForLog(kStarted, opened + 1));
    first->kill();
    QVERIFY(first->waitForFinished(5000));

    // The marker and the socket are left behind by the dead process.
    auto next = start({});
    QVERIFY(next->waitForStarted());
    m_running.append(next.release());
    QVERIFY(waitForLog(kStarted, opened + 2));
    QTRY_VERIFY_WITH_TIMEOUT(SingleInstance::handOver({QStringLiteral("probe")}, 1000), 10000);
    QCOMPARE(m_running.first()->state(), QProcess::Running);
}

void tst_Instance::terminationWhileTheSettingsNoticeIsOpen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder in place of the settings file") << "folder";
    QTest::newRow("a FIFO in place of the settings file") << "fifo";
}

// With the settings unreadable the program shows its notice during start-up and
// waits there; a termination signal then ends it cleanly.
void tst_Instance::terminationWhileTheSettingsNoticeIsOpen()
{
    QFETCH(QString, kind);
    // No settings means the default server, a private address: the program runs
    // in a network namespace of its own, where that connection fails at once.
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-n"), QStringLiteral("true")}) != 0)
        QSKIP("needs unshare -n (root) to keep the default server unreachable");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = QDir(dir.path()).filePath(QStringLiteral("user/Quorix/CTI/Klient.ini"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(file));
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    }
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("OSTREL_SETTINGS_DIR"), dir.path());
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir.path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral("unshare"), {QStringLiteral("-n"), QStringLiteral(OSTREL_BINARY)});
    QVERIFY(program.waitForStarted());

    // The window takes hand-overs from its fifth step; the notice follows at once.
    qputenv("OSTREL_SETTINGS_DIR", dir.path().toLocal8Bit());
    QTRY_VERIFY_WITH_TIMEOUT(SingleInstance::handOver({QStringLiteral("probe")}, 1000), 15000);
    qputenv("OSTREL_SETTINGS_DIR", m_dir.path().toLocal8Bit());
    QTest::qWait(500);
    QCOMPARE(program.state(), QProcess::Running);

    program.terminate();
    QVERIFY2(program.waitForFinished(15000), "the program did not end on SIGTERM");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_Instance)
#include "tst_instance.moc"
