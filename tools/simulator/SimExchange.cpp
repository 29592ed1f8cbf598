/*
 * Keeps two tables, telephone states and current calls, and turns each change in them into
 * commands for the clients. A call enters the table by ringing or dialling, is marked by answer()
 * and leaves it through finish() or transfer(), which also write its history. State changes go
 * through setState(), so the table and the UDP broadcast stay in step. Dialled calls are driven by
 * timers, which find their call again by telephone number.
 */
#include "SimExchange.h"

#include "CtiSimulator.h"

#include <QDateTime>
#include <QTimer>

namespace {

QByteArray text(const QString &s)
{
    return s.toLatin1();
}

} // namespace

SimExchange::SimExchange(CtiSimulator &server)
    : m_server(server)
{
}

void SimExchange::after(int ms, std::function<void()> action)
{
    // With this object as context, a pending action is dropped when the exchange is destroyed, so
    // the captured pointer is not used afterwards.
    QTimer::singleShot(ms, this, std::move(action));
}

void SimExchange::setState(const QString &number, State state)
{
    // A telephone on hook has no entry: state() falls back to OnHook, and busy() can return the
    // table as it is.
    if (state == OnHook)
        m_states.remove(number);
    else
        m_states.insert(number, state);
    // Indexed by State, so the order must follow the enum: Ringing (2) for telephone 101 sends
    // "!DZ&101&".
    static const char *const codes[] = {"!OT&", "!PT&", "!DZ&"};
    m_server.broadcastUdp(QByteArray(codes[state]) + text(number) + "&\r\n");
}

SimExchange::Call *SimExchange::callOf(const QString &number)
{
    // The call the telephone carries itself comes before one where it is merely the other party.
    // The returned pointer points into the hash, so do not keep it across an insert or removal.
    auto it = m_calls.find(number);
    if (it != m_calls.end())
        return &*it;
    for (auto &call : m_calls)
        if (call.caller == number || call.callee == number)
            return &call;
    return nullptr;
}

void SimExchange::offHook(const QString &number)
{
    if (state(number) != OffHook)
        setState(number, OffHook);
}

void SimExchange::onHook(const QString &number)
{
    // With a call, hangup() ends it and puts the telephones on hook through finish(), so no
    // separate state change is needed.
    if (callOf(number))
        hangup(number);
    else if (state(number) != OnHook)
        setState(number, OnHook);
}

void SimExchange::ringExternal(const QString &line, const QString &from, const QString &to, const QString &referrer)
{
    // A busy telephone gets the call as a waiting one; the exchange keeps the first.
    if (!m_calls.contains(to))
        m_calls.insert(to, Call{from, to, line, true, false, false, 0, {}});
    m_server.sendToOwnerOf(to, "!DM&" + text(line) + '&' + text(from) + '&' + text(to) + '&' + text(referrer) + "\r\n");
    // A telephone in conversation stays OffHook while a second call waits.
    if (state(to) == OnHook)
        setState(to, Ringing);
}

void SimExchange::ringInternal(const QString &from, const QString &to, const QString &referrer)
{
    offHook(from);
    m_calls.insert(to, Call{from, to, QString(), false, true, false, 0, {}});
    const QByteArray command = "!DW&" + text(from) + '&' + text(to) + '&' + text(referrer) + "\r\n";
    m_server.sendToOwnerOf(to, command);
    // When one user owns both telephones, the first send has already reached that user.
    if (m_server.ownerOf(from) != m_server.ownerOf(to))
        m_server.sendToOwnerOf(from, command);
    setState(to, Ringing);
}

void SimExchange::answer(const QString &number)
{
    Call *call = callOf(number);
    // A repeated answer must not restart the clock in startedMs.
    if (!call || call->answered)
        return;
    call->answered = true;
    call->startedMs = QDateTime::currentMSecsSinceEpoch();
    // The internal end does the talking: the callee for a call to 101, but the caller when 101 has
    // dialled an outside number.
    const QString talking = m_server.isInternal(call->callee) ? call->callee : call->caller;
    if (state(talking) != OffHook)
        setState(talking, OffHook);
    m_server.sendToOwnerOf(talking, "!ST&" + text(talking) + "&\r\n");
    // In an internal call the caller's owner is told as well; an outside party has no client here.
    if (!call->external && call->caller != talking && m_server.isInternal(call->caller))
        m_server.sendToOwnerOf(call->caller, "!ST&" + text(call->caller) + "&\r\n");
}

void SimExchange::hangup(const QString &number)
{
    for (auto it = m_calls.begin(); it != m_calls.end(); ++it) {
        if (it.key() == number || it->caller == number || it->callee == number) {
            // finish() removes the entry and so invalidates the iterator, hence the return
            // straight after it.
            finish(it.key(), it->answered);
            return;
        }
    }
    // Reached without a call, for instance by a telephone that was lifted and never dialled, or
    // one that has passed its call on.
    if (state(number) != OnHook)
        setState(number, OnHook);
}

void SimExchange::miss(const QString &number)
{
    for (auto it = m_calls.begin(); it != m_calls.end(); ++it) {
        // Answered calls are left alone, and so is a call in which the number is merely the caller
        // of another telephone.
        if ((it.key() == number || it->callee == number) && !it->answered) {
            finish(it.key(), false);
            return;
        }
    }
}

void SimExchange::finish(const QString &key, bool answered)
{
    const Call call = m_calls.take(key);
    // Started seconds count in full: 61200 ms gives (61200 + 999) / 1000 = 62. An unanswered call
    // is recorded with 0.
    const int seconds = answered ? int((QDateTime::currentMSecsSinceEpoch() - call.startedMs + 999) / 1000) : 0;
    QList<QString> internal;
    // Outside numbers have neither state nor owner here, and a number that is both caller and
    // callee is handled once.
    for (const QString &n : {call.caller, call.callee})
        if (m_server.isInternal(n) && !internal.contains(n))
            internal.append(n);
    if (answered) {
        const QByteArray end = "!RW&" + text(call.caller) + " - " + text(call.callee) + "\r\n";
        for (const QString &n : internal)
            m_server.sendToOwnerOf(n, end);
    }
    for (const QString &n : internal)
        if (state(n) != OnHook)
            setState(n, OnHook);

    writeHistory(call, seconds);
}

void SimExchange::writeHistory(const Call &call, int seconds)
{
    // As the real server: the callee's incoming record, the caller's outgoing one.
    if (call.outgoing) {
        m_server.writeHistory(false, call.callee, call.line, call.caller, seconds);
        // An internal call leaves two records, one for each side; a call to an outside number
        // leaves just the caller's.
        if (m_server.isInternal(call.callee))
            m_server.writeHistory(true, call.caller, call.line, call.callee, seconds);
    } else {
        m_server.writeHistory(true, call.caller, call.line, call.callee, seconds);
    }
}

QString SimExchange::keyOf(const QString &number) const
{
    if (m_calls.contains(number))
        return number;
    for (auto it = m_calls.begin(); it != m_calls.end(); ++it)
        if (it->caller == number || it->callee == number)
            return it.key();
    return {};
}

bool SimExchange::transfer(const QString &from, const QString &to)
{
    const QString key = keyOf(from);
    if (key.isEmpty() || !m_calls.value(key).answered || from == to)
        return false;
    const Call leg = m_calls.take(key);
    // The first conversation is closed in the history with its own length. The new leg starts
    // unanswered, and answer() sets its clock afresh.
    writeHistory(leg, int((QDateTime::currentMSecsSinceEpoch() - leg.startedMs + 999) / 1000));
    // The party is whoever was talking to FROM, whichever side placed the call.
    const QString party = leg.caller == from ? leg.callee : leg.caller;
    m_server.sendToOwnerOf(from, "!DW&" + text(from) + '&' + text(to) + '&' + text(party) + "\r\n");
    // Not marked outgoing, so finish() later records it as an incoming call of the new telephone,
    // even if FROM had dialled the party.
    Call next{party, to, leg.line, leg.external, false, false, 0, from};
    m_calls.insert(to, next);
    const QByteArray ring =
        leg.external ? "!DM&" + text(leg.line) + '&' + text(party) + '&' + text(to) + '&' + text(from) + "\r\n"
                     : "!DW&" + text(party) + '&' + text(to) + '&' + text(from) + "\r\n";
    m_server.sendToOwnerOf(to, ring);
    setState(to, Ringing);
    return true;
}

bool SimExchange::hold(const QString &number)
{
    const QString key = keyOf(number);
    if (key.isEmpty() || !m_calls.value(key).answered)
        return false;
    // The call itself is not changed: it stays answered, and the time on hold counts towards its
    // length.
    const Call &call = m_calls[key];
    const QString party = call.caller == number ? call.callee : call.caller;
    // The exchange reports the held party as lifted; the telephones' states stay as they are.
    m_server.broadcastUdp("!PT&" + text(party) + "&\r\n");
    return true;
}

void SimExchange::retrieve(const QString &number)
{
    m_server.sendToOwnerOf(number, "!ST&" + text(number) + "&\r\n");
}

void SimExchange::dial(const QString &own, const QString &number, bool automatic)
{
    // The telephone is lifted at once, while the call appears only after dialDelayMs.
    offHook(own);
    const int delay = m_server.config().dialDelayMs;
    if (m_server.isInternal(number)) {
        after(delay, [this, own, number, automatic] {
            ringInternal(own, number);
            if (!automatic)
                return;
            after(m_server.config().ringMs, [this, number] { answer(number); });
            // Both timers start when ringing starts, so the talk time has to be added to the ring
            // time: with 2000 and 5000 ms, the answer comes at 2000 and the hangup at 7000.
            after(m_server.config().ringMs + m_server.config().talkMs, [this, number] { hangup(number); });
        });
        return;
    }
    // An outside number: the exchange connects it and the conversation starts.
    after(delay, [this, own, number, automatic] {
        // Keyed by the dialling telephone, because the outside callee has no telephone here;
        // answer() and hangup() are therefore called with the own number.
        Call call{own, number, QStringLiteral("1"), true, true, false, 0, {}};
        m_calls.insert(own, call);
        if (!automatic)
            return;
        after(m_server.config().ringMs, [this, own] { answer(own); });
        after(m_server.config().ringMs + m_server.config().talkMs, [this, own] { hangup(own); });
    });
}

void SimExchange::setLinkLost(bool lost)
{
    m_server.broadcastUdp(lost ? "!SR&1\r\n" : "!SR&0\r\n");
}

void SimExchange::lineState(const QString &line, const QString &state)
{
    m_server.broadcastUdp("!CO&" + text(line) + '&' + text(state) + "\r\n");
}
