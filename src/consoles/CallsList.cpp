/*
 * Searches the vector from the front by number, id or address; an absent call gives null or false.
 */
#include "CallsList.h"

#include "Phone.h"

#include <algorithm>

CallPtr CallsList::find(const Phone &phone, const QString &number) const
{
    for (const CallPtr &call : m_calls)
        if (call->phone() && call->phone()->number() == phone.number() && call->number() == number)
            return call;
    return nullptr;
}

CallPtr CallsList::findById(quint64 id) const
{
    for (const CallPtr &call : m_calls)
        if (call->id() == id)
            return call;
    return nullptr;
}

bool CallsList::remove(const Call *call)
{
    // Compares addresses, so another Call object with the same id does not match.
    const auto at = std::find_if(m_calls.begin(), m_calls.end(), [call](const CallPtr &c) { return c.get() == call; });
    if (at == m_calls.end())
        return false;
    m_calls.erase(at);
    return true;
}

bool CallsList::contains(const Call *call) const
{
    return std::any_of(m_calls.begin(), m_calls.end(), [call](const CallPtr &c) { return c.get() == call; });
}
