/*
 * Translates between a list of fields and one escaped, separated and optionally terminated byte
 * string. split finds the field borders on the raw bytes and removes escapes afterwards through
 * unescaped, so an escaped separator is not taken for a border.
 */
#include "CommandParserGenerator.h"

QByteArray CommandParserGenerator::unescaped(QByteArrayView field, char escape)
{
    if (!field.contains(escape))
        return field.toByteArray();
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // The escape is skipped and the byte after it taken as it is, even if that is another
        // escape.
        if (field[i] == escape && i + 1 < field.size())
            ++i;
        out.append(field[i]);
    }
    return out;
}

QList<QByteArray> CommandParserGenerator::split(QByteArrayView text, char escape, char separator,
                                                QByteArrayView terminator)
{
    QList<QByteArray> fields;
    const bool terminated = !terminator.isEmpty();
    if (terminated && !text.contains(terminator))
        return fields;
    const char first = terminated ? terminator[0] : '\0';
    qsizetype start = 0;
    bool escaped = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (escaped) {
            escaped = false;
        } else if (c == escape) {
            escaped = true;
        } else if (c == separator) {
            fields.append(unescaped(text.sliced(start, i - start), escape));
            start = i + 1;
        } else if (terminated && c == first && text.sliced(i).startsWith(terminator)) {
            fields.append(unescaped(text.sliced(start, i - start), escape));
            return fields;
        }
    }
    // Only escaped terminators: the command never ended.
    if (terminated)
        return {};
    // The rest after the last separator is a field too: "a&" gives "a" and an empty one, as start
    // then equals the text's size.
    if (!text.isEmpty())
        fields.append(unescaped(text.sliced(start), escape));
    return fields;
}

QByteArray CommandParserGenerator::join(const QList<QByteArray> &fields, char escape, char separator,
                                        QByteArrayView terminator)
{
    // Without a terminator this repeats the separator, which adds no further escapes below.
    const char first = terminator.isEmpty() ? separator : terminator[0];
    qsizetype size = terminator.size();
    for (const QByteArray &field : fields)
        size += field.size() + 1;
    QByteArray out;
    // An estimate with room for a few escapes; more of them just make the array grow.
    out.reserve(size + 8);
    for (qsizetype f = 0; f < fields.size(); ++f) {
        if (f > 0)
            out.append(separator);
        const QByteArray &field = fields[f];
        for (const char c : field) {
            // With the default characters, the fields "a&b" and "c" become a\&b&c and CR LF.
            if (c == escape || c == separator || c == first)
                out.append(escape);
            out.append(c);
        }
    }
    out.append(terminator);
    return out;
}
