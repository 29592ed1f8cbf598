#include "NumberNames.h"

#include "ContactBase.h"

#include <QCoreApplication>

NumberNames::NumberNames(ContactBase &own, ContactBase &central)
    : m_own(own)
    , m_central(central)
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
        for (ContactBase *base : {&m_own, &m_central}) {
            if (!base->isLoaded() && loadBase)
                loadBase(*base);
            if (const S_CONTACT *c = base->findByNumber(number))
                return (c->company + u' ' + c->name + u' ' + c->firstName).trimmed();
        }
    }
    if (userOfNumber) {
        const QString user = userOfNumber(number);
        if (!user.isEmpty())
            return user;
    }
    if (usersOnly)
        return {};
    if (fastDialName) {
        const QString name = fastDialName(number);
        if (!name.isEmpty())
            return name;
    }
    return unknown();
}
