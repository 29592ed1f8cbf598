/*
 * Connects the own contact tab's export and import requests to two windows that are created once,
 * owned by the main window and raised again on each request. Without an own tab nothing is
 * created.
 */
#include "ContactFilesWiring.h"

#include "TOkno.h"

#include "contacts/ContactImport.h"
#include "contacts/ContactListModel.h"
#include "contacts/ContactTab.h"
#include "contacts/TExportuj.h"
#include "contacts/TImport_kont.h"
#include "core/Klient.h"
#include "link/CtiLink.h"

void ContactFilesWiring::attach(TOkno &window)
{
    ContactTab *own = window.contactTab(false);
    if (!own)
        return;
    Klient &k = window.klient();
    auto *exportWindow = new TExportuj(&window);
    QObject::connect(own, &ContactTab::exportRequested, exportWindow, [exportWindow, own] {
        exportWindow->setSource(own->model());
        exportWindow->show();
        exportWindow->raise();
    });

    auto *import = new ContactImport(k.contacts(), &window);
    auto *importWindow = new TImport_kont(*import, &window);
    QObject::connect(own, &ContactTab::importRequested, importWindow, [importWindow, import, &k, &window] {
        const DatabaseAddress &database = k.link().database();
        // The database address is read at each click. A running import ends the request here, so
        // its database is not replaced in the middle of the work.
        if (TImport_kont::refuseWithoutDatabase(database, window.windowTitle()) || import->isRunning())
            return;
        import->setDatabase(database);
        importWindow->show();
        importWindow->raise();
    });
}
