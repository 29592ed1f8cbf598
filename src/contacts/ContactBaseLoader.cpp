#include "ContactBaseLoader.h"

#include "ContactBase.h"

#include "db/ServiceContactsDB.h"

namespace ContactBaseLoader {

int load(ContactBase &base, const DatabaseAddress &database)
{
    std::map<int, QString> groups;
    // Rows go straight into the compact store: the whole base never exists as
    // separate strings.
    ContactStore contacts;
    ServiceContactsDB reader(database);
    const int status =
        reader.ReadBase(base.owner(), groups, [&contacts](S_CONTACT &&contact) { contacts.append(contact); });
    if (status != 0)
        return status;
    base.replaceContents(std::move(contacts), std::move(groups));
    base.setLoaded(true);
    return 0;
}

} // namespace ContactBaseLoader
