/*
 * Reads and writes the store as an INI file in the user's settings folder. load() first gives the
 * store defaults and then replaces them with what the file holds, writing a default back where a
 * server, date or flag setting is absent or unreadable. save() writes the news and the state,
 * while writeServer() and writeNeverShow() write single choices at once. Each of them checks
 * isUsable() before opening the file with QSettings and otherwise leaves the file alone.
 */
#include "NewsSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// These names are the file's format: renaming one makes values already stored under it
// unreachable.
const QString kHost = QStringLiteral("Adres IP serwera");
const QString kPort = QStringLiteral("Port serwera");
const QString kLastPresentation = QStringLiteral("Data ostatniej prezentacji");
const QString kNeverShow = QStringLiteral("Niepokazuj wiadomości");
const QString kCount = QStringLiteral("Ilość wiadomości");
const QString kItemIndex = QStringLiteral("Indeks wiadomości");
const QString kItemDate = QStringLiteral("Data wiadomości");
const QString kItemText = QStringLiteral("Wiadomość");

// The key's file below the settings folder: its first three parts name the file.
const QString kKeyFile = QStringLiteral("Quorix Sp. z o.o./QuorixNews/Settings.ini");
// The store holds six items of at most 15,000 bytes; a bigger file is not ours.
constexpr qint64 kMaxFileSize = 1024 * 1024;
constexpr int kMaxPort = 65535;
// The full range of the type, for numbers where any readable value is accepted.
constexpr qint64 kLowestNumber = std::numeric_limits<qint64>::min();
constexpr qint64 kHighestNumber = std::numeric_limits<qint64>::max();

QString userRoot()
{
    const QByteArray overrideDir = qgetenv("OSTREL_SETTINGS_DIR");
    // An empty variable counts as unset. A set one moves the settings into its "user" subfolder.
    if (!overrideDir.isEmpty())
        return QDir(QString::fromLocal8Bit(overrideDir)).filePath(QStringLiteral("user"));
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    return locations.value(0, QDir::homePath() + QStringLiteral("/.config"));
}

// Qt decodes a value starting "@Variant(" as a serialized object whose lengths
// come from the file; the library writes only texts and numbers.
bool holdsSerializedValues(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    static const QByteArray kSerialized = QByteArrayLiteral("@Variant(");
    // Qt doubles a leading "@" when it writes a text, so "@@Variant(" is ordinary text and the
    // search goes on behind it. The test for 0 keeps the look at the previous byte inside the
    // array.
    for (qsizetype at = bytes.indexOf(kSerialized); at >= 0; at = bytes.indexOf(kSerialized, at + 1))
        if (at == 0 || bytes[at - 1] != '@')
            return true;
    return false;
}

QString rawText(const QSettings &settings, const QString &name)
{
    const QVariant value = settings.value(name);
    // An unquoted text with commas, written by hand, reads as a list.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

qint64 readNumber(QSettings &settings, const QString &name, qint64 defaultValue, qint64 lowest, qint64 highest)
{
    bool ok = false;
    // An absent value reads as an empty text, fails the conversion and so takes the default like a
    // malformed one. A port of 70000 converts but is out of range, with the same outcome.
    const qint64 value = rawText(settings, name).trimmed().toLongLong(&ok);
    if (ok && value >= lowest && value <= highest)
        return value;
    settings.setValue(name, defaultValue);
    return defaultValue;
}

int readInt(QSettings &settings, const QString &name, int defaultValue, int lowest, int highest)
{
    // The cast loses nothing as long as both bounds and the default fit an int.
    return int(readNumber(settings, name, defaultValue, lowest, highest));
}

QString readText(QSettings &settings, const QString &name, const QString &defaultValue)
{
    QString value = rawText(settings, name);
    // An empty text counts as absent, so a host stored empty comes back as the default.
    if (!value.isEmpty())
        return value;
    settings.setValue(name, defaultValue);
    return defaultValue;
}

} // namespace

QString NewsSettings::defaultFilePath()
{
    return QDir(userRoot()).filePath(kKeyFile);
}

QString NewsSettings::defaultHost()
{
    const QString host = qEnvironmentVariable("OSTREL_NEWS_DEFAULT_HOST");
    return host.isEmpty() ? kDefaultHost : host;
}

NewsSettings::NewsSettings(QString filePath)
    : m_filePath(std::move(filePath))
{
}

bool NewsSettings::isUsable() const
{
    // Reading a FIFO or a device would block: only a regular file, or none yet.
    const QFileInfo info(m_filePath);
    if (!info.exists())
        return true;
    // The order matters: the content is read only after the path proved to be a regular file of
    // acceptable size.
    return info.isFile() && info.size() <= kMaxFileSize && !holdsSerializedValues(m_filePath);
}

void NewsSettings::load(NewsStore &store, qint64 now) const
{
    // Everything is reset before the file is looked at, so an unusable file leaves a complete
    // default state and no news from before.
    store.news().clear();
    store.setFirstRun(false);
    store.setNeverShow(false);
    store.setServer(defaultHost(), NewsStore::kDefaultPort);
    store.setLastPresentation(now);
    if (!isUsable())
        return;
    QSettings settings(m_filePath, QSettings::IniFormat);
    // Must come before readText(), which writes the default host when there is none; asked
    // afterwards, this would find the key each time.
    store.setFirstRun(!settings.contains(kHost));
    const QString host = readText(settings, kHost, defaultHost());
    store.setServer(host, readInt(settings, kPort, NewsStore::kDefaultPort, 1, kMaxPort));
    store.setLastPresentation(readNumber(settings, kLastPresentation, now, kLowestNumber, kHighestNumber));
    // Any non-zero number means on.
    store.setNeverShow(readNumber(settings, kNeverShow, 0, kLowestNumber, kHighestNumber) != 0);
    loadItems(settings, store, now);
    // Taken after loadItems(), because the list is empty until then and would give 0.
    store.setHighestPresented(store.news().highestIndex());
    settings.sync();
}

void NewsSettings::loadItems(QSettings &settings, NewsStore &store, qint64 now)
{
    // A count out of range is clamped, so a hostile file cannot make the loop long.
    bool ok = false;
    const qint64 stored = rawText(settings, kCount).trimmed().toLongLong(&ok);
    if (!ok)
        settings.setValue(kCount, 0);
    // A stored 50 becomes 6 and a stored -3 becomes 0; an unreadable count gives no items.
    const int count = ok ? int(std::clamp<qint64>(stored, 0, NewsList::kMaxItems)) : 0;
    for (int i = 0; i < count; ++i) {
        settings.beginGroup(QString::number(i));
        // Merging restores the ascending order whatever the order in the file, and of two groups
        // with the same index the later one stays.
        if (const std::optional<NewsItem> item = readItem(settings, now))
            store.news().merge(*item);
        settings.endGroup();
    }
}

std::optional<NewsItem> NewsSettings::readItem(const QSettings &settings, qint64 now)
{
    // A subkey without an index holds no item.
    if (!settings.contains(kItemIndex))
        return std::nullopt;
    NewsItem item;
    // An index that does not read becomes 0, and the item is still kept.
    item.index = rawText(settings, kItemIndex).trimmed().toInt();
    bool dateOk = false;
    item.date = rawText(settings, kItemDate).trimmed().toLongLong(&dateOk);
    if (!dateOk)
        item.date = now;
    item.text = rawText(settings, kItemText);
    return item;
}

// Leaves out the server, which writeServer() stores when it changes. The time written is the
// caller's `now`, not the store's own last presentation.
void NewsSettings::save(const NewsStore &store, qint64 now) const
{
    if (!isUsable())
        return;
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.setValue(kLastPresentation, now);
    settings.setValue(kNeverShow, store.neverShow() ? 1 : 0);
    const QList<NewsItem> &items = store.news().items();
    settings.setValue(kCount, int(items.size()));
    // Runs over all six possible groups, not just the items: with 4 items, groups 4 and 5 are
    // removed so that no older news stays behind in the file.
    for (qsizetype i = 0; i < NewsList::kMaxItems; ++i) {
        const QString group = QString::number(i);
        if (i >= items.size()) {
            settings.remove(group);
            continue;
        }
        // The names below are relative to the group, so endGroup() must follow before the next
        // item, or the groups would nest.
        settings.beginGroup(group);
        settings.setValue(kItemIndex, items[i].index);
        settings.setValue(kItemDate, items[i].date);
        settings.setValue(kItemText, items[i].text);
        settings.endGroup();
    }
    settings.sync();
}

void NewsSettings::writeServer(const QString &host, int port) const
{
    if (!isUsable())
        return;
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.setValue(kHost, host);
    settings.setValue(kPort, port);
    settings.sync();
}

void NewsSettings::writeNeverShow(bool on) const
{
    if (!isUsable())
        return;
    QSettings settings(m_filePath, QSettings::IniFormat);
    // Stored as 1 or 0 because load() reads this key as a number; the text "true" would not
    // convert and would fall back to off.
    settings.setValue(kNeverShow, on ? 1 : 0);
    settings.sync();
}
