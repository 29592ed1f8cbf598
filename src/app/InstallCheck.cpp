/*
 * Tests what the program needs at run time and prints one line for each piece. The helpers turn a
 * library, file, translation or plug-in into a Piece record; run() gathers the records first and
 * only then translates and prints them. One missing piece makes the result false, but the
 * remaining lines are still printed.
 */
#include "InstallCheck.h"

#include "HelpFile.h"

#include "media/CQuorixPJdll.h"
#include "news/TQuorixNewsThread.h"
#include "notify/SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>
#include <QSet>
#include <QTranslator>

namespace {

struct Piece
{
    // Untranslated source text; run() passes it through the translate function when it prints the
    // line.
    const char *name;
    QString where;
    bool found;
};

// Loaded, not only present: a library whose own dependencies are missing fails here.
// It stays loaded until the process ends, as the program keeps it.
Piece library(const char *name, const QString &path, const char *entryPoint)
{
    QLibrary loaded(path);
    // Loading is not enough: the entry point must resolve too, so a different library under the
    // same file name counts as missing.
    const bool found = loaded.load() && loaded.resolve(entryPoint) != nullptr;
    return {name, found ? path : path + QStringLiteral(" (") + loaded.errorString() + u')', found};
}

Piece file(const char *name, const QString &path)
{
    // An empty path means not found, which is what HelpFile::path() gives when there is no guide;
    // a folder is refused too.
    return {name, path, !path.isEmpty() && QFileInfo(path).isFile()};
}

Piece translation(const char *name, const QString &resource)
{
    // A local translator that is never installed, so the check leaves the program's language
    // alone.
    QTranslator translator;
    return {name, resource, translator.load(resource) && !translator.isEmpty()};
}

Piece plugin(const char *name, const QString &relative)
{
    // Unlike library(), this only looks for the file and loads nothing.
    return file(name, QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath(relative));
}

} // namespace

bool InstallCheck::run(QTextStream &out, const Translate &text)
{
    QList<Piece> pieces{
        library(QT_TRANSLATE_NOOP("CommandLine", "biblioteka wiadomości"), TQuorixNewsThread::defaultLibraryPath(),
                "QuorixNewsInit"),
        library(QT_TRANSLATE_NOOP("CommandLine", "biblioteka VoIP"), CQuorixPJdll::defaultFileName(), "pjdll_init"),
    };
    // Events may share a default sound; a path already seen gets no second line.
    QSet<QString> sounds;
    for (int event = 0; event < SoundPlayer::kEventCount; ++event) {
        const QString path = SoundPlayer::defaultPath(event);
        if (!sounds.contains(path))
            pieces.append(file(QT_TRANSLATE_NOOP("CommandLine", "dźwięk"), path));
        sounds.insert(path);
    }
    pieces.append(file(QT_TRANSLATE_NOOP("CommandLine", "pomoc"), HelpFile::path()));
    pieces.append(
        translation(QT_TRANSLATE_NOOP("CommandLine", "tłumaczenie angielskie"), QStringLiteral(":/i18n/ostrel_en")));
    pieces.append(
        translation(QT_TRANSLATE_NOOP("CommandLine", "tłumaczenie rosyjskie"), QStringLiteral(":/i18n/ostrel_ru")));
    pieces.append(
        plugin(QT_TRANSLATE_NOOP("CommandLine", "wtyczka ekranu Qt (xcb)"), QStringLiteral("platforms/libqxcb.so")));
    pieces.append(plugin(QT_TRANSLATE_NOOP("CommandLine", "wtyczka dźwięku Qt (GStreamer)"),
                         QStringLiteral("multimedia/libgstreamermediaplugin.so")));

    bool complete = true;
    for (const Piece &piece : std::as_const(pieces)) {
        const QString state = piece.found ? text(QT_TRANSLATE_NOOP("CommandLine", "jest"))
                                          : text(QT_TRANSLATE_NOOP("CommandLine", "BRAK"));
        // Padding lines up the columns; a name longer than 32 characters is not cut, it pushes the
        // path right.
        out << state.leftJustified(7) << u' ' << text(piece.name).leftJustified(32) << u' '
            << (piece.where.isEmpty() ? QStringLiteral("-") : piece.where) << u'\n';
        complete = complete && piece.found;
    }
    out.flush();
    return complete;
}
