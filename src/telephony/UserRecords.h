#pragma once

#include "db/S_USER.h"

#include <QString>

// The installation's users as the presence events change them: the record of a
// user the server names, or none for a user the installation does not know.
class UserRecords
{
public:
    virtual ~UserRecords() = default;
    virtual S_USER *userForEvent(const QString &userId) = 0;
};
