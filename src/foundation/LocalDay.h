#pragma once

#include <QDate>

// Today's local date for paths that ask often (every identified colleague): the C
// library looks the time-zone file up each time local time is asked for, so the
// date is kept and asked again once a minute and at the local midnight.
class LocalDay
{
public:
    static QDate today();
};
