// ostrel-newssrv: serves news lines on 127.0.0.1 for the news library (the demo).
//   ostrel-newssrv [--port N] [--file F | --line TEXT ...]
#include "NewsServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

const QStringList kDemoLines = {
    QStringLiteral("1&2026.12.01&Ostrel 1.0 — nowa wersja klienta CTI"),
    QStringLiteral("2&2026.12.08&Konsola operatora: 16 grup po 64 telefony"),
    QStringLiteral("3&2026.12.15&Nagrywanie rozmów i poczta głosowa w jednym oknie"),
};
constexpr quint16 kDefaultPort = 7000;

QByteArray answerOf(const QCommandLineParser &options, bool &ok)
{
    // Turns false only when the file cannot be opened. --file wins over --line, and its bytes go
    // out unchanged, with no newline added.
    ok = true;
    if (options.isSet(QStringLiteral("file"))) {
        QFile file(options.value(QStringLiteral("file")));
        ok = file.open(QIODevice::ReadOnly);
        return ok ? file.readAll() : QByteArray();
    }
    const QStringList lines =
        options.isSet(QStringLiteral("line")) ? options.values(QStringLiteral("line")) : kDemoLines;
    // join() puts newlines only between lines, so the last one is added here: a and b become
    // "a\nb\n".
    return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Serves news lines (index&yyyy.mm.dd&text) on 127.0.0.1."));
    options.addHelpOption();
    options.addOption({QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free one)."),
                       QStringLiteral("N"), QString::number(kDefaultPort)});
    options.addOption({QStringLiteral("file"), QStringLiteral("Send this file as it is."), QStringLiteral("F")});
    options.addOption({QStringLiteral("line"), QStringLiteral("Send this line (repeatable)."), QStringLiteral("TEXT")});
    options.process(app);

    bool portOk = false;
    // toUInt() gives 0 for text that is not a number, and 0 is also the valid request for any free
    // port; portOk tells the two apart.
    const uint port = options.value(QStringLiteral("port")).toUInt(&portOk);
    bool answerOk = false;
    const QByteArray answer = answerOf(options, answerOk);
    // The range is checked while the value is still a uint: cast to quint16, 65536 would become 0
    // and quietly pick a free port.
    if (!portOk || port > 65535 || !answerOk) {
        std::fprintf(stderr, "ostrel-newssrv: bad port or unreadable file\n");
        return 2;
    }
    NewsServer server(answer);
    if (!server.listen(QHostAddress::LocalHost, quint16(port))) {
        std::fprintf(stderr, "ostrel-newssrv: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    // With --port 0 the system picks the port, so the number comes from the server, not from the
    // option.
    std::printf("listening on 127.0.0.1:%u\n", unsigned(server.port()));
    // When stdout is a pipe the line would otherwise stay in the buffer while exec() runs.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
