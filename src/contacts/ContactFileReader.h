#pragma once

#include "ContactFileFormat.h"

#include "db/S_CONTACT.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// Reads a contact file: its header, its lines and each line's values, and turns
// a line into a contact. Every length, count and position comes from the file
// and is checked, so no file, however broken, can crash or stall the reader.
//
// Lines end at CR LF, and also at a lone CR or LF. A value counts only when a
// separator follows it (the export ends every value with one): the text after a
// line's last separator is left out, and so is a line without any.
//
// A value longer than its field takes (127 characters; group name and postcode
// 63; note 255; any column 255) fails its row, which is counted among the errors
// as a row the database refuses is: nothing is cut silently.
class ContactFileReader
{
public:
    struct Header
    {
        bool valid = false;
        QStringList names;       // at most kMaxColumns, each shorter than 256 characters
        qsizetype bodyStart = 0; // where the first data line begins
    };

    struct Row
    {
        enum Outcome {
            Contact, // a contact to insert
            Empty,   // nothing but a job position, group or note: skipped
            TooLong, // a value longer than its field: a failed row
        };
        Outcome outcome = Empty;
        S_CONTACT contact;
        QString group; // the group's name, empty for none
        QString note;
    };

    using Values = std::array<QStringView, ContactFileFormat::kMaxColumns>;

    // A file's bytes as text: the file is in code page 1250.
    static QString decode(QByteArrayView bytes);
    // The header: refused when the text before the first separator is 256
    // characters or longer, when a name is, or when no name is followed by a separator.
    static Header readHeader(QStringView text, QChar separator);
    // The lines of the text after the header, as the import counts them.
    static qsizetype countLines(QStringView body);
    // The line at `position`, which then moves past the line's end; false at the end.
    static bool nextLine(QStringView body, qsizetype &position, QStringView &line);
    // The values of a line, at most `maxValues` (and kMaxColumns); their number.
    static int splitLine(QStringView line, QChar separator, int maxValues, Values &values);
    // A line as a contact, each value going to its column's field.
    static Row readRow(QStringView line, QChar separator, int columnCount,
                       const ContactFileFormat::ColumnFields &fields);

private:
    static qsizetype lineEnd(QStringView text, qsizetype from);
    static void setField(Row &row, ContactFileFormat::Field field, QString value);
    static bool isEmpty(const S_CONTACT &contact);
};
