/*
 * Turns the exchange's raw events into the state of one own telephone and into notifications about
 * each step. An event enters through one of the public methods, is matched against this
 * telephone's number, its peer, its referrer or the held party, and then moves the state through
 * small helpers that also notify. The same event can mean different things in different states, so
 * the current state is looked at before the transition is chosen. Notifications are sent
 * synchronously from inside the transition, so the order of assignments decides what an observer
 * reads from the telephone at that moment.
 */
#include "Phone.h"

Phone::Phone(const QString &number, PhoneObserver *observer)
    : m_observer(observer)
    , m_number(number)
{
}

void Phone::notify(Notification what, const QString &number)
{
    if (m_observer)
        m_observer->phoneNotified(*this, what, number);
}

void Phone::hookEvent(const QString &n, int code)
{
    if (code != OnHookCode && code != OffHookCode)
        return; // ringing changes nothing
    // The held party hanging up, seen from every state but a conversation.
    if (m_state != PhoneState::Talking && n != m_peer && !m_heldNumber.isEmpty() && n == m_heldNumber &&
        code == OnHookCode) {
        // The notification carries no number, so the held number is cleared only afterwards and an
        // observer can still read it. The event then goes on to the switch below.
        notify(Notification::HeldPartyGone);
        m_heldNumber.clear();
    }
    switch (m_state) {
    case PhoneState::Idle:
        if (n == m_number && code == OffHookCode) {
            m_state = PhoneState::OffHook;
            m_peer.clear();
            notify(Notification::OffHook);
        }
        break;
    case PhoneState::OffHook:
    // After the other party has left, only this telephone's own hang-up leads back to idle, just
    // as after a plain lift.
    case PhoneState::PeerGone:
        if (n == m_number && code == OnHookCode)
            goIdle();
        break;
    case PhoneState::RingingIn: hookWhileRingingIn(n, code); break;
    case PhoneState::CallingOut:
        if (n == m_number && code == OnHookCode)
            goIdle();
        else if (!m_peer.isEmpty() && n == m_peer && code == OffHookCode)
            talk();
        break;
    case PhoneState::Talking: hookWhileTalking(n, code); break;
    case PhoneState::Passing: hookWhilePassing(n, code); break;
    }
}

void Phone::hookWhileRingingIn(const QString &n, int code)
{
    // Lifting answers the call, but a call that came through a referrer goes to Passing first and
    // becomes a conversation once that referrer hangs up.
    if (n != m_number)
        return;
    if (code == OnHookCode)
        goIdle();
    else if (m_referrer.isEmpty())
        talk();
    else
        pass(m_peer, m_referrer);
}

void Phone::hookWhileTalking(const QString &n, int code)
{
    if (n == m_number && code == OnHookCode) {
        goIdle();
    } else if (m_heldNumber.isEmpty() && !m_peer.isEmpty() && n == m_peer && code == OnHookCode) {
        // The peer's hang-up ends the conversation only while no held number is stored.
        peerGone();
    } else if (!m_peer.isEmpty() && n == m_peer && code == OffHookCode) {
        // The exchange reports the other party lifted while on hold.
        m_state = PhoneState::OffHook;
        // The party moves from peer to held number before the observer is told; connected() makes
        // it the peer again.
        m_heldNumber = n;
        m_peer.clear();
        notify(Notification::Held);
    }
}

void Phone::hookWhilePassing(const QString &n, int code)
{
    if (code != OnHookCode)
        return;
    if (n == m_referrer)
        talk(); // the passing extension left: the conversation is ours
    else if (n == m_number)
        goIdle();
    else if (m_heldNumber.isEmpty() && !m_peer.isEmpty() && n == m_peer)
        peerGone();
}

void Phone::peerGone()
{
    // The peer is kept and this telephone is still off hook. Its own hang-up later reports Idle
    // without a second ConversationEnded, because goIdle has no case for PeerGone.
    m_state = PhoneState::PeerGone;
    notify(Notification::ConversationEnded, m_peer);
}

void Phone::internalCall(const QString &a, const QString &b, const QString &referrer)
{
    switch (m_state) {
    case PhoneState::Idle:
        if (b == m_number)
            ringIn(a, referrer);
        break;
    case PhoneState::OffHook:
        if (a == m_number) {
            m_state = PhoneState::CallingOut;
            m_peer = b;
            notify(Notification::OutgoingRinging);
        }
        break;
    case PhoneState::Talking:
        if (a != m_number)
            break;
        if (!referrer.isEmpty()) {
            pass(b, referrer);
        } else {
            m_heldNumber.clear();
            m_peer = b;
            notify(Notification::OutgoingAnswered);
        }
        break;
    default: break;
    }
}

void Phone::externalCall(const QString &line, const QString &a, const QString &b, const QString &referrer)
{
    if (b != m_number)
        return;
    // A busy telephone records the caller as waiting, except while a call is being passed or when
    // the caller is already the peer. A later caller replaces an earlier one.
    if (m_state == PhoneState::Idle) {
        ringIn(a, referrer);
    } else if (m_state != PhoneState::Passing && a != m_peer) {
        m_waitingNumber = a;
        m_waitingLine = line;
        notify(Notification::WaitingCall, a);
    }
}

void Phone::connected(const QString &n)
{
    if (n != m_number)
        return;
    if (m_state == PhoneState::OffHook) {
        // The held party comes back.
        m_state = PhoneState::Talking;
        m_peer = m_heldNumber;
        clearWaitingIfPeer();
        notify(Notification::Retrieved, m_heldNumber);
    } else if (m_state == PhoneState::CallingOut) {
        talk();
    }
}

void Phone::trunkLineState(const QString &line, const QString &state)
{
    if ((m_state == PhoneState::Talking || m_state == PhoneState::Passing) && m_waitingLine == line &&
        state == QLatin1String("3"))
        clearWaiting();
}

void Phone::ringIn(const QString &a, const QString &referrer)
{
    m_state = PhoneState::RingingIn;
    m_peer = a;
    m_referrer = referrer;
    notify(Notification::IncomingRinging);
}

void Phone::talk()
{
    // The old state decides which notifications follow: from RingingIn or CallingOut the end of
    // ringing is reported before the answer, from Passing only the completion.
    const PhoneState old = m_state;
    m_state = PhoneState::Talking;
    clearWaitingIfPeer();
    if (old == PhoneState::RingingIn) {
        notify(Notification::IncomingRingingEnded, m_peer);
        notify(Notification::IncomingAnswered);
    } else if (old == PhoneState::CallingOut) {
        notify(Notification::OutgoingRingingEnded, m_peer);
        notify(Notification::OutgoingAnswered);
    } else if (old == PhoneState::Passing) {
        notify(Notification::PassingCompleted);
    }
}

void Phone::pass(const QString &peer, const QString &referrer)
{
    const PhoneState old = m_state;
    m_state = PhoneState::Passing;
    m_peer = peer;
    m_referrer = referrer;
    if (old == PhoneState::RingingIn)
        notify(Notification::PassedWhileRinging);
    else if (old == PhoneState::Talking)
        notify(Notification::PassedWhileTalking);
}

void Phone::goIdle()
{
    // State and peer are saved first because both are reset before the observer hears anything.
    // With 205 ringing in, the hang-up gives Idle, then IncomingRingingEnded and IncomingMissed,
    // both with 205; a waiting call is cleared ahead of these. The held number stays, so hookEvent
    // can still report that party's hang-up.
    const PhoneState old = m_state;
    const QString oldPeer = m_peer;
    m_state = PhoneState::Idle;
    m_peer.clear();
    clearWaiting();
    notify(Notification::Idle);
    switch (old) {
    case PhoneState::RingingIn:
        notify(Notification::IncomingRingingEnded, oldPeer);
        notify(Notification::IncomingMissed, oldPeer);
        break;
    case PhoneState::CallingOut:
        notify(Notification::OutgoingRingingEnded, oldPeer);
        notify(Notification::OutgoingNotAnswered, oldPeer);
        break;
    case PhoneState::Talking:
    case PhoneState::Passing: notify(Notification::ConversationEnded, oldPeer); break;
    default: break;
    }
}

void Phone::clearWaiting()
{
    if (m_waitingNumber.isEmpty())
        return;
    // The copy lets the notification name the caller after the field is already empty.
    const QString old = m_waitingNumber;
    m_waitingNumber.clear();
    notify(Notification::WaitingCleared, old);
}

void Phone::clearWaitingIfPeer()
{
    if (m_waitingNumber == m_peer)
        clearWaiting();
}
