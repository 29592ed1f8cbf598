/*
 * Converts between Unicode and code page 1250, with a shortcut for pure ASCII, whose codes are the
 * same in both.
 */
#include "Cp1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Cp1250 {
namespace {

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool isAscii(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

QByteArray encode(QStringView text)
{
    // Numbers and codes, most of the traffic, need no converter.
    if (isAscii(text))
        return text.toLatin1();
    // One converter per thread avoids building it on each call and sharing it between threads;
    // being stateless, it carries nothing over to the next text.
    thread_local QStringEncoder encoder("windows-1250", QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

QString decode(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    thread_local QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace Cp1250
