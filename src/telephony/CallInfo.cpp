/*
 * Builds the shortened texts a user sees from the stored values: the one-line address and the cut
 * labels, leaving those values unchanged.
 */
#include "CallInfo.h"

#include <QStringList>

QString CallInfo::address() const
{
    QStringList parts;
    for (Slot s : {PostalCode, City, Street})
        if (!values[size_t(s)].isEmpty())
            parts.append(values[size_t(s)]);
    return parts.join(u' ');
}

QString CallInfo::cut(const QString &text, int longerThan, int keep)
{
    return text.size() > longerThan ? text.left(keep) + QStringLiteral("...") : text;
}
