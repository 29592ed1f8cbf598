/*
 * Holds one call's data; after construction only setStatus moves its times and number.
 */
#include "Call.h"

#include "Phone.h"

// Both times begin at the same moment, so a new call has no length yet.
Call::Call(quint64 id, std::shared_ptr<const Phone> phone, const QString &number, CallDirection direction,
           const QDateTime &when)
    : m_id(id)
    , m_phone(std::move(phone))
    , m_direction(direction)
    , m_number(number)
    , m_start(when)
    , m_end(when)
{
}

QString Call::ownNumber() const
{
    return m_phone ? m_phone->number() : QString();
}

bool Call::setStatus(CallStatus status, const QDateTime &now)
{
    // A repeated status changes nothing: a second Talking does not restart the conversation's
    // start time.
    if (status == m_status)
        return false;
    m_status = status;
    switch (status) {
    case CallStatus::Talking: m_start = now; break;
    case CallStatus::Answered: m_end = now.addSecs(1); break;
    case CallStatus::Missed:
        m_start = now;
        m_end = now;
        break;
    case CallStatus::BeingPassed:
        // Without a telephone the old number stays.
        if (m_phone && m_phone->peer() != m_number) {
            m_number = m_phone->peer();
            return true;
        }
        break;
    case CallStatus::Ringing:
    case CallStatus::OnHold: break;
    }
    return false;
}
