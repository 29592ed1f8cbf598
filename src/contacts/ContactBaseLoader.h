#pragma once

#include "db/DatabaseAddress.h"

#include <QString>

class ContactBase;

// Reads a base from the installation database: its groups, then its contacts,
// both for the base's owner. The base is marked loaded only when both succeed.
namespace ContactBaseLoader {

int load(ContactBase &base, const DatabaseAddress &database);

} // namespace ContactBaseLoader
