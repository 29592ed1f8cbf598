#pragma once

#include <QString>

// The symbolic name of a Firebird status code ("isc_bad_db_handle"), or
// "brak opisu błędu" for a code Firebird does not define.
QString IscErrorName(long code);
// The text shown to the user for a database failure, in the active language.
QString DbErrorMessage(long code);
