#include "CallParameter.h"

namespace CallParameter {
namespace {

const QString kCallPrefix = QStringLiteral("/call=");
// A telephone link handed over by the desktop (x-scheme-handler/tel, callto).
const QString kTelScheme = QStringLiteral("tel:");
const QString kCalltoScheme = QStringLiteral("callto:");
// No exchange dials more; anything longer is not a telephone number.
constexpr qsizetype kMaxUriDigits = 32;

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

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Unlike the "/call=" parameter's lenient decoding, a link with a broken escape
// is refused: it did not come from a well-formed page.
bool decodePercentStrictly(const QString &text, QString &decoded)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%') {
            decoded += text[i];
            continue;
        }
        if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2]))
            return false;
        decoded += QChar(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
        i += 2;
    }
    return true;
}

bool isVisualSeparator(QChar c)
{
    return c == u' ' || c == u'-' || c == u'.' || c == u'(' || c == u')';
}

qsizetype schemeLength(const QString &argument)
{
    if (argument.startsWith(kTelScheme, Qt::CaseInsensitive))
        return kTelScheme.size();
    if (argument.startsWith(kCalltoScheme, Qt::CaseInsensitive))
        return kCalltoScheme.size();
    return 0;
}

// "tel:+48 22 123-45-67", "tel://123", "callto:123": digits, "*" and "#" with
// the visual separators dropped and a leading "+" as "00"; the link's
// parameters (";ext=", "?…") are not dialled. Anything else in the number
// (letters, a second "+", a script) refuses the whole link.
QString numberOfUri(const QString &argument)
{
    QString text = argument.mid(schemeLength(argument));
    if (text.startsWith(QStringLiteral("//")))
        text = text.mid(2);
    QString decoded;
    if (!decodePercentStrictly(text, decoded))
        return {};
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        if (decoded[i] == u';' || decoded[i] == u'?') {
            decoded.truncate(i);
            break;
        }
    }
    decoded = decoded.trimmed();

    QString number;
    bool hasDigit = false;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QChar c = decoded[i];
        hasDigit = hasDigit || (c >= u'0' && c <= u'9');
        if (i == 0 && c == u'+')
            number += QStringLiteral("00");
        else if ((c >= u'0' && c <= u'9') || c == u'*' || c == u'#')
            number += c;
        else if (!isVisualSeparator(c))
            return {};
    }
    if (!hasDigit || number.size() > kMaxUriDigits)
        return {};
    return number;
}

bool isCallArgument(const QString &argument)
{
    return argument.toLower().contains(kCallPrefix) || schemeLength(argument.trimmed()) > 0;
}

} // namespace

QString numberOf(const QString &parameter)
{
    if (schemeLength(parameter.trimmed()) > 0)
        return numberOfUri(parameter.trimmed());
    const QString lower = parameter.toLower();
    if (!lower.contains(kCallPrefix))
        return {};
    QString text = lower.mid(kCallPrefix.size()).trimmed();
    const qsizetype colon = text.indexOf(u':');
    if (colon >= 0)
        text = text.mid(colon + 1);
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
        if (isCallArgument(arguments[i]))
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
