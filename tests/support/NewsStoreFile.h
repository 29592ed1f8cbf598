#pragma once

#include "news/NewsItem.h"

#include <QList>
#include <QString>
#include <QVariant>

// The news library's store file, written and read the way the library keeps it
// (its key's values at the top level, item i in section "i").
class NewsStoreFile
{
public:
    static inline const QString kHost = QStringLiteral("Adres IP serwera");
    static inline const QString kPort = QStringLiteral("Port serwera");
    static inline const QString kLastPresentation = QStringLiteral("Data ostatniej prezentacji");
    static inline const QString kNeverShow = QStringLiteral("Niepokazuj wiadomości");
    static inline const QString kCount = QStringLiteral("Ilość wiadomości");
    static inline const QString kItemIndex = QStringLiteral("Indeks wiadomości");
    static inline const QString kItemDate = QStringLiteral("Data wiadomości");
    static inline const QString kItemText = QStringLiteral("Wiadomość");
    // The presentation time written by write(): long ago.
    static constexpr qint64 kOldPresentation = 1000;

    // Items of these indices as a store holds them: "zapisana i", published on 2020-01-01.
    static QList<NewsItem> itemsOf(const QList<int> &indices);
    static QList<int> indicesOf(const QList<NewsItem> &items);
    // A day's start in local time, in seconds since 1970.
    static qint64 day(int year, int month, int dayOfMonth);

    // The file below a settings folder ($OSTREL_SETTINGS_DIR).
    explicit NewsStoreFile(const QString &settingsDir);

    QString path() const { return m_path; }
    // A store of these items and this port on 127.0.0.1 (no address: a first run).
    void write(const QList<NewsItem> &items, quint16 port, bool withHost = true, bool neverShow = false) const;
    // Raw bytes instead, its folder made first.
    bool writeRaw(const QByteArray &bytes) const;
    void setValue(const QString &name, const QVariant &value) const;
    QList<NewsItem> items() const;
    QVariant value(const QString &name) const;

private:
    QString m_path;
};
