// The library's exported entry points, each handed to its one state.
#include "QuorixNewsApi.h"

#include "NewsLibrary.h"

extern "C" {

int QuorixNewsInit()
{
    return NewsLibrary::instance().init();
}

int QuorixNewsShow(int flag)
{
    return NewsLibrary::instance().show(flag);
}

int QuorixNewsClose()
{
    return QUORIXNEWS_OK;
}

int QuorixNewsConfig()
{
    return NewsLibrary::instance().config();
}

int QuorixNewsGetShowNewsFlag()
{
    return NewsLibrary::instance().neverShowFlag();
}

int QuorixNewsSetShowNewsFlag(int flag)
{
    return NewsLibrary::instance().setNeverShowFlag(flag);
}

} // extern "C"
