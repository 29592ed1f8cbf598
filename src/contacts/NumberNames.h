#pragma once

#include <QString>

#include <functional>

class ContactBase;

// NameOfNumber: the display name of a telephone number, from the own base, the
// central base, the users' telephones and the fast-dial entries, in that order.
class NumberNames
{
public:
    NumberNames(ContactBase &own, ContactBase &central);

    // Reads a base that has not been loaded yet.
    std::function<void(ContactBase &)> loadBase;
    // "sUserName sUserLastName" of the user owning a telephone, or empty.
    std::function<QString(const QString &number)> userOfNumber;
    // The name of a fast-dial entry with that number, or empty.
    std::function<QString(const QString &number)> fastDialName;

    // "[nieznany]" when nothing matches (empty with `usersOnly` and no user).
    QString NameOfNumber(const QString &number, bool usersOnly = false) const;
    static QString unknown();

private:
    ContactBase &m_own;
    ContactBase &m_central;
};
