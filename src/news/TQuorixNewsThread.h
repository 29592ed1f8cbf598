#pragma once

#include <QString>
#include <QThread>

#include <atomic>

// The client's news run: on its own thread it loads the news library by file
// name, calls QuorixNewsInit, QuorixNewsShow(showArg) and QuorixNewsClose, and
// unloads it again (which writes the library's store). The show argument is 0
// at start-up (news only when there is new news) and 1 from the news button.
//
// One run at a time per process: a run that starts while another holds the
// library ends at once. A library that does not load, or lacks one of the three
// entry points, ends the run silently (one line in the diagnostic log for a
// missing entry point): the news are a courtesy, never an error for the user.
//
// The news dialog opens on the GUI thread while this thread waits, so the GUI
// thread must not block on this thread (QThread::wait) during a run. Delete the
// object only after finished() (deleteLater on finished).
class TQuorixNewsThread : public QThread
{
    Q_OBJECT
public:
    // The library beside the program: <applicationDirPath>/libquorixnews.so.
    static QString defaultLibraryPath();
    // Whether a run holds the library now.
    static bool runActive() { return s_libraryLoaded.load(); }

    explicit TQuorixNewsThread(int showArg, QObject *parent = nullptr);
    TQuorixNewsThread(int showArg, QString libraryPath, QObject *parent = nullptr);

    int showArg() const { return m_showArg; }
    QString libraryPath() const { return m_libraryPath; }
    // Takes effect for the next start().
    void setLibraryPath(const QString &path) { m_libraryPath = path; }

signals:
    // At the end of run(): whether the library ran (Init, Show, Close were
    // called) and Show's result (1 when it did not run).
    void newsDone(bool ran, int showResult);

protected:
    void run() override;

private:
    // Loads, calls and unloads; false when the library did not load or lacked an entry point.
    bool runLibrary(int &showResult) const;

    // Set while a run holds the library. (The Windows client cleared its library
    // handle whenever a thread was created; with the news button disabled during
    // a run that was harmless there, but clearing here could let a second run
    // load the library beside one still running, so creation leaves it alone.)
    static std::atomic<bool> s_libraryLoaded;

    int m_showArg;
    QString m_libraryPath;
};
