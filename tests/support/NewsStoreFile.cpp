/*
 * Seeds a news store before a run and reads it back afterwards, as an INI file through QSettings.
 * The object holds only the path: apart from writeRaw(), which bypasses QSettings, each access
 * opens a QSettings of its own, and its destruction writes the changes out. The stored count
 * decides how many numbered groups items() reads.
 */
#include "NewsStoreFile.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

NewsStoreFile::NewsStoreFile(const QString &settingsDir)
    : m_path(QDir(settingsDir).filePath(QStringLiteral("user/Quorix Sp. z o.o./QuorixNews/Settings.ini")))
{
}

QList<NewsItem> NewsStoreFile::itemsOf(const QList<int> &indices)
{
    QList<NewsItem> items;
    for (int index : indices)
        items.append({index, day(2020, 1, 1), QStringLiteral("zapisana %1").arg(index)});
    return items;
}

QList<int> NewsStoreFile::indicesOf(const QList<NewsItem> &items)
{
    QList<int> indices;
    for (const NewsItem &item : items)
        indices.append(item.index);
    return indices;
}

qint64 NewsStoreFile::day(int year, int month, int dayOfMonth)
{
    // The result depends on the machine's time zone, so expected values should come from this
    // method and not from fixed numbers.
    return QDate(year, month, dayOfMonth).startOfDay().toSecsSinceEpoch();
}

void NewsStoreFile::write(const QList<NewsItem> &items, quint16 port, bool withHost, bool neverShow) const
{
    QSettings settings(m_path, QSettings::IniFormat);
    // Without the flag nothing is removed, so a host already in the file stays there.
    if (withHost)
        settings.setValue(kHost, QStringLiteral("127.0.0.1"));
    settings.setValue(kPort, port);
    settings.setValue(kNeverShow, neverShow ? 1 : 0);
    settings.setValue(kLastPresentation, kOldPresentation);
    // Groups left by an earlier, longer list stay in the file but lie beyond this count, so
    // items() does not read them.
    settings.setValue(kCount, int(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        settings.beginGroup(QString::number(i));
        settings.setValue(kItemIndex, items[i].index);
        settings.setValue(kItemDate, items[i].date);
        settings.setValue(kItemText, items[i].text);
        settings.endGroup();
    }
}

bool NewsStoreFile::writeRaw(const QByteArray &bytes) const
{
    if (!QDir().mkpath(QFileInfo(m_path).path()))
        return false;
    QFile file(m_path);
    // Opening for writing alone truncates the file, and a partial write counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void NewsStoreFile::setValue(const QString &name, const QVariant &value) const
{
    QSettings(m_path, QSettings::IniFormat).setValue(name, value);
}

QList<NewsItem> NewsStoreFile::items() const
{
    QSettings settings(m_path, QSettings::IniFormat);
    QList<NewsItem> items;
    // A missing or non-numeric count converts to 0 and gives an empty list.
    const int count = settings.value(kCount).toInt();
    for (int i = 0; i < count; ++i) {
        settings.beginGroup(QString::number(i));
        items.append({settings.value(kItemIndex).toInt(), settings.value(kItemDate).toLongLong(),
                      settings.value(kItemText).toString()});
        settings.endGroup();
    }
    return items;
}

QVariant NewsStoreFile::value(const QString &name) const
{
    return QSettings(m_path, QSettings::IniFormat).value(name);
}
