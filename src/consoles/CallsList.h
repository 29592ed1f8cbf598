#pragma once

#include "Call.h"

#include <vector>

// An ordered list of calls (the console's active or outgoing calls). Taking a
// call out does not end it: the history or the caller may still hold it.
class CallsList
{
public:
    // The first call on a telephone with the same own number as `phone` with
    // the other party `number`.
    CallPtr find(const Phone &phone, const QString &number) const;
    CallPtr findById(quint64 id) const;
    void append(CallPtr call) { m_calls.push_back(std::move(call)); }
    // False when the call was not in the list.
    bool remove(const Call *call);
    bool contains(const Call *call) const;
    int count() const { return int(m_calls.size()); }
    const CallPtr &item(int index) const { return m_calls[size_t(index)]; }
    const std::vector<CallPtr> &calls() const { return m_calls; }

private:
    std::vector<CallPtr> m_calls;
};
