#pragma once

#include "RecordingEntry.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The storage folder of recordings: the names new recordings get, and the
// entries read back from the names of the files found there.
class RecordingFolder
{
public:
    struct Scan
    {
        QList<RecordingEntry> entries;
        std::uint64_t totalKB = 0;
    };

    // The folder of the setting, or the default one; with a trailing separator.
    static QString resolve(const QString &setting);
    static QString defaultFolder();

    // folder + "yyyyMMdd_hhmmss" + "_tel" + number ("*" as "s") + "_" + n + "_.wav",
    // with n the first number whose file does not exist yet.
    static QString newFileName(const QString &folder, const QDateTime &now, const QString &number);
    // "yyyy.mm.dd, hh:mm:ss" of a moment.
    static QString dateText(const QDateTime &moment);

    // The entry a file name stands for: a name longer than 21 characters with "_"
    // at its 9th and 16th character; none for any other name.
    static std::optional<RecordingEntry> entryOfName(const QString &fileName);
    // Every file of the folder that names a recording, with the sum of their sizes in KiB.
    static Scan scan(const QString &folder);
};
