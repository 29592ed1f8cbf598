#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

class QAbstractItemModel;

// Writes the rows a contact list shows into a contact file (ContactFileFormat):
// the chosen fields, named by the list's column captions, in the chosen order.
class ContactFileWriter
{
public:
    // The fields a list offers: the captions of its columns but the first (the id).
    static QStringList fieldsOf(const QAbstractItemModel &list);
    // The header line, then one line per row of the list; each name and value
    // cleaned and followed by the separator, every line ended by CR LF, in code page 1250.
    // Only as many fields as the list has columns are written.
    static QByteArray write(const QAbstractItemModel &list, const QStringList &fields, QChar separator);

private:
    static void appendValue(QString &line, const QString &value, QChar separator);
};
