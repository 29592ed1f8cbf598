#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class CtiSimulator;
class SimSession;

// The exchange's GSM gateway as the CTI server runs it: the list of GSM lines
// after login (and their loss and return), SMS sent by the clients (stored in
// table Sms, queued, then sent and delivered, or failed), SMS arriving from
// outside, and SMS a user forwards to another.
class SimGsm : public QObject
{
    Q_OBJECT
public:
    // The number whose SMS always fail, to show the client's error path.
    static constexpr const char *kFailingNumber = "000";
    static constexpr qsizetype kLineMax = 15;
    // The Sms table's column sizes: longer values would make the insert fail.
    static constexpr qsizetype kNumberColumn = 32;
    static constexpr qsizetype kBodyColumn = 1000;

    enum Direction { Incoming = 0, Outgoing = 1 };
    // nState: 0 a new incoming SMS, then the outgoing ones' road.
    enum State { New = 0, Sent = 1, Failed = 2, Delivered = 3, Queued = 4 };

    explicit SimGsm(CtiSimulator &server);

    // The lines and FIN after a login (DIS while the lines are down).
    void sendLines(SimSession *session);
    // Control lines gsm-on and gsm-off: every logged-in client hears of it.
    void setLinesUp(bool up);
    // Control line sms-in: an SMS from outside for the user; returns an error text.
    QString receive(const QString &line, const QString &number, const QString &userId, const QString &text);
    // A client's SMS command, the whole frame as it came.
    void command(SimSession *session, const QByteArray &raw);

private:
    struct Sms
    {
        QString id;
        int direction = Incoming;
        QDateTime at;
        QString number;
        QString line;
        QString body;
        int state = New;
        QString userId;
    };

    QStringList usableLines() const;
    QList<QByteArray> linesFrames() const;
    void send(SimSession *session, const QList<QByteArray> &fields);
    void forward(SimSession *session, const QList<QByteArray> &fields);
    void advance(const Sms &sms, int state, int delayMs);
    bool store(Sms &sms);
    bool setState(const QString &id, int state);
    static QByteArray addCommand(const Sms &sms);

    CtiSimulator &m_server;
    bool m_up = true;
};
