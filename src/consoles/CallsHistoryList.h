#pragma once

#include "Call.h"

#include <vector>

// The console's history: the calls since the program started, in the order they
// ended. The history owns its calls together with any list that still shows them.
class CallsHistoryList
{
public:
    // Which calls a view shows: an answered or missed call of a direction needs
    // both its boxes ticked; a call of any other status is never shown.
    struct Filter
    {
        bool answered = true;
        bool missed = true;
        bool incoming = true;
        bool outgoing = true;
        bool passes(const Call &call) const;
    };
    struct Counts
    {
        int answeredIn = 0;
        int missedIn = 0;
        int answeredOut = 0;
        int missedOut = 0;
    };

    void append(CallPtr call) { m_calls.push_back(std::move(call)); }
    // Appends to `out`, in history order, every call the filter passes.
    void filter(std::vector<CallPtr> &out, const Filter &filter) const;
    Counts count() const;
    CallPtr find(quint64 id) const;
    // Takes the call out; null when it was not there.
    CallPtr take(quint64 id);
    int size() const { return int(m_calls.size()); }
    const std::vector<CallPtr> &calls() const { return m_calls; }

private:
    std::vector<CallPtr> m_calls;
};
