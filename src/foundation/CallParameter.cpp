/*
 * Turns command-line parameters into a dialable number and packs whole command lines into
 * fixed-size slots. scanNumber() picks the parameter and leaves its cleaning to numberOf();
 * encodeSlots() and decodeSlots() are inverses for parameters that fit a slot. Nothing here keeps
 * state between calls, so their order does not matter.
 */
#include "CallParameter.h"

namespace CallParameter {
namespace {

const QString kCallPrefix = QStringLiteral("/call=");

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    return 0; // not a hexadecimal digit: counts as 0
}

// A "%" followed by at least two more characters always takes those two; a "%"
// near the end stays as it is.
QString decodePercent(const QString &text)
{
    QString decoded;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 2 < text.size()) {
            // "%2b" gives 2 * 16 + 11 = 43, the plus sign.
            decoded += QChar(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

bool isDialChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'*' || c == u'#' || c == u',' || c == u'p';
}

} // namespace

QString numberOf(const QString &parameter)
{
    const QString lower = parameter.toLower();
    if (!lower.contains(kCallPrefix))
        return {};
    QString text = lower.mid(kCallPrefix.size()).trimmed();
    const qsizetype colon = text.indexOf(u':');
    if (colon >= 0)
        text = text.mid(colon + 1);
    // Decoding follows the colon search, so an encoded colon separates nothing, and precedes the
    // filter, so "%2b48123" becomes "+48123" and then "0048123".
    text = decodePercent(text);

    QString number;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == 0 && text[i] == u'+')
            number += QStringLiteral("00");
        else if (isDialChar(text[i]))
            number += text[i];
    }
    return number;
}

QString scanNumber(const QStringList &arguments)
{
    QString number;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // A later match replaces an earlier one, even when it yields an empty number.
        if (arguments[i].toLower().contains(kCallPrefix))
            number = numberOf(arguments[i]);
    }
    return number;
}

QByteArray encodeSlots(const QStringList &arguments)
{
    // The zero fill already supplies the terminators and the padding.
    QByteArray data(arguments.size() * kSlotSize, '\0');
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray bytes = arguments[i].toUtf8().left(kSlotSize - 1);
        std::copy(bytes.begin(), bytes.end(), data.begin() + i * kSlotSize);
    }
    return data;
}

QStringList decodeSlots(const QByteArray &data)
{
    QStringList arguments;
    // A trailing partial slot is ignored: 600 bytes give two parameters.
    for (qsizetype offset = 0; offset + kSlotSize <= data.size(); offset += kSlotSize) {
        const QByteArray slot = data.mid(offset, kSlotSize);
        arguments.append(QString::fromUtf8(slot.left(slot.indexOf('\0'))));
    }
    return arguments;
}

} // namespace CallParameter
