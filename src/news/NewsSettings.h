#pragma once

#include "NewsStore.h"

#include <QString>

#include <optional>

class QSettings;

// The store's key, "Software\Quorix Sp. z o.o.\QuorixNews\Settings", kept the way
// the client keeps its keys: an INI file named after the key's first three parts
// below "software" (so the key's values stand at the file's top level and each
// item's subkey "0".."5" is a section), in the user's settings folder
// ($OSTREL_SETTINGS_DIR/user when that is set). Only a regular file of at most
// 1 MB without serialized values is ever opened; anything else leaves the store
// on its defaults, neither read nor written. Every access opens the file afresh,
// so no settings object outlives its call or crosses threads.
class NewsSettings
{
public:
    // The web address of the labels and the server the key names when it names none.
    static inline const QString kWebAddress = QStringLiteral("https://www.quorix.pl/");
    static inline const QString kDefaultHost = QStringLiteral("news.quorix.pl");

    // The settings file's path for the current user.
    static QString defaultFilePath();
    // The server used when the key names none: $OSTREL_NEWS_DEFAULT_HOST or kDefaultHost.
    static QString defaultHost();

    explicit NewsSettings(QString filePath = defaultFilePath());

    QString filePath() const { return m_filePath; }
    // Whether the file may be read and written (a regular file within the size limit, or none yet).
    bool isUsable() const;

    // Reads the store, writing the default of each missing value back. A store
    // without a server address is a first run.
    void load(NewsStore &store, qint64 now) const;
    // What the library writes as it ends: the presentation time, never-show and the news.
    void save(const NewsStore &store, qint64 now) const;
    void writeServer(const QString &host, int port) const;
    void writeNeverShow(bool on) const;

private:
    static void loadItems(QSettings &settings, NewsStore &store, qint64 now);
    // The item of the settings' current group, when it has an index.
    static std::optional<NewsItem> readItem(const QSettings &settings, qint64 now);

    QString m_filePath;
};
