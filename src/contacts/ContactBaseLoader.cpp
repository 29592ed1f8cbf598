#include "ContactBaseLoader.h"

#include "ContactBase.h"

#include "db/ServiceContactsDB.h"

namespace ContactBaseLoader {

int load(ContactBase &base, const DatabaseAddress &database)
{
    std::map<int, QString> groups;
    std::vector<S_CONTACT> contacts;
    ServiceContactsDB reader(database);
    if (const int status = reader.ReadBase(base.owner(), groups, contacts))
        return status;
    base.reset(std::move(contacts), std::move(groups));
    base.setLoaded(true);
    return 0;
}

} // namespace ContactBaseLoader
