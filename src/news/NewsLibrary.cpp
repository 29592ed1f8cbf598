/*
 * Carries out the library's calls on one shared store: fetching news into it, showing it, and
 * changing the server and the never-show flag. Each call copies what it needs under the lock, does
 * its slow work on the copies and, if there is a result to keep, takes the lock again to put it
 * back. User choices go to the settings file at once, while the news is written when the object is
 * destroyed.
 */
#include "NewsLibrary.h"

#include "CQuorixNewsCfgDlg.h"
#include "CQuorixNewsDlg.h"
#include "GuiThreadCall.h"
#include "NewsFetcher.h"
#include "NewsLineParser.h"
#include "QuorixNewsApi.h"

#include <QDateTime>
#include <QSettings>
#include <QThread>
#include <QUrl>

namespace {

qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

NewsLibrary &NewsLibrary::instance()
{
    static NewsLibrary library;
    return library;
}

NewsLibrary::NewsLibrary()
{
    // Qt's settings caches come into being with the first settings object. Made
    // here, before this object is registered for destruction, they outlive it
    // even when the process exits with the library still loaded. (A settings
    // object reads its file at once: only a usable one is opened.)
    if (m_settings.isUsable()) {
        const QSettings touch(m_settings.filePath(), QSettings::IniFormat);
    }
}

NewsLibrary::~NewsLibrary()
{
    // A process that never needed the store leaves the settings file as it was.
    if (!m_store)
        return;
    m_settings.save(*m_store, now());
    QThread::msleep(kUnloadPauseMs);
}

NewsStore &NewsLibrary::store()
{
    if (!m_store) {
        m_store.emplace();
        m_settings.load(*m_store, now());
    }
    return *m_store;
}

int NewsLibrary::init()
{
    QString host;
    int port = 0;
    {
        const QMutexLocker lock(&m_mutex);
        host = store().host();
        port = store().port();
    }
    QByteArray received;
    if (!NewsFetcher().fetch(host, quint16(port), received))
        return QUORIXNEWS_NO_SOCKET;
    if (received.isEmpty())
        return QUORIXNEWS_OK;
    const QList<NewsItem> items = NewsLineParser(now()).parseBlock(received);
    const QMutexLocker lock(&m_mutex);
    // Only the news is merged, into the store as it is by now, so a server changed during the
    // fetch is kept.
    store().news().mergeAll(items);
    return QUORIXNEWS_OK;
}

int NewsLibrary::show(int flag)
{
    QList<NewsItem> items;
    bool news = false;
    {
        const QMutexLocker lock(&m_mutex);
        // Asked before the flag is looked at, so decideShow() runs on each call, even when the
        // window is shown regardless of its answer.
        news = store().decideShow();
        items = store().news().items();
    }
    if (!news && flag != QUORIXNEWS_SHOW_ALWAYS)
        return QUORIXNEWS_NOT_SHOWN;
    // The work may refer to a local because run() waits until it is over.
    const auto showDialog = [&items] {
        CQuorixNewsDlg dialog(items, QUrl(NewsSettings::kWebAddress));
        return dialog.exec() == QDialog::Accepted ? QUORIXNEWS_OK : QUORIXNEWS_NOT_SHOWN;
    };
    return GuiThreadCall::run(showDialog, QUORIXNEWS_NOT_SHOWN);
}

int NewsLibrary::config()
{
    QString host;
    int port = 0;
    bool neverShow = false;
    {
        const QMutexLocker lock(&m_mutex);
        host = store().host();
        port = store().port();
        neverShow = store().neverShow();
    }
    const auto askUser = [&host, &port, &neverShow] {
        CQuorixNewsCfgDlg dialog;
        dialog.setValues(host, port, neverShow);
        if (dialog.exec() != QDialog::Accepted)
            return QUORIXNEWS_NOT_SHOWN;
        // Copied back only on acceptance; a cancelled dialog leaves both the store and the file
        // unchanged.
        host = dialog.host();
        port = dialog.port();
        neverShow = dialog.neverShow();
        return QUORIXNEWS_OK;
    };
    if (GuiThreadCall::run(askUser, QUORIXNEWS_NOT_SHOWN) != QUORIXNEWS_OK)
        return QUORIXNEWS_NOT_SHOWN;
    const QMutexLocker lock(&m_mutex);
    store().setServer(host, port);
    store().setNeverShow(neverShow);
    // Written at once because save() leaves the server out: without this the new address would be
    // lost at unload.
    m_settings.writeServer(host, port);
    m_settings.writeNeverShow(neverShow);
    return QUORIXNEWS_OK;
}

int NewsLibrary::neverShowFlag()
{
    const QMutexLocker lock(&m_mutex);
    return store().neverShow() ? 1 : 0;
}

int NewsLibrary::setNeverShowFlag(int flag)
{
    const QMutexLocker lock(&m_mutex);
    // Any non-zero flag means on, so after 5 neverShowFlag() gives 1. On a first call store()
    // loads the file before the new value is written to it.
    store().setNeverShow(flag != 0);
    m_settings.writeNeverShow(flag != 0);
    return QUORIXNEWS_OK;
}
