#pragma once

#include <QString>

struct CallInfo;

// Who is calling: fills the call information of a number. `newCall` is the call
// events' new-call flag, cleared by the identifier when it has used it; `direction`
// is 0 for an incoming call, 1 for an outgoing one.
class CallIdentification
{
public:
    virtual ~CallIdentification() = default;
    virtual void identifyCall(CallInfo &info, const QString &number, const QString &own, const QString &referrer,
                              bool &newCall, int direction) = 0;
};
