#pragma once

#include <QString>

#include <vector>

class ContactBase;

// One row of the phone book: a person and one of its numbers.
struct S_PHONE
{
    QString id;
    QString company;
    QString name;
    QString firstName;
    QString number;
};

// The rows of the phone book window: one per non-empty number of each contact
// (work, home, mobile), or one per telephone of the installation's users.
namespace PhoneBook {

enum Column { Id, Company, Name, FirstName, Number, ColumnCount };

struct UserPhone
{
    QString userId;
    QString name;     // sUserName
    QString lastName; // sUserLastName
    QString number;
};

// A contact's rows stay when the upper-cased filter occurs in its name, first
// name, company or number.
std::vector<S_PHONE> fromBase(const ContactBase &base, const QString &filter);
// A user's rows stay when the filter occurs in the two names.
std::vector<S_PHONE> fromUsers(const std::vector<UserPhone> &phones, const QString &filter);
void sort(std::vector<S_PHONE> &rows, Column column, bool ascending);
QString text(const S_PHONE &row, Column column);

} // namespace PhoneBook
