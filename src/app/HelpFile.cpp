/*
 * Finds the guide's first page on disk and hands it to a replaceable opener. A missing guide and a
 * failed opener end in the same warning and a false result.
 */
#include "HelpFile.h"

#include "foundation/MessageBoxService.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace {

// Returned by reference, so setOpener replaces the one function that open() calls, for the whole
// program.
std::function<bool(const QUrl &)> &opener()
{
    static std::function<bool(const QUrl &)> open = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return open;
}

} // namespace

QString HelpFile::path()
{
    const QString exe = QCoreApplication::applicationDirPath();
    // Beside the program, one folder up (a build's tests), in an installed tree.
    const QStringList candidates{exe + QStringLiteral("/help/index.html"), exe + QStringLiteral("/../help/index.html"),
                                 exe + QStringLiteral("/../share/ostrel/help/index.html")};
    // The first existing file wins. cleanPath folds the step up: /a/bin/../help/index.html becomes
    // /a/help/index.html.
    for (const QString &candidate : candidates)
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
    return QString();
}

bool HelpFile::open()
{
    const QString guide = path();
    if (!guide.isEmpty() && opener()(QUrl::fromLocalFile(guide)))
        return true;
    MessageBoxService::ask(QCoreApplication::translate("TOkno", "Ostrel"),
                           QCoreApplication::translate("TOkno", "Otwarcie pliku pomocy nie powiodło się."),
                           MessageBoxService::Icon::Warning);
    return false;
}

void HelpFile::setOpener(std::function<bool(const QUrl &)> open)
{
    opener() = std::move(open);
}
