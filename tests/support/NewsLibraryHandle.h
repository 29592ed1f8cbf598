#pragma once

#include "news/QuorixNewsApi.h"

#include <QLibrary>
#include <QString>

// The news library loaded by file name, as the client loads it, with its six
// entry points. Unloading runs the library's end, which writes its store.
class NewsLibraryHandle
{
public:
    explicit NewsLibraryHandle(const QString &path);
    ~NewsLibraryHandle();

    // Loads and resolves every entry point; false when one is missing.
    bool load();
    bool unload();
    bool isLoaded() const { return m_library.isLoaded(); }
    QString errorString() const { return m_library.errorString(); }

    int init() const { return m_init(); }
    int show(int flag) const { return m_show(flag); }
    int close() const { return m_close(); }
    int config() const { return m_config(); }
    int neverShowFlag() const { return m_getFlag(); }
    int setNeverShowFlag(int flag) const { return m_setFlag(flag); }

    NewsLibraryHandle(const NewsLibraryHandle &) = delete;
    NewsLibraryHandle &operator=(const NewsLibraryHandle &) = delete;

private:
    QLibrary m_library;
    QuorixNewsInit_fn m_init = nullptr;
    QuorixNewsShow_fn m_show = nullptr;
    QuorixNewsClose_fn m_close = nullptr;
    QuorixNewsConfig_fn m_config = nullptr;
    QuorixNewsGetShowNewsFlag_fn m_getFlag = nullptr;
    QuorixNewsSetShowNewsFlag_fn m_setFlag = nullptr;
};
