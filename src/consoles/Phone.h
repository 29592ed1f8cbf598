#pragma once

#include "PhoneObserver.h"

#include <QString>

#include <cstdint>
#include <memory>

// A telephone's state as the console follows it.
enum class PhoneState : std::uint8_t { Idle, OffHook, PeerGone, RingingIn, CallingOut, Talking, Passing };

// One own telephone of the user, followed through the exchange's events. Every
// event is offered to every own telephone; each decides for itself whether the
// event concerns it (numbers are compared as exact text) and tells its observer
// about the transitions the console turns into calls. Made shared: the calls
// on a telephone hold it.
class Phone : public std::enable_shared_from_this<Phone>
{
public:
    // The hook events of the UDP road: on hook (OT), off hook (PT), ringing (DZ).
    enum HookCode { OnHookCode = 0, OffHookCode = 1, RingingCode = 2 };
    using Notification = PhoneObserver::Notification;

    Phone(const QString &number, PhoneObserver *observer);

    const QString &number() const { return m_number; }
    PhoneState state() const { return m_state; }
    // The other party of the current call.
    const QString &peer() const { return m_peer; }
    // An outside call waiting while this telephone is busy, and its trunk line.
    const QString &waitingNumber() const { return m_waitingNumber; }
    const QString &waitingLine() const { return m_waitingLine; }
    // The party put on hold.
    const QString &heldNumber() const { return m_heldNumber; }
    // The extension through which the current call is being passed.
    const QString &referrer() const { return m_referrer; }

    // PT, OT, DZ of any telephone.
    void hookEvent(const QString &number, int code);
    // DW: a rings b, passed on by the referrer when it is not empty.
    void internalCall(const QString &a, const QString &b, const QString &referrer);
    // DM: an outside caller a rings b on a trunk line.
    void externalCall(const QString &line, const QString &a, const QString &b, const QString &referrer);
    // ST: the exchange connected a conversation of this number.
    void connected(const QString &number);
    // CO: a trunk line's state.
    void trunkLineState(const QString &line, const QString &state);

private:
    void notify(Notification what, const QString &number = QString());
    void hookWhileRingingIn(const QString &n, int code);
    void hookWhileTalking(const QString &n, int code);
    void hookWhilePassing(const QString &n, int code);
    void peerGone();
    void ringIn(const QString &a, const QString &referrer);
    void talk();
    void pass(const QString &peer, const QString &referrer);
    void goIdle();
    void clearWaiting();
    void clearWaitingIfPeer();

    PhoneObserver *m_observer;
    PhoneState m_state = PhoneState::Idle;
    QString m_number;
    QString m_peer;
    QString m_waitingNumber;
    QString m_waitingLine;
    QString m_heldNumber;
    QString m_referrer;
};
