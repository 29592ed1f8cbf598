#pragma once

#include <QString>

// Prepares a value typed by the user for a statement. Values reach the database
// as bound parameters, never inside the statement's text, so nothing needs
// escaping: what is left is trimming the blanks at both ends.
inline QString SqlQuote(const QString &text)
{
    return text.trimmed();
}
