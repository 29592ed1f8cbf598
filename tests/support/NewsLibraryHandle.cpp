/*
 * Loads a shared library at run time and resolves its entry points into function pointers, which
 * the wrappers call unchecked, so load() must have returned true first.
 */
#include "NewsLibraryHandle.h"

NewsLibraryHandle::NewsLibraryHandle(const QString &path)
    : m_library(path)
{
}

NewsLibraryHandle::~NewsLibraryHandle()
{
    if (m_library.isLoaded())
        m_library.unload();
}

bool NewsLibraryHandle::load()
{
    if (!m_library.load())
        return false;
    m_init = reinterpret_cast<QuorixNewsInit_fn>(m_library.resolve("QuorixNewsInit"));
    m_show = reinterpret_cast<QuorixNewsShow_fn>(m_library.resolve("QuorixNewsShow"));
    m_close = reinterpret_cast<QuorixNewsClose_fn>(m_library.resolve("QuorixNewsClose"));
    m_config = reinterpret_cast<QuorixNewsConfig_fn>(m_library.resolve("QuorixNewsConfig"));
    m_getFlag = reinterpret_cast<QuorixNewsGetShowNewsFlag_fn>(m_library.resolve("QuorixNewsGetShowNewsFlag"));
    m_setFlag = reinterpret_cast<QuorixNewsSetShowNewsFlag_fn>(m_library.resolve("QuorixNewsSetShowNewsFlag"));
    // A missing symbol resolves to null; the library then stays loaded although the result is
    // false.
    return m_init && m_show && m_close && m_config && m_getFlag && m_setFlag;
}

bool NewsLibraryHandle::unload()
{
    // The resolved pointers keep their old values, so no entry point may be called after this
    // until load() succeeds again.
    return m_library.unload();
}
