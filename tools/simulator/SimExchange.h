#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class CtiSimulator;

// The simulated telephone exchange: telephones with their states and the calls
// between them. Every change reaches the clients as the real server would send
// it: DW/DM, ST and RW over TCP to the telephones' owners, PT/OT/DZ over UDP to
// everybody, and finished calls written to the call tables.
class SimExchange : public QObject
{
    Q_OBJECT
public:
    enum State { OnHook = 0, OffHook = 1, Ringing = 2 };

    explicit SimExchange(CtiSimulator &server);

    State state(const QString &number) const { return State(m_states.value(number, OnHook)); }
    // Telephones not on hook, for a client that has just logged in.
    QHash<QString, int> busy() const { return m_states; }

    void offHook(const QString &number);
    void onHook(const QString &number);
    // An outside caller rings an internal telephone on a trunk line.
    void ringExternal(const QString &line, const QString &from, const QString &to, const QString &referrer = {});
    // One internal telephone rings another.
    void ringInternal(const QString &from, const QString &to, const QString &referrer = {});
    void answer(const QString &number);
    // Ends the call of the telephone (answered or still ringing).
    void hangup(const QString &number);
    // A ringing call that nobody answers.
    void miss(const QString &number);
    // The telephone passes its conversation on to another telephone: the passing
    // telephone's owner gets DW FROM&TO&PARTY, the other one the party's ring with
    // FROM as the referrer. FROM stays off hook; its hanging up completes the passing.
    // False without a conversation on FROM.
    bool transfer(const QString &from, const QString &to);
    // The telephone's other party is put on hold (the party's PT) and taken back (ST).
    bool hold(const QString &number);
    void retrieve(const QString &number);
    // The client's dial command: the telephone goes off hook and the call proceeds;
    // `automatic`: an internal callee answers and the call ends by itself.
    void dial(const QString &own, const QString &number, bool automatic = true);
    void setLinkLost(bool lost);
    void lineState(const QString &line, const QString &state);

private:
    struct Call
    {
        QString caller; // number A (outside number or internal telephone)
        QString callee; // the ringing or talking internal telephone, or the outside number dialled
        QString line;
        bool external = false;
        bool outgoing = false; // placed by an internal telephone
        bool answered = false;
        qint64 startedMs = 0;
        QString referrer; // the telephone that passed the call on
    };
    void setState(const QString &number, State state);
    Call *callOf(const QString &number);
    // The key of the call the telephone takes part in, or empty.
    QString keyOf(const QString &number) const;
    void writeHistory(const Call &call, int seconds);
    void finish(const QString &key, bool answered);
    void after(int ms, std::function<void()> action);

    CtiSimulator &m_server;
    QHash<QString, int> m_states;
    QHash<QString, Call> m_calls; // by the internal telephone that carries the call
};
