#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The number to dial handed over on the command line ("/call=tel:%2B48123") and
// the 256-byte parameter slots that carry a second start's command line to the
// running instance.
namespace CallParameter {

constexpr int kSlotSize = 256;

// The number of the last "/call=", "tel:" or "callto:" parameter after the
// program path, or empty.
QString scanNumber(const QStringList &arguments);
// One parameter's number. "/call=": lower-cased, after "/call=" and the first
// ":", %XX decoded, a leading "+" as "00", then only 0-9 * # , p kept.
// "tel:" / "callto:" (a desktop's link, "//" allowed): %XX decoded, parameters
// after ";" or "?" dropped, blanks - . ( ) dropped, a leading "+" as "00";
// empty when anything else but 0-9 * # remains, an escape is broken, or there
// are more than 32 characters.
QString numberOf(const QString &parameter);

// Each parameter in a 256-byte slot, NUL-terminated, cut to 255 bytes.
QByteArray encodeSlots(const QStringList &arguments);
QStringList decodeSlots(const QByteArray &data);

} // namespace CallParameter
