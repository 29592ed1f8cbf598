#pragma once

#include <QString>

// A name for a telephone number, or empty: the user owning a number that forwards
// a call, the fast-dial entry of a caller nobody else knows.
class NameLookup
{
public:
    virtual ~NameLookup() = default;
    virtual QString nameOfNumber(const QString &number) const = 0;
};
