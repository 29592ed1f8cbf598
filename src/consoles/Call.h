#pragma once

#include "db/S_CONTACT.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>

class Phone;

enum class CallStatus : std::uint8_t { Ringing = 1, Talking, Answered, Missed, OnHold, BeingPassed };
enum class CallDirection : std::uint8_t { Incoming = 16, Outgoing = 48 };

// One call on an own telephone as the connection console shows it: on a row
// while it rings or goes on, in the history once it has ended. Shared by the
// lists that hold it, so a call taken out of one list stays whole for the others.
class Call
{
public:
    // `id` names the call for the windows, which keep no pointers to calls.
    Call(quint64 id, std::shared_ptr<const Phone> phone, const QString &number, CallDirection direction,
         const QDateTime &when);

    quint64 id() const { return m_id; }
    // The own telephone; none for a missed call brought in at login without one.
    const Phone *phone() const { return m_phone.get(); }
    // The own number of the telephone, empty without one.
    QString ownNumber() const;
    CallStatus status() const { return m_status; }
    CallDirection direction() const { return m_direction; }
    const QString &number() const { return m_number; }
    const QString &note() const { return m_note; }
    const S_CONTACT &contact() const { return m_contact; }
    const QDateTime &start() const { return m_start; }
    const QDateTime &end() const { return m_end; }

    // Stores a new status with its times: a conversation starts now, an answered
    // call ends one second from now, a missed one starts and ends now, a call
    // being passed takes the telephone's current party. True when the number
    // changed, so the contact is to be looked up again.
    bool setStatus(CallStatus status, const QDateTime &now);
    // The matching contact (empty when none) and the note kept with it.
    void setContact(const S_CONTACT &contact) { m_contact = contact; }
    void setNote(const QString &note) { m_note = note; }

    // Its removal from the rows is under way (a second request is not taken).
    bool removalScheduled() const { return m_removalScheduled; }
    void setRemovalScheduled() { m_removalScheduled = true; }

private:
    quint64 m_id;
    std::shared_ptr<const Phone> m_phone;
    CallStatus m_status = CallStatus::Ringing;
    CallDirection m_direction;
    QString m_number;
    QString m_note;
    QDateTime m_start;
    QDateTime m_end;
    S_CONTACT m_contact;
    bool m_removalScheduled = false;
};

using CallPtr = std::shared_ptr<Call>;
