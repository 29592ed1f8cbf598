/*
 * Turns the text of a contact file into rows. readHeader takes the column names from the first
 * line and gives the offset where the data begins; nextLine then walks the text after that offset,
 * with the position held by its caller. readRow splits one line, cleans each value and stores it
 * in the field its column is mapped to. The methods are static and share no state. Lines and split
 * values are views into the caller's text, which must outlive them.
 */
#include "ContactFileReader.h"

#include "foundation/Cp1250.h"

#include <algorithm>

using Format = ContactFileFormat;

QString ContactFileReader::decode(QByteArrayView bytes)
{
    return Cp1250::decode(bytes);
}

qsizetype ContactFileReader::lineEnd(QStringView text, qsizetype from)
{
    // The result is the index of the break itself, so callers step over it; a last line without a
    // break ends at the text's size.
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            return i;
    }
    return text.size();
}

ContactFileReader::Header ContactFileReader::readHeader(QStringView text, QChar separator)
{
    Header header;
    const qsizetype firstSeparator = text.indexOf(separator);
    // Without any separator the whole text counts as the first name, so a long text of another
    // kind is refused before its line is split.
    if ((firstSeparator < 0 ? text.size() : firstSeparator) > Format::kMaxColumnLength)
        return header;
    const qsizetype end = lineEnd(text, 0);
    const QStringView line = text.first(end);
    qsizetype start = 0;
    // With ';' the line "Name;City;Rest" gives two names, as nothing closes "Rest". An empty name
    // between two separators is kept, so list positions stay equal to column numbers. Names past
    // the maximum are ignored, not refused.
    while (header.names.size() < Format::kMaxColumns) {
        const qsizetype next = line.indexOf(separator, start);
        if (next < 0)
            break;
        // The length is taken before trimming, and one overlong name discards the names already
        // gathered.
        if (next - start > Format::kMaxColumnLength)
            return Header{};
        header.names.append(line.sliced(start, next - start).trimmed().toString());
        start = next + 1;
    }
    if (header.names.isEmpty())
        return Header{};
    header.bodyStart = end;
    // For "A;B;" and CR LF the end is 4 and the body starts at 6. Without a line break the body
    // starts at the text's size and is empty.
    QStringView rest = text.sliced(end);
    if (rest.startsWith(u"\r\n"))
        header.bodyStart += 2;
    else if (!rest.isEmpty())
        header.bodyStart += 1;
    header.valid = true;
    return header;
}

bool ContactFileReader::nextLine(QStringView body, qsizetype &position, QStringView &line)
{
    if (position < 0 || position >= body.size())
        return false;
    const qsizetype end = lineEnd(body, position);
    line = body.sliced(position, end - position);
    position = end;
    // CR LF, a lone CR or a lone LF.
    if (position < body.size() && body[position] == u'\r')
        ++position;
    // Not an else of the CR test: CR LF must be passed in one call, or its LF would come back as
    // an empty line.
    if (position < body.size() && body[position] == u'\n')
        ++position;
    return true;
}

qsizetype ContactFileReader::countLines(QStringView body)
{
    qsizetype count = 0;
    qsizetype position = 0;
    QStringView line;
    // Counting through nextLine keeps the total equal to the number of lines a reading loop gets,
    // empty ones included.
    while (nextLine(body, position, line))
        ++count;
    return count;
}

int ContactFileReader::splitLine(QStringView line, QChar separator, int maxValues, Values &values)
{
    // The clamp keeps every index inside the array whatever count is passed; a negative one gives
    // no values.
    const int most = std::clamp(maxValues, 0, Format::kMaxColumns);
    int count = 0;
    qsizetype start = 0;
    while (count < most) {
        const qsizetype next = line.indexOf(separator, start);
        if (next < 0)
            break;
        values[size_t(count++)] = line.sliced(start, next - start);
        start = next + 1;
    }
    return count;
}

void ContactFileReader::setField(Row &row, Format::Field field, QString value)
{
    S_CONTACT &c = row.contact;
    switch (field) {
    case Format::Group: row.group = std::move(value); break;
    case Format::Company: c.company = std::move(value); break;
    case Format::JobPosition: c.jobPosition = std::move(value); break;
    case Format::Name: c.name = std::move(value); break;
    case Format::FirstName: c.firstName = std::move(value); break;
    case Format::Phone: c.phone = std::move(value); break;
    case Format::Home: c.home = std::move(value); break;
    case Format::Mobile: c.mobile = std::move(value); break;
    case Format::Mail: c.mail = std::move(value); break;
    case Format::Www: c.www = std::move(value); break;
    case Format::Address: c.address = std::move(value); break;
    case Format::City: c.city = std::move(value); break;
    case Format::Postcode: c.postcode = std::move(value); break;
    case Format::Note: row.note = std::move(value); break;
    case Format::None:
    case Format::FieldCount: break;
    }
}

bool ContactFileReader::isEmpty(const S_CONTACT &c)
{
    for (const QString *field : {&c.name, &c.firstName, &c.phone, &c.home, &c.mobile, &c.mail, &c.www, &c.company,
                                 &c.address, &c.city, &c.postcode}) {
        if (!field->isEmpty())
            return false;
    }
    return true;
}

ContactFileReader::Row ContactFileReader::readRow(QStringView line, QChar separator, int columnCount,
                                                  const Format::ColumnFields &fields)
{
    Row row;
    Values values;
    const int count = splitLine(line, separator, columnCount, values);
    for (int column = 0; column < count; ++column) {
        const Format::Field field = fields[size_t(column)];
        // Skipping comes before the length test, so an overlong value in a column that is not
        // imported does not fail the row.
        if (field <= Format::None || field >= Format::FieldCount)
            continue;
        const QStringView raw = values[size_t(column)];
        QString value = Format::cleanImported(field, raw, separator);
        // The raw text is held to the column limit and the cleaned text to the field's own. A row
        // failed here still carries the fields of earlier columns, so look at the outcome first.
        if (raw.size() > Format::kMaxColumnLength || value.size() > Format::limitOf(field)) {
            row.outcome = Row::TooLong;
            return row;
        }
        setField(row, field, std::move(value));
    }
    row.outcome = isEmpty(row.contact) ? Row::Empty : Row::Contact;
    return row;
}
