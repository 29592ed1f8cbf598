#include "ContactBaseLoader.h"

#include "ContactBase.h"

#include "db/InterfaceDB.h"

namespace ContactBaseLoader {

int load(ContactBase &base, const QString &host, const QString &path, const QString &user, const QString &password)
{
    InterfaceDB db;
    db.SetConnectionParams(host, path, user, password);
    std::map<int, QString> groups;
    int status = db.WyswietlBazeDB(QStringLiteral("ContactGroups"), QStringLiteral("idGroup, sGroupName"),
                                   QStringLiteral("nUserId"), base.owner(), groups);
    if (status != 0)
        return status;
    std::vector<S_CONTACT> contacts;
    status = db.WyswietlBazeDB(QStringLiteral("ContactPriv"), kColumns, contacts, QStringLiteral("CTIusers_nUserID"),
                               base.owner());
    if (status != 0)
        return status;
    base.reset(std::move(contacts), std::move(groups));
    base.setLoaded(true);
    return 0;
}

} // namespace ContactBaseLoader
