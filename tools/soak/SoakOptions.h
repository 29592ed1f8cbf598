#pragma once

#include <QString>
#include <QStringList>

// The soak's command line.
struct SoakOptions
{
    int cycles = 90;
    int tickMs = 20000;
    QString client;   // the ostrel program
    QString database; // empty: a demo database is made in the run's folder
    QString login = QStringLiteral("jan");
    QString password = QStringLiteral("demo");
    QString userId = QStringLiteral("1");
    quint16 port = 0; // 0: any free port
    int stopTimeoutMs = 10000;
    bool clientLog = false;
    bool keep = false;
    bool trace = false;
    bool helpWanted = false; // --help: the text is in parse()'s `error`

    // Reconnection is due on the client's next tick after it noticed the end;
    // half a tick and a second cover a tick that was restarted just before the
    // end and a loaded machine.
    int reconnectLimitMs() const { return tickMs + tickMs / 2 + 1000; }
    // Beyond this a cycle is given up: long enough to measure a client that only
    // notices a dead link by its login wait (three ticks) and one more tick.
    int giveUpMs() const { return 10 * tickMs + 5000; }
    // The first 10% of the cycles, at least three.
    int warmUpCycles() const { return qMax(3, (cycles + 9) / 10); }

    // Parses the arguments; on a mistake returns false with the reason in `error`.
    bool parse(const QStringList &arguments, QString &error);
};
