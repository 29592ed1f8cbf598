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
    if (number.size() < 2 || number.size() > 64)
        return unknown();
    if (!usersOnly) {
        for (ContactBase *base : {&m_bases.own(), &m_bases.central()}) {
            m_bases.ensureLoaded(*base);
            if (const S_CONTACT *c = base->findByNumber(number))
                return (c->company + u' ' + c->name + u' ' + c->firstName).trimmed();
        }
    }
    QString user = m_users.userNameOfNumber(number);
    if (!user.isEmpty() || usersOnly)
        return user;
    const QString fastDial = m_fastDial ? m_fastDial->nameOfNumber(number) : QString();
    return fastDial.isEmpty() ? unknown() : fastDial;
}
