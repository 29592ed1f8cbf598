// The program's first start on a machine whose installation left defaults for
// every user (server, login, password) and no settings of the user's own: the
// time from starting the process to its login request arriving on the CTI
// server's socket, and how often the user's settings file is written on the
// way there and when the program is then ended.

#include "foundation/RegistryToolbox.h"
#include "link/PasswordCipher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

#include "QtBenchmark.h"

namespace {

using Root = RegistryToolbox::Root;

// Counts the times a file is written whole: closed after writing, or put in
// place by a rename (how a settings file is saved).
class FileWrites
{
public:
    explicit FileWrites(const QString &path)
        : m_name(QFileInfo(path).fileName().toLocal8Bit())
    {
#ifdef __linux__
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(path).path()).constData(),
                              IN_CLOSE_WRITE | IN_MOVED_TO);
#endif
    }
    ~FileWrites()
    {
#ifdef __linux__
        if (m_fd >= 0)
            close(m_fd);
#endif
    }
    FileWrites(const FileWrites &) = delete;
    FileWrites &operator=(const FileWrites &) = delete;

    bool works() const
    {
        return m_fd >= 0;
    }
    // The writes seen so far.
    int count()
    {
#ifdef __linux__
        alignas(inotify_event) char buffer[16384];
        ssize_t got = 0;
        while (m_fd >= 0 && (got = read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && m_name == event->name)
                    ++m_count;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
#endif
        return m_count;
    }

private:
    QByteArray m_name;
    int m_fd = -1;
    int m_count = 0;
};

// Waits, running the event loop, until done() holds or the time is up.
template <typename Done>
bool waitFor(Done done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return done();
}

void BM_FirstStartToLoginRequest(benchmark::State &state)
{
    double toLogin = 0;
    int writesToLogin = 0;
    int writesAtExit = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        qputenv("OSTREL_SETTINGS_DIR", dir.path().toLocal8Bit());
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost, 0)) {
            state.SkipWithError("no port to listen on");
            return;
        }
        // The defaults file as an installer writes it.
        const QString defaults = RegistryToolbox::filePath(RegistryToolbox::kClientKey, Root::LocalMachine);
        QDir().mkpath(QFileInfo(defaults).path());
        QFile file(defaults);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(QStringLiteral("[General]\nSerwer=127.0.0.1\nport_tcp=%1\nLoginDB=jan\nPassDB=%2\n")
                           .arg(server.serverPort())
                           .arg(PasswordCipher::encipher(QStringLiteral("demo"), PasswordCipher::kDefaultKey))
                           .toUtf8()) < 0) {
            state.SkipWithError("the defaults file cannot be written");
            return;
        }
        file.close();
        const QString userFile = RegistryToolbox::filePath(RegistryToolbox::kClientKey, Root::CurrentUser);
        QDir().mkpath(QFileInfo(userFile).path());
        FileWrites writes(userFile);
        if (!writes.works()) {
            state.SkipWithError("file writes cannot be watched here");
            return;
        }

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("OSTREL_SETTINGS_DIR"), dir.path());
        program.setProcessEnvironment(environment);
        // The sound libraries' complaints on a machine without sound are not the benchmark's output.
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        program.start(QStringLiteral(OSTREL_BINARY), {});
        QTcpSocket *peer = nullptr;
        QByteArray received;
        const bool loggedIn = waitFor(
            [&] {
                if (!peer && server.hasPendingConnections())
                    peer = server.nextPendingConnection();
                if (peer)
                    received += peer->readAll();
                return received.contains("!KL&");
            },
            30000);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        if (!loggedIn) {
            program.kill();
            program.waitForFinished();
            state.SkipWithError("no login request arrived");
            return;
        }
        state.SetIterationTime(seconds);
        toLogin += seconds;
        writesToLogin = writes.count();
        program.terminate();
        program.waitForFinished(30000);
        writesAtExit = writes.count() - writesToLogin;
    }
    state.counters["to_login_ms"] = toLogin / double(state.iterations()) * 1000;
    state.counters["writes_to_login"] = writesToLogin;
    state.counters["writes_at_exit"] = writesAtExit;
}
BENCHMARK(BM_FirstStartToLoginRequest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv);
}
