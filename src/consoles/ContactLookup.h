#pragma once

#include "db/S_CONTACT.h"

#include <QString>

#include <optional>

// Who a console call's number belongs to, from what is in memory (no database
// round trip while a call rings): a contact of the own base before one of the
// central base, else a user owning the telephone (name and last name only, no id).
class ContactLookup
{
public:
    virtual ~ContactLookup() = default;
    virtual std::optional<S_CONTACT> contactOfNumber(const QString &number) const = 0;
};
