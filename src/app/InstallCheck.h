#pragma once

#include <QString>
#include <QTextStream>

#include <functional>

// What the program looks for at run time, beside itself and in Qt's folders:
// the two libraries it loads by file name, the bundled sounds, the user guide,
// its compiled translations, and the Qt plug-ins it cannot show or sound without.
// Each piece is printed found or missing, in the system's language; an installation is checked
// without a display (ostrel --check-install).
class InstallCheck
{
public:
    using Translate = std::function<QString(const char *)>;

    // Prints every piece; true when all of them were found.
    static bool run(QTextStream &out, const Translate &text);
};
