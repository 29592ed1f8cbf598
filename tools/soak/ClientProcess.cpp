/*
 * Runs the client program as a child process whose settings, work and temporary folders all lie in
 * one run folder. start() writes the settings and checks the address and port in them before it
 * launches anything, so a failure there leaves an error text and no process. stop() sets
 * m_stopping before it signals the child, and onFinished() reads that flag to tell a requested end
 * from an early one. The child prints to a file, which outputTail() reads.
 */
#include "ClientProcess.h"

#include "SoakClock.h"

#include "link/PasswordCipher.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

const QString kServer = QStringLiteral("127.0.0.1");

QString describeEnd(int exitCode, QProcess::ExitStatus status)
{
    // After a crash the exit code has no meaning, so it is reported only for a normal exit.
    return status == QProcess::CrashExit ? QStringLiteral("crashed or was killed by a signal")
                                         : QStringLiteral("exited with code %1").arg(exitCode);
}

} // namespace

ClientProcess::ClientProcess(QObject *parent)
    : QObject(parent)
{
    connect(&m_process, &QProcess::finished, this, &ClientProcess::onFinished);
}

ClientProcess::~ClientProcess()
{
    // A timeout of 0 kills a client that is not gone at once. stop() also sets m_stopping, so no
    // endedEarly is emitted during destruction.
    if (isRunning())
        stop(0);
}

QString ClientProcess::settingsFile(const QString &folder)
{
    // Must stay below the "settings" folder that start() passes in OSTREL_SETTINGS_DIR, or the
    // client would be pointed away from this file.
    return QDir(folder).filePath(QStringLiteral("settings/user/Quorix/CTI/Klient.ini"));
}

bool ClientProcess::writeSettings(const Setup &setup, QString &error)
{
    const QString path = settingsFile(setup.folder);
    if (!QDir().mkpath(QFileInfo(path).path())) {
        error = QStringLiteral("cannot create the settings folder for %1").arg(path);
        return false;
    }
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Serwer"), kServer);
        settings.setValue(QStringLiteral("port_tcp"), QString::number(setup.serverPort));
        settings.setValue(QStringLiteral("LoginDB"), setup.login);
        // The news library lies beside the program: without this it would ask the vendor's server.
        settings.setValue(QStringLiteral("PokazywaniePowiadomien"), 0);
        // The client deciphers with its CipherKey setting, which is left at the default.
        settings.setValue(QStringLiteral("PassDB"),
                          PasswordCipher::encipher(setup.password, PasswordCipher::kDefaultKey));
        if (setup.log) {
            settings.setValue(QStringLiteral("WlacLogz"), 1);
            settings.setValue(QStringLiteral("WlaczLog"), 1);
        }
        // setValue() changes only memory; sync() writes the file now, so that status() can tell of
        // a failed write.
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            error = QStringLiteral("cannot write the client's settings %1").arg(path);
            return false;
        }
    }
    // Read back: the client must never start towards its default address.
    const QSettings written(path, QSettings::IniFormat);
    if (written.value(QStringLiteral("Serwer")).toString() != kServer ||
        written.value(QStringLiteral("port_tcp")).toString() != QString::number(setup.serverPort)) {
        error = QStringLiteral("the client's settings %1 do not read back as written").arg(path);
        return false;
    }
    return true;
}

bool ClientProcess::start(const Setup &setup, QString &error)
{
    if (!writeSettings(setup, error))
        return false;
    const QString work = QDir(setup.folder).filePath(QStringLiteral("work"));
    const QString temporary = QDir(setup.folder).filePath(QStringLiteral("tmp"));
    if (!QDir().mkpath(work) || !QDir().mkpath(temporary)) {
        error = QStringLiteral("cannot create the client's folders in %1").arg(setup.folder);
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("OSTREL_SETTINGS_DIR"), QDir(setup.folder).filePath(QStringLiteral("settings")));
    env.insert(QStringLiteral("OSTREL_KEEPALIVE_MS"), QString::number(setup.tickMs));
    // The instance marker and the hand-over socket go with the run's folder,
    // even when the client has to be killed.
    env.insert(QStringLiteral("TMPDIR"), temporary);
    // The environment is a copy of this process's own, so a value set by the caller would
    // otherwise reach the client.
    env.remove(QStringLiteral("OSTREL_SCREENSHOT_DIR"));
    // The day log (--client-log) stays in the run's working folder.
    env.insert(QStringLiteral("OSTREL_LOG_DIR"), work);
    m_process.setProcessEnvironment(env);
    m_process.setWorkingDirectory(work);
    m_outputFile = QDir(setup.folder).filePath(QStringLiteral("client-output.txt"));
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // With a file instead of a pipe nobody has to drain the output, and it can still be read after
    // the client has ended.
    m_process.setStandardOutputFile(m_outputFile);
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.start(setup.program, {});
    // Blocks for up to 10 seconds. A missing program is reported here; one that starts and then
    // exits is reported through endedEarly.
    if (!m_process.waitForStarted(10000)) {
        error = QStringLiteral("cannot start %1: %2").arg(setup.program, m_process.errorString());
        return false;
    }
    return true;
}

QString ClientProcess::stop(int timeoutMs)
{
    if (!isRunning())
        return QStringLiteral("the client had already ended");
    // Must come before waitForFinished(), which emits finished and so runs onFinished() before it
    // returns; otherwise the requested end would be emitted as endedEarly.
    m_stopping = true;
    const qint64 started = SoakClock::nowMs();
    m_process.terminate();
    if (m_process.waitForFinished(timeoutMs)) {
        return QStringLiteral("the client ended %1 ms after SIGTERM (%2)")
            .arg(SoakClock::nowMs() - started)
            .arg(describeEnd(m_process.exitCode(), m_process.exitStatus()));
    }
    m_process.kill();
    m_process.waitForFinished(5000);
    return QStringLiteral("the client did not end within %1 ms of SIGTERM and was killed").arg(timeoutMs);
}

QString ClientProcess::outputTail(int lines) const
{
    QFile file(m_outputFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList all = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    // A closing newline leaves an empty last element that counts as a line: with "a\nb\n" and
    // lines = 2, the result is "b\n". qMax keeps the start at 0 when the output is shorter than
    // asked for.
    return all.mid(qMax(0, all.size() - lines)).join(QLatin1Char('\n'));
}

void ClientProcess::onFinished(int exitCode, QProcess::ExitStatus status)
{
    if (!m_stopping)
        emit endedEarly(describeEnd(exitCode, status));
}
