/*
 * Builds a contact file in memory from whatever a list model shows. The captions of the model
 * serve both as the names offered to the user and as the keys by which write finds the columns
 * again, so the chosen fields must be spelled as fieldsOf returned them. The header and each row
 * go through appendValue, which keeps names and values aligned.
 */
#include "ContactFileWriter.h"

#include "ContactFileFormat.h"

#include "foundation/Cp1250.h"

#include <QAbstractItemModel>

#include <vector>

QStringList ContactFileWriter::fieldsOf(const QAbstractItemModel &list)
{
    QStringList fields;
    for (int column = 1; column < list.columnCount(); ++column)
        fields.append(list.headerData(column, Qt::Horizontal).toString());
    return fields;
}

void ContactFileWriter::appendValue(QString &line, const QString &value, QChar separator)
{
    line += ContactFileFormat::clean(value, separator);
    line += separator;
}

QByteArray ContactFileWriter::write(const QAbstractItemModel &list, const QStringList &fields, QChar separator)
{
    const QStringList offered = fieldsOf(list);
    // A field chosen twice is written twice, but never more fields than the list offers.
    const QStringList written = fields.mid(0, offered.size());
    std::vector<int> columns;
    QString header;
    for (const QString &field : written) {
        // Offered names start at model column 1, so index 0 becomes column 1. An unknown name gets
        // -1: its caption is still written, and its value is left empty in each row.
        const qsizetype at = offered.indexOf(field);
        columns.push_back(at < 0 ? -1 : int(at) + 1);
        appendValue(header, field, separator);
    }
    header += QLatin1String("\r\n");
    QByteArray file = Cp1250::encode(header);

    QString line;
    for (int row = 0; row < list.rowCount(); ++row) {
        line.clear();
        for (int column : columns)
            appendValue(line, column < 0 ? QString() : list.index(row, column).data().toString(), separator);
        line += QLatin1String("\r\n");
        file += Cp1250::encode(line);
    }
    return file;
}
