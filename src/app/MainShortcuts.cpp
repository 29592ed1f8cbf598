/*
 * Binds the window's Alt letters and F1 to its look, its description editor and the help, with
 * each shortcut a child of the window; a second attach would make the keys ambiguous and activated
 * would no longer fire.
 */
#include "MainShortcuts.h"

#include "HelpFile.h"
#include "SettingsArea.h"
#include "TOkno.h"
#include "WindowLook.h"

#include <QShortcut>

void MainShortcuts::attach(TOkno &window)
{
    WindowLook *look = window.look();
    for (const int key : {Qt::Key_H, Qt::Key_F, Qt::Key_U, Qt::Key_B, Qt::Key_S, Qt::Key_T, Qt::Key_K, Qt::Key_D,
                          Qt::Key_P, Qt::Key_R}) {
        auto *shortcut = new QShortcut(QKeySequence(int(Qt::ALT) | key), &window);
        // The key is captured by value because the loop moves on; Alt+P and Alt+R both resolve to
        // TabWersja.
        QObject::connect(shortcut, &QShortcut::activated, look,
                         [look, key] { look->openPage(SettingsArea::pageOfAltKey(key)); });
    }
    QObject::connect(new QShortcut(QKeySequence(int(Qt::ALT) | int(Qt::Key_Z)), &window), &QShortcut::activated, look,
                     [look] { look->setSettingsOpen(!look->isSettingsOpen()); });
    QObject::connect(new QShortcut(QKeySequence(int(Qt::ALT) | int(Qt::Key_O)), &window), &QShortcut::activated,
                     &window, &TOkno::editDescription);
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), &window), &QShortcut::activated, &window,
                     [] { HelpFile::open(); });
}
