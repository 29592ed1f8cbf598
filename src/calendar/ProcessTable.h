#pragma once

#include <QList>
#include <QString>

// The running processes of the system, looked up by the file name of their
// executable. Read from /proc where there is one; elsewhere the list is empty.
namespace ProcessTable {

// The processes whose executable's file name is exactly `fileName`.
QList<qint64> pidsNamed(const QString &fileName);

} // namespace ProcessTable
