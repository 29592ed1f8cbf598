#pragma once

#include "consoles/ContactLookup.h"
#include "telephony/NameLookup.h"

#include <QString>

class ContactBases;
class UsersDirectory;

// NameOfNumber: the display name of a telephone number, from the own base, the
// central base, the users' telephones and the fast-dial entries, in that order.
// The connection console asks it for the whole contact of a number.
class NumberNames : public NameLookup, public ContactLookup
{
public:
    NumberNames(ContactBases &bases, const UsersDirectory &users);

    // "[nieznany]" when nothing matches (empty with `usersOnly` and no user). A
    // base not read yet is read first, unless `usersOnly`.
    QString NameOfNumber(const QString &number, bool usersOnly = false) const;
    // The same from what is in memory now: a base not read yet is passed over.
    QString nameFromLoaded(const QString &number) const;
    static QString unknown();
    void setFastDialNames(const NameLookup *names) { m_fastDial = names; }

    // The users-only name, for the number that forwards a call.
    QString nameOfNumber(const QString &number) const override { return NameOfNumber(number, true); }
    // The contact of the own or central base, else the user owning the telephone;
    // from memory only.
    std::optional<S_CONTACT> contactOfNumber(const QString &number) const override;

private:
    QString lookUp(const QString &number, bool usersOnly, bool readBases) const;

    ContactBases &m_bases;
    const UsersDirectory &m_users;
    const NameLookup *m_fastDial = nullptr;
};
