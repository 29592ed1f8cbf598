// ostrel-ctisim: the project's CTI server simulator.

#include "CtiSimulator.h"
#include "ScenarioRunner.h"

#include "db/SessionDB.h"
#include "foundation/TerminationSignals.h"
#include "link/PasswordCipher.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

// Parses the options, then runs the server, an optional scenario and the control lines on one
// event loop. Returns 0 after --encipher, 1 when the server does not start, 2 for a missing --db
// or a scenario that does not load, and otherwise the event loop's result.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Stops cleanly on Ctrl-C and kill, which the embedded database engine would swallow.
    TerminationSignals termination;
    // Firebird's client library puts its own handler in front at its first
    // attachment; it must leave its engine up until the program has ended.
    SessionDB::declineShutdownOnSignals();
    // Quitting through the event loop lets exec() return, so the objects declared in main are
    // destroyed in the usual reverse order.
    QObject::connect(&termination, &TerminationSignals::received, &app, &QCoreApplication::quit);
    QCoreApplication::setApplicationName(QStringLiteral("ostrel-ctisim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The Ostrel CTI server simulator. Control lines on standard input:\n") + CtiSimulator::help());
    parser.addHelpOption();
    const QCommandLineOption port({QStringLiteral("p"), QStringLiteral("port")}, QStringLiteral("TCP port (1000)."),
                                  QStringLiteral("port"), QStringLiteral("1000"));
    const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Address to listen on (127.0.0.1)."),
                                    QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("Installation database path."),
                                QStringLiteral("path"));
    const QCommandLineOption dbHost(QStringLiteral("db-host"), QStringLiteral("Database host (\"0\": a local file)."),
                                    QStringLiteral("host"), QStringLiteral("0"));
    const QCommandLineOption dbUser(QStringLiteral("db-user"), QStringLiteral("Database user."), QStringLiteral("user"),
                                    QStringLiteral("SYSDBA"));
    const QCommandLineOption dbPassword(QStringLiteral("db-password"), QStringLiteral("Database password."),
                                        QStringLiteral("password"), QStringLiteral("masterkey"));
    const QCommandLineOption udpAddress(QStringLiteral("udp-address"),
                                        QStringLiteral("The server's UDP address (127.0.0.2)."),
                                        QStringLiteral("address"), QStringLiteral("127.0.0.2"));
    const QCommandLineOption udpPort(QStringLiteral("udp-port"), QStringLiteral("First UDP port handed out (5100)."),
                                     QStringLiteral("port"), QStringLiteral("5100"));
    const QCommandLineOption exchangeType(QStringLiteral("exchange-type"), QStringLiteral("Exchange type (0)."),
                                          QStringLiteral("type"), QStringLiteral("0"));
    const QCommandLineOption cipherKey(QStringLiteral("cipher-key"),
                                       QStringLiteral("The 32-character key shared with the clients."),
                                       QStringLiteral("key"), QString::fromLatin1(PasswordCipher::kDefaultKey));
    const QCommandLineOption scenario(QStringLiteral("scenario"), QStringLiteral("A scenario file to play."),
                                      QStringLiteral("file"));
    const QCommandLineOption encipher(QStringLiteral("encipher"),
                                      QStringLiteral("Print the stored form of a password and end."),
                                      QStringLiteral("password"));
    // A new option has to be listed here as well: the parser refuses on the command line what was
    // never added to it.
    for (const auto &option : {port, listen, db, dbHost, dbUser, dbPassword, udpAddress, udpPort, exchangeType,
                               cipherKey, scenario, encipher})
        parser.addOption(option);
    // Ends the program itself on --help or an unknown option, so nothing below runs then.
    parser.process(app);

    // Latin-1 maps each character to one byte, so the default key, turned into text for the option
    // above, comes back unchanged.
    const QByteArray key = parser.value(cipherKey).toLatin1();
    // Handled before the --db check, since enciphering needs no database. It uses the key from
    // --cipher-key, so the printed form suits clients that share that key.
    if (parser.isSet(encipher)) {
        std::printf("%s\n", qPrintable(PasswordCipher::encipher(parser.value(encipher), key)));
        return 0;
    }
    if (!parser.isSet(db)) {
        std::fprintf(stderr, "ostrel-ctisim: --db is required\n");
        return 2;
    }

    // Every field set below takes the option's value, so an option's own default overrides the one
    // in SimulatorConfig; changing a default there alone has no effect on these fields. Fields
    // without an option, such as the ringing times and GSM lines, keep the structure's defaults.
    SimulatorConfig config;
    // Takes a literal IP address only: a host name is not looked up and gives a null address.
    config.listenAddress = QHostAddress(parser.value(listen));
    config.port = quint16(parser.value(port).toUInt());
    config.database.path = parser.value(db);
    config.database.host = parser.value(dbHost);
    config.database.user = parser.value(dbUser);
    config.database.password = parser.value(dbPassword);
    config.udpAddress = parser.value(udpAddress);
    config.udpBasePort = quint16(parser.value(udpPort).toUInt());
    config.exchangeType = parser.value(exchangeType).toInt();
    config.cipherKey = key;

    // Declared before the runner and the notifier, which both refer to it, so that it is destroyed
    // after them.
    CtiSimulator simulator(config);
    if (!simulator.start())
        return 1;

    ScenarioRunner runner(simulator);
    if (parser.isSet(scenario)) {
        // An empty text means the scenario was loaded; anything else is the reason it was not.
        const QString error = runner.load(parser.value(scenario));
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        runner.start();
    }

    // Control lines on standard input, as long as it is open.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QTextStream in(stdin);
    // Capturing by reference works because the stream, the notifier and the simulator all live in
    // main until exec() has returned.
    QObject::connect(&input, &QSocketNotifier::activated, &simulator, [&] {
        const QString line = in.readLine();
        // A null line means the end of input, while a blank line is empty but not null. The
        // notifier must be switched off at the end, since a closed input stays readable and would
        // fire without pause. The simulator itself keeps running.
        if (line.isNull()) {
            input.setEnabled(false);
            return;
        }
        // Repeated spaces leave no empty words: "voicemail 201  500" gives three. A refused line
        // is reported on standard error and does not stop the simulator.
        const QString error = simulator.execute(line.split(u' ', Qt::SkipEmptyParts));
        if (!error.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(error));
    });
    return app.exec();
}
