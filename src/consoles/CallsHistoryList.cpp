/*
 * Keeps the ended calls in one vector and answers each question by walking it from the front, so
 * results come in history order and the first match wins. Calls are handed out as shared pointers,
 * not copies.
 */
#include "CallsHistoryList.h"

#include <algorithm>

bool CallsHistoryList::Filter::passes(const Call &call) const
{
    // Picks the one box that matters for this call's direction. An incoming missed call with
    // "missed" ticked but "incoming" cleared gives true && false and stays hidden.
    const bool direction = call.direction() == CallDirection::Incoming ? incoming : outgoing;
    switch (call.status()) {
    case CallStatus::Answered: return answered && direction;
    case CallStatus::Missed: return missed && direction;
    default: return false;
    }
}

void CallsHistoryList::filter(std::vector<CallPtr> &out, const Filter &filter) const
{
    for (const CallPtr &call : m_calls)
        if (filter.passes(*call))
            out.push_back(call);
}

CallsHistoryList::Counts CallsHistoryList::count() const
{
    Counts counts;
    for (const CallPtr &call : m_calls) {
        const bool in = call->direction() == CallDirection::Incoming;
        if (call->status() == CallStatus::Answered)
            ++(in ? counts.answeredIn : counts.answeredOut);
        else if (call->status() == CallStatus::Missed)
            ++(in ? counts.missedIn : counts.missedOut);
    }
    return counts;
}

CallPtr CallsHistoryList::find(quint64 id) const
{
    for (const CallPtr &call : m_calls)
        if (call->id() == id)
            return call;
    return nullptr;
}

CallPtr CallsHistoryList::take(quint64 id)
{
    const auto at = std::find_if(m_calls.begin(), m_calls.end(), [id](const CallPtr &c) { return c->id() == id; });
    if (at == m_calls.end())
        return nullptr;
    // Moved out before the erase, so the call outlives its place in the vector.
    CallPtr call = std::move(*at);
    m_calls.erase(at);
    return call;
}
