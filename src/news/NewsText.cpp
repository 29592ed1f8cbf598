#include "NewsText.h"

#include <QStringDecoder>

QString NewsText::decode(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1250("windows-1250", QStringConverter::Flag::Stateless);
    // Without ICU Qt knows no code page 1250; Latin-1 at least keeps every byte.
    if (!cp1250.isValid())
        return QString::fromLatin1(bytes);
    return cp1250.decode(bytes);
}
