/*
 * Turns contacts or users into rows of one telephone number each, narrowed by an optional filter,
 * and then orders those rows. The functions share no state: a caller builds a vector with fromBase
 * or fromUsers and may pass it to sort. Sorting compares the strings text() gives for a column, so
 * the order follows the cell texts.
 */
#include "PhoneBook.h"

#include "ContactBase.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace PhoneBook {

std::vector<S_PHONE> fromBase(const ContactBase &base, const QString &filter)
{
    const QString wanted = QLocale().toUpper(filter);
    const QLocale locale;
    std::vector<S_PHONE> rows;
    for (int position = 0; position < base.size(); ++position) {
        const S_CONTACT c = base.contact(position);
        // The filter is tested per number. With work number 123, mobile 500 and filter "50", only
        // the mobile row stays, while a match in a name or the company keeps all the contact's
        // numbers.
        for (const QString *number : {&c.phone, &c.home, &c.mobile}) {
            if (number->isEmpty())
                continue;
            if (!wanted.isEmpty()) {
                const bool match = locale.toUpper(c.name).contains(wanted) ||
                                   locale.toUpper(c.firstName).contains(wanted) ||
                                   locale.toUpper(c.company).contains(wanted) || number->contains(wanted);
                if (!match)
                    continue;
            }
            rows.push_back({c.id, c.company, c.name, c.firstName, *number});
        }
    }
    return rows;
}

std::vector<S_PHONE> fromUsers(const std::vector<UserPhone> &phones, const QString &filter)
{
    const QLocale locale;
    const QString wanted = locale.toUpper(filter);
    std::vector<S_PHONE> rows;
    for (const UserPhone &p : phones) {
        if (!wanted.isEmpty() && !locale.toUpper(p.name).contains(wanted) &&
            !locale.toUpper(p.lastName).contains(wanted))
            continue;
        rows.push_back({p.userId, QString(), p.name, p.lastName, p.number});
    }
    return rows;
}

QString text(const S_PHONE &row, Column column)
{
    switch (column) {
    case Id: return row.id;
    case Company: return row.company;
    case Name: return row.name;
    case FirstName: return row.firstName;
    case Number: return row.number;
    // ColumnCount gives an empty text, so sorting by it leaves the order as it was.
    case ColumnCount: break;
    }
    return {};
}

void sort(std::vector<S_PHONE> &rows, Column column, bool ascending)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // Descending order swaps the test instead of reversing the result, so equal rows keep their
    // earlier order both ways.
    std::stable_sort(rows.begin(), rows.end(), [&](const S_PHONE &a, const S_PHONE &b) {
        const int c = collator.compare(text(a, column), text(b, column));
        return ascending ? c < 0 : c > 0;
    });
}

} // namespace PhoneBook
