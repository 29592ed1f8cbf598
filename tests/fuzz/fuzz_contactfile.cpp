// The contact file reader (ContactFileReader) on any file: the header, the lines
// and every line's values and contact. The first byte picks the separator, the
// rest is the file. Checks that every name, value and field stays within its
// limits, that the lines cover the text once, and that cleaned fields hold only
// what the import keeps.

#include "FuzzSupport.h"

#include "contacts/ContactFileFormat.h"
#include "contacts/ContactFileReader.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace {

using Format = ContactFileFormat;
using Reader = ContactFileReader;

bool onlyPhoneCharacters(const QString &value)
{
    for (QChar c : value)
        if (!((c >= u'0' && c <= u'9') || c == u'*' || c == u'#' || c == u'p'))
            return false;
    return true;
}

// Within its limit, printable, without quotes or the separator (unless the
// separator is the blank the cleaning itself puts in).
bool cleanField(const QString &value, QChar separator, qsizetype limit)
{
    if (value.size() > limit)
        return false;
    for (QChar c : value)
        if (!Format::isPrintable(c) || (c == separator && c != u' ') || c == u'\'' || c == u'"')
            return false;
    return true;
}

void checkHeader(const Reader::Header &header, QStringView text, QChar separator)
{
    if (!header.valid) {
        FUZZ_CHECK(header.names.isEmpty());
        return;
    }
    FUZZ_CHECK(!header.names.isEmpty() && header.names.size() <= Format::kMaxColumns);
    FUZZ_CHECK(header.bodyStart > 0 && header.bodyStart <= text.size());
    for (const QString &name : header.names) {
        FUZZ_CHECK(name.size() <= Format::kMaxColumnLength);
        FUZZ_CHECK(!name.contains(separator) && !name.contains(u'\r') && !name.contains(u'\n'));
    }
}

void checkRow(const Reader::Row &row, QChar separator)
{
    if (row.outcome != Reader::Row::Contact)
        return;
    const S_CONTACT &c = row.contact;
    FUZZ_CHECK(onlyPhoneCharacters(c.phone) && onlyPhoneCharacters(c.home) && onlyPhoneCharacters(c.mobile));
    for (const QString *field : {&c.name, &c.firstName, &c.jobPosition, &c.mail, &c.www, &c.company, &c.address,
                                 &c.city, &c.phone, &c.home, &c.mobile})
        FUZZ_CHECK(cleanField(*field, separator, Format::kMaxFieldLength));
    FUZZ_CHECK(cleanField(c.postcode, separator, Format::kMaxPostcodeLength));
    FUZZ_CHECK(cleanField(row.group, separator, Format::kMaxGroupLength));
    FUZZ_CHECK(cleanField(row.note, separator, Format::kMaxNoteLength));
}

void checkLines(QStringView body, QChar separator, int columns, const Format::ColumnFields &fields)
{
    const qsizetype count = Reader::countLines(body);
    qsizetype seen = 0;
    qsizetype position = 0;
    QStringView line;
    while (Reader::nextLine(body, position, line)) {
        const qsizetype before = line.data() - body.data();
        FUZZ_CHECK(before >= 0 && before + line.size() <= body.size());
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
        FUZZ_CHECK(position > before && position <= body.size());
        Reader::Values values;
        const int split = Reader::splitLine(line, separator, columns, values);
        FUZZ_CHECK(split >= 0 && split <= columns && split <= Format::kMaxColumns);
        for (int i = 0; i < split; ++i)
            FUZZ_CHECK(!values[size_t(i)].contains(separator));
        checkRow(Reader::readRow(line, separator, columns, fields), separator);
        FUZZ_CHECK(++seen <= count);
    }
    FUZZ_CHECK(seen == count);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // Mostly the usual separators; any other byte as itself.
    static const char kUsual[] = {';', ',', '\t', '|'};
    const QChar separator = data[0] < 4 ? QChar(kUsual[data[0]]) : QChar(char16_t(data[0]));
    const QString text = Reader::decode(QByteArrayView(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1)));
    const Reader::Header header = Reader::readHeader(text, separator);
    checkHeader(header, text, separator);
    if (!header.valid)
        return 0;
    const QStringView body = QStringView(text).sliced(header.bodyStart);
    const int columns = int(header.names.size());
    // The columns as named, then every column on with some field.
    Format::ColumnFields named{};
    Format::ColumnFields every{};
    for (int column = 0; column < columns; ++column) {
        named[size_t(column)] = Format::fieldOf(header.names[column]);
        every[size_t(column)] = Format::Field(1 + (column + data[0]) % (Format::FieldCount - 1));
    }
    checkLines(body, separator, columns, named);
    checkLines(body, separator, columns, every);
    return 0;
}
