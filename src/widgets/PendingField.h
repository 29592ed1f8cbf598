#pragma once

#include <QColor>

class QLineEdit;

// A field whose typed value is not in force yet (the connection's, the VoIP
// settings', the calendar port): marked by its colour until Enter takes it over.
namespace PendingField {

inline constexpr QColor kColour{255, 136, 136};

void mark(QLineEdit *field);
void clear(QLineEdit *field);
bool isPending(const QLineEdit *field);

} // namespace PendingField
