#pragma once

#include "NewsSettings.h"
#include "NewsStore.h"

#include <QMutex>

#include <optional>

// The library's one state behind its entry points. The store is read by the
// first call that needs it and written when the library is unloaded (this
// object's destructor). The lock guards the store only: it is never held over
// the network or a dialog, so the configuration can open while a fetch runs.
class NewsLibrary
{
public:
    static NewsLibrary &instance();
    ~NewsLibrary();

    int init();
    int show(int flag);
    int config();
    int neverShowFlag();
    int setNeverShowFlag(int flag);

    NewsLibrary(const NewsLibrary &) = delete;
    NewsLibrary &operator=(const NewsLibrary &) = delete;

private:
    NewsLibrary();
    // The store, read from the settings the first time; call with the lock held.
    NewsStore &store();

    // Waits after writing the store as the library unloads.
    static constexpr int kUnloadPauseMs = 300;

    QMutex m_mutex;
    NewsSettings m_settings;
    std::optional<NewsStore> m_store;
};
