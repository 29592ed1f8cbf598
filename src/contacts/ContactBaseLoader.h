#pragma once

#include "db/DatabaseAddress.h"

#include <QString>

class ContactBase;

// Reads a base from the installation database: its groups, then its contacts,
// both for the base's owner. The base is marked loaded only when both succeed.
// A base being built off the event loop's thread may be read here too and its
// contents taken over afterwards (ContactBase::takeContents).
namespace ContactBaseLoader {

int load(ContactBase &base, const DatabaseAddress &database);

} // namespace ContactBaseLoader
