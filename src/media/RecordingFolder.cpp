/*
 * Ties the storage folder to the list through file names alone: newFileName() writes date, time
 * and number into a name, and scan() reads them back with entryOfName(), skipping files of any
 * other pattern. The two formats therefore have to change together, or earlier recordings drop out
 * of the list.
 */
#include "RecordingFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr std::uint32_t kBytesPerSecond = 8000;
constexpr int kShortestName = 22;
constexpr int kFirstSeparator = 8;
constexpr int kSecondSeparator = 15;

} // namespace

QString RecordingFolder::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/ostrel/Nagrania");
}

QString RecordingFolder::resolve(const QString &setting)
{
    QString folder = setting.isEmpty() ? defaultFolder() : setting;
    // newFileName() appends the name directly, so without a separator the folder's last part would
    // run into the file name.
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
        folder += QLatin1Char('/');
    return folder;
}

QString RecordingFolder::dateText(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy.MM.dd, HH:mm:ss"));
}

QString RecordingFolder::newFileName(const QString &folder, const QDateTime &now, const QString &number)
{
    QString stored = number;
    // Windows does not allow * in file names; entryOfName() turns the s back.
    stored.replace(QLatin1Char('*'), QLatin1Char('s'));
    const QString stem =
        folder + now.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral("_tel") + stored + QLatin1Char('_');
    for (int n = 0;; ++n) {
        QString name = stem + QString::number(n) + QStringLiteral("_.wav");
        if (!QFileInfo::exists(name))
            return name;
    }
}

std::optional<RecordingEntry> RecordingFolder::entryOfName(const QString &fileName)
{
    // The length is tested first, which keeps both at() calls in range. Digits are not checked.
    if (fileName.size() < kShortestName || fileName.at(kFirstSeparator) != QLatin1Char('_') ||
        fileName.at(kSecondSeparator) != QLatin1Char('_'))
        return std::nullopt;
    RecordingEntry entry;
    entry.date = fileName.mid(0, 4) + QLatin1Char('.') + fileName.mid(4, 2) + QLatin1Char('.') + fileName.mid(6, 2) +
                 QStringLiteral(", ") + fileName.mid(9, 2) + QLatin1Char(':') + fileName.mid(11, 2) + QLatin1Char(':') +
                 fileName.mid(13, 2);
    const qsizetype tel = fileName.indexOf(QStringLiteral("_tel"));
    if (tel >= 0) {
        const qsizetype start = tel + 4;
        const qsizetype dot = fileName.indexOf(QLatin1Char('.'), start);
        QString number = fileName.mid(start, dot < 0 ? -1 : dot - start);
        // For 20240305_141502_tels21_0_.wav the text from 19 to the dot is s21_0_, cut here to s21
        // and then turned into *21. Without an underscore, left(-1) keeps it whole.
        number = number.left(number.indexOf(QLatin1Char('_')));
        number.replace(QLatin1Char('s'), QLatin1Char('*'));
        entry.number = number;
    }
    return entry;
}

RecordingFolder::Scan RecordingFolder::scan(const QString &folder)
{
    Scan result;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (files.hasNext()) {
        files.next();
        const QFileInfo info = files.fileInfo();
        std::optional<RecordingEntry> entry = entryOfName(info.fileName());
        if (!entry)
            continue;
        entry->path = info.filePath();
        entry->size = std::uint64_t(info.size());
        // Taken from the whole file size and rounded down: 80044 bytes give 10 seconds.
        entry->seconds = std::uint32_t(entry->size / kBytesPerSecond);
        // Files found on disk count as kept, so CallRecorder::shutDown() does not delete them.
        entry->kept = true;
        result.totalKB += entry->size / 1024;
        result.entries.append(*entry);
    }
    return result;
}
