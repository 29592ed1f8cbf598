#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// The program's help: an HTML guide that ships beside the program (or, from a
// build folder, in the source tree), opened in the desktop's browser.
class HelpFile
{
public:
    // The guide's first page, or an empty path when it is nowhere to be found.
    static QString path();
    // Opens it; a failure says so in a message box.
    static bool open();
    // How a file is opened (tests replace it); by default the desktop's handler.
    static void setOpener(std::function<bool(const QUrl &)> opener);
};
