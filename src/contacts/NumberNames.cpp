/*
 * Finds who a telephone number belongs to by asking several sources in a fixed order and taking
 * the first match. Both name methods share lookUp() and differ in whether it may load a contact
 * base that is not in memory yet. contactOfNumber() has its own path and leaves the fast-dial
 * names out.
 */
#include "NumberNames.h"

#include "ContactBases.h"

#include "consoles/UsersDirectory.h"

#include <QCoreApplication>

NumberNames::NumberNames(ContactBases &bases, const UsersDirectory &users)
    : m_bases(bases)
    , m_users(users)
{
}

QString NumberNames::unknown()
{
    return QCoreApplication::translate("TOkno", "[nieznany]");
}

QString NumberNames::NameOfNumber(const QString &number, bool usersOnly) const
{
    return lookUp(number, usersOnly, true);
}

QString NumberNames::nameFromLoaded(const QString &number) const
{
    return lookUp(number, false, false);
}

QString NumberNames::lookUp(const QString &number, bool usersOnly, bool readBases) const
{
    // The length test comes before usersOnly is considered, so "7" gives the unknown text even in
    // a users-only lookup.
    if (number.size() < 2 || number.size() > 64)
        return unknown();
    if (!usersOnly) {
        for (ContactBase *base : {&m_bases.own(), &m_bases.central()}) {
            if (readBases)
                m_bases.ensureLoaded(*base);
            // The first base holding the number decides, even if its name fields are empty.
            // trimmed() drops the space left by a missing company: "" + "Nowak" + "Jan" gives
            // "Nowak Jan".
            if (const int at = base->positionOfNumber(number); at >= 0)
                return (base->textAt(at, ContactBase::Company) + u' ' + base->textAt(at, ContactBase::Name) + u' ' +
                        base->textAt(at, ContactBase::FirstName))
                    .trimmed();
        }
    }
    QString user = m_users.userNameOfNumber(number);
    // A users-only search ends here with an empty string when no user matches.
    if (!user.isEmpty() || usersOnly)
        return user;
    const QString fastDial = m_fastDial ? m_fastDial->nameOfNumber(number) : QString();
    return fastDial.isEmpty() ? unknown() : fastDial;
}

std::optional<S_CONTACT> NumberNames::contactOfNumber(const QString &number) const
{
    if (number.size() < 2 || number.size() > 64)
        return std::nullopt;
    bool isPrivate = false;
    if (std::optional<S_CONTACT> contact = m_bases.findByNumber(number, isPrivate))
        return contact;
    const S_USER *user = m_users.findByPhone(number);
    if (!user)
        return std::nullopt;
    // A user match fills just the two name fields; the rest keep their defaults.
    S_CONTACT colleague;
    colleague.name = user->userName;
    colleague.firstName = user->userLastName;
    return colleague;
}
