#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class CtiSimulator;
class SimSession;

// The exchange's voice mail as the simulator keeps it: messages in the boxes of
// the users' telephones, sent to a user's clients after login; LIS plays one by
// ringing its telephone from the voice mail number, DEL deletes, and every box
// can be switched on and off (VB).
class SimVoiceMail
{
public:
    // The number the exchange's voice mail rings from.
    static constexpr const char *kServiceNumber = "600";
    static constexpr int kRingMs = 20000;
    static constexpr qsizetype kBoxSize = 20;

    explicit SimVoiceMail(CtiSimulator &server);

    // A new message in `box` from `caller` (control line "voicemail BOX CALLER").
    void add(const QString &box, const QString &caller);
    // The list of the user's boxes, after a login.
    void sendList(SimSession *session);
    // A VM or VB command of a client (fields after the code).
    void command(SimSession *session, const QByteArray &code, const QList<QByteArray> &fields);

private:
    struct Message
    {
        int id = 0;
        QString date; // DDMMYY
        QString time;
        QString box;
        QString caller;
        int attribute = 1;
    };
    static QByteArray addCommand(const Message &message);
    void play(const QString &box, int id);
    void remove(const QString &box, int id);
    void reportState(SimSession *session, const QString &number);

    CtiSimulator &m_server;
    QList<Message> m_messages;
    QHash<QString, bool> m_switchedOff;
    int m_nextId = 1;
};
