#include "TQuorixNewsThread.h"

#include "foundation/LogInfo.h"
#include "news/QuorixNewsApi.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <utility>

std::atomic<bool> TQuorixNewsThread::s_libraryLoaded{false};

QString TQuorixNewsThread::defaultLibraryPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libquorixnews.so"));
}

TQuorixNewsThread::TQuorixNewsThread(int showArg, QObject *parent)
    : TQuorixNewsThread(showArg, defaultLibraryPath(), parent)
{
}

TQuorixNewsThread::TQuorixNewsThread(int showArg, QString libraryPath, QObject *parent)
    : QThread(parent)
    , m_showArg(showArg)
    , m_libraryPath(std::move(libraryPath))
{
}

void TQuorixNewsThread::run()
{
    bool idle = false;
    if (!s_libraryLoaded.compare_exchange_strong(idle, true)) {
        emit newsDone(false, QUORIXNEWS_NOT_SHOWN);
        return;
    }
    int showResult = QUORIXNEWS_NOT_SHOWN;
    const bool ran = runLibrary(showResult);
    s_libraryLoaded.store(false);
    emit newsDone(ran, showResult);
}

bool TQuorixNewsThread::runLibrary(int &showResult) const
{
    QLibrary library(m_libraryPath);
    if (!library.load())
        return false;
    const auto init = reinterpret_cast<QuorixNewsInit_fn>(library.resolve("QuorixNewsInit"));
    const auto show = reinterpret_cast<QuorixNewsShow_fn>(library.resolve("QuorixNewsShow"));
    const auto close = reinterpret_cast<QuorixNewsClose_fn>(library.resolve("QuorixNewsClose"));
    if (!init || !show || !close) {
        logInfo("News library %s lacks an entry point; news skipped", m_libraryPath);
        library.unload();
        return false;
    }
    init();
    showResult = show(m_showArg);
    close();
    library.unload();
    return true;
}
