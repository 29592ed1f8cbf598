#pragma once

#include <QString>

class Phone;

// What a telephone's state machine tells about its transitions. The connection
// console's controller observes every own telephone; a phone without an
// observer keeps its state and tells nobody.
class PhoneObserver
{
public:
    enum class Notification {
        OffHook,
        Idle,
        IncomingAnswered,
        OutgoingAnswered,
        ConversationEnded,
        IncomingMissed,
        OutgoingNotAnswered,
        IncomingRinging,
        OutgoingRinging,
        IncomingRingingEnded,
        OutgoingRingingEnded,
        WaitingCall,
        WaitingCleared,
        PassedWhileRinging,
        PassedWhileTalking,
        PassingCompleted,
        Held,
        Retrieved,
        HeldPartyGone
    };

    virtual ~PhoneObserver() = default;
    // `number` is the party the notification names, where it names one.
    virtual void phoneNotified(Phone &phone, Notification what, const QString &number) = 0;
};
