/*
 * The news library's interface: six C entry points. The client loads the library
 * by file name (libquorixnews.so beside the program) and never links it.
 *
 * Threads. QuorixNewsInit talks to the news server on the calling thread (with or
 * without an event loop) and blocks until it is done. The dialogs of
 * QuorixNewsShow and QuorixNewsConfig always run on the application's GUI thread:
 * called from another thread, the call is handed over and the caller waits for
 * the result, so the GUI thread must keep its event loop running meanwhile.
 * Without a QApplication both return 1 and show nothing.
 *
 * Store. The news, the never-show flag and the server's address live in the
 * settings key "Software\Quorix Sp. z o.o.\QuorixNews\Settings". The first entry
 * point that needs them reads them; unloading the library writes them back.
 *
 * QuorixNewsClose. The Windows client passes Show's result, which was never
 * read. On this ABI the function takes no argument; the client calls it with none.
 */
#ifndef QUORIX_NEWS_API_H
#define QUORIX_NEWS_API_H

#ifdef __cplusplus
extern "C" {
#endif

/* (void): in C an empty list would mean "any arguments". */
/* NOLINTBEGIN(modernize-redundant-void-arg, modernize-use-using) */

#if defined(_WIN32)
#define QUORIXNEWS_EXPORT __declspec(dllexport)
#else
#define QUORIXNEWS_EXPORT __attribute__((visibility("default")))
#endif

/* Results. */
enum {
    QUORIXNEWS_OK = 0,
    QUORIXNEWS_NOT_SHOWN = 1, /* Show: not shown, or closed other than by its button; Config: cancelled */
    QUORIXNEWS_NO_SOCKET = 2  /* Init: the connection object could not be created */
};

/* Show's flag. */
enum { QUORIXNEWS_SHOW_IF_NEW = 0, QUORIXNEWS_SHOW_ALWAYS = 1 };

/* Reads the store when not read yet, then fetches the server's news and merges them. */
QUORIXNEWS_EXPORT int QuorixNewsInit(void);
/* Decides whether there is news to show and shows the news dialog modally;
 * QUORIXNEWS_SHOW_ALWAYS shows it even when there is nothing new. */
QUORIXNEWS_EXPORT int QuorixNewsShow(int flag);
/* Does nothing; returns 0. */
QUORIXNEWS_EXPORT int QuorixNewsClose(void);
/* The configuration dialog; 0 when confirmed with OK. */
QUORIXNEWS_EXPORT int QuorixNewsConfig(void);
/* The never-show flag: 1 when news is never shown by itself. */
QUORIXNEWS_EXPORT int QuorixNewsGetShowNewsFlag(void);
/* Sets the never-show flag (non-zero sets it) and stores it; returns 0. */
QUORIXNEWS_EXPORT int QuorixNewsSetShowNewsFlag(int flag);

typedef int (*QuorixNewsInit_fn)(void);
typedef int (*QuorixNewsShow_fn)(int);
typedef int (*QuorixNewsClose_fn)(void);
typedef int (*QuorixNewsConfig_fn)(void);
typedef int (*QuorixNewsGetShowNewsFlag_fn)(void);
typedef int (*QuorixNewsSetShowNewsFlag_fn)(int);

/* NOLINTEND(modernize-redundant-void-arg, modernize-use-using) */

#ifdef __cplusplus
}
#endif

#endif
