#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The field codec of the newer commands (SMS, GSM, voice mail, database notices):
// fields joined by a separator, with an escape character in front of a separator
// or escape inside a field, and a terminator at the end. The callers pass "&",
// "\" and CR LF; the bytes are code page 1250 text.
//
// Two readings are this codec's own choice:
// - an escape character followed by any other character stands for that
//   character (the escape is dropped); join never writes such a pair, except
//   before the terminator's first character (CR), which it escapes so that a
//   field holding CR LF survives the trip;
// - a text without a terminator that ends with a separator has a last, empty
//   field after it (so that joining a list whose last field is empty reads back).
// A lone escape at the very end of a text without terminator is kept as it is.
class CommandParserGenerator
{
public:
    static constexpr char kSeparator = '&';
    static constexpr char kEscape = '\\';
    static constexpr QByteArrayView kTerminator{"\r\n"};

    // The fields of `text`, unescaped. With a terminator, a text without an
    // unescaped one gives no fields, and anything after it is ignored. An empty
    // text without terminator gives no fields.
    static QList<QByteArray> split(QByteArrayView text, char escape = kEscape, char separator = kSeparator,
                                   QByteArrayView terminator = kTerminator);
    // The fields escaped and joined, then the terminator. No fields: the terminator alone.
    static QByteArray join(const QList<QByteArray> &fields, char escape = kEscape, char separator = kSeparator,
                           QByteArrayView terminator = kTerminator);

    // The field with its escapes removed.
    static QByteArray unescaped(QByteArrayView field, char escape = kEscape);
};
