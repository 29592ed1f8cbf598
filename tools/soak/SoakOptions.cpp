/*
 * Turns the command line into the soak's settings. parse() goes through the syntax, the help
 * option, stray arguments, the numbers, the client program, the database and the user id, and
 * stops at the first mistake. Values taken before the mistake stay in the struct, so its contents
 * are complete only after a true return. Numbers and login data keep the struct's defaults when
 * their option is absent.
 */
#include "SoakOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// An absent option counts as success and leaves the target alone, so its default survives. toInt()
// refuses text, fractions and numbers beyond int, which share one message with values below the
// minimum: --tick 99 fails against the minimum of 100, --tick 100 passes.
bool readNumber(const QCommandLineParser &parser, const QString &name, int minimum, int &target, QString &error)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < minimum) {
        error = QStringLiteral("--%1 must be a whole number of at least %2").arg(name).arg(minimum);
        return false;
    }
    target = value;
    return true;
}

} // namespace

bool SoakOptions::parse(const QStringList &arguments, QString &error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reconnection soak of the Ostrel client: a scripted CTI server on 127.0.0.1 ends the client's "
        "connection in nine rotating ways (close, reset, half-close; before, during and after the login) "
        "and measures how soon the client comes back, and its descriptors and memory."));
    parser.addHelpOption();
    const auto value = [&parser](const QString &name, const QString &help, const QString &valueName) {
        parser.addOption(QCommandLineOption(name, help, valueName));
    };
    value(QStringLiteral("cycles"), QStringLiteral("Connections to end (90)."), QStringLiteral("n"));
    value(QStringLiteral("tick"), QStringLiteral("The client's keep-alive tick in ms (20000)."), QStringLiteral("ms"));
    value(QStringLiteral("client"), QStringLiteral("The ostrel program (default: beside this tool)."),
          QStringLiteral("path"));
    value(QStringLiteral("database"), QStringLiteral("An installation database file (default: a demo one)."),
          QStringLiteral("path"));
    value(QStringLiteral("login"), QStringLiteral("The client's login (jan)."), QStringLiteral("login"));
    value(QStringLiteral("password"), QStringLiteral("The client's password (demo)."), QStringLiteral("password"));
    value(QStringLiteral("user-id"), QStringLiteral("The user id of the login reply (1)."), QStringLiteral("id"));
    value(QStringLiteral("port"), QStringLiteral("TCP port to listen on (any free one)."), QStringLiteral("port"));
    value(QStringLiteral("stop-timeout"), QStringLiteral("ms between SIGTERM and SIGKILL at the end (10000)."),
          QStringLiteral("ms"));
    parser.addOption(QCommandLineOption(QStringLiteral("client-log"),
                                        QStringLiteral("Switch the client's day log on (in its working folder).")));
    parser.addOption(QCommandLineOption(QStringLiteral("keep"), QStringLiteral("Keep the run's temporary folder.")));
    parser.addOption(QCommandLineOption(QStringLiteral("trace"),
                                        QStringLiteral("Print every connection event with its wall-clock time to "
                                                       "standard error (to line up with the client's day log).")));

    // Unlike process(), parse() neither prints nor exits, so a mistake and --help both reach the
    // caller through the return value and the error text.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    // Help returns false as well; helpWanted is what tells it from a mistake.
    if (parser.isSet(QStringLiteral("help"))) {
        error = parser.helpText();
        helpWanted = true;
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first());
        return false;
    }
    // Read into an int first: 70000 would wrap to 4464 in the quint16 member before the upper
    // limit could be tested.
    int port = 0;
    if (!readNumber(parser, QStringLiteral("cycles"), 1, cycles, error) ||
        !readNumber(parser, QStringLiteral("tick"), 100, tickMs, error) ||
        !readNumber(parser, QStringLiteral("port"), 0, port, error) ||
        !readNumber(parser, QStringLiteral("stop-timeout"), 0, stopTimeoutMs, error))
        return false;
    if (port > 65535) {
        error = QStringLiteral("--port must be at most 65535");
        return false;
    }
    this->port = quint16(port);

    client = parser.isSet(QStringLiteral("client"))
                 ? parser.value(QStringLiteral("client"))
                 : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ostrel"));
    if (!QFileInfo(client).isExecutable()) {
        error = QStringLiteral("the client program %1 is missing or not executable").arg(client);
        return false;
    }
    // An absolute path stays right whatever folder is current when it is used.
    client = QFileInfo(client).absoluteFilePath();
    if (parser.isSet(QStringLiteral("database"))) {
        database = QFileInfo(parser.value(QStringLiteral("database"))).absoluteFilePath();
        if (!QFileInfo::exists(database)) {
            error = QStringLiteral("the database %1 does not exist").arg(database);
            return false;
        }
    }
    if (parser.isSet(QStringLiteral("login")))
        login = parser.value(QStringLiteral("login"));
    if (parser.isSet(QStringLiteral("password")))
        password = parser.value(QStringLiteral("password"));
    if (parser.isSet(QStringLiteral("user-id")))
        userId = parser.value(QStringLiteral("user-id"));
    // Tested after the option is applied, so the default goes through it too. toInt() gives 0 for
    // text that is no number, so this one comparison refuses abc, 0 and -5 alike.
    if (userId.toInt() <= 0) {
        error = QStringLiteral("--user-id must be a positive number");
        return false;
    }
    clientLog = parser.isSet(QStringLiteral("client-log"));
    keep = parser.isSet(QStringLiteral("keep"));
    trace = parser.isSet(QStringLiteral("trace"));
    return true;
}
