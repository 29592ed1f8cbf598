/*
 * Converts between QString text and windows-1250 bytes with a fresh stateless converter per call,
 * so nothing carries over between calls.
 */
#include "Cp1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Cp1250 {

QByteArray encode(QStringView text)
{
    QStringEncoder encoder("windows-1250", QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

QString decode(QByteArrayView bytes)
{
    QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace Cp1250
