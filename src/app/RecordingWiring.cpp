#include "RecordingWiring.h"

#include "ConfigPage.h"
#include "TOkno.h"

#include "core/Klient.h"
#include "media/RecordingHost.h"
#include "media/RecordingOptions.h"
#include "media/RecordingsPage.h"
#include "notify/VoiceMailPage.h"

#include <QHeaderView>
#include <QTableView>
#include <QTabWidget>
#include <QTimer>

void RecordingWiring::attach(TOkno &window)
{
    Klient &k = window.klient();
    auto *host = new RecordingHost({k.settings(), k.calls(), k.numberNames(), k.ownPhones()}, &window);
    host->setCaption(window.windowTitle());

    if (auto *pages = qobject_cast<QTabWidget *>(window.settingsArea())) {
        RecordingsPage *page = host->makePage(pages);
        const int at = pages->insertTab(pages->indexOf(window.voiceMailPage()) + 1, page, TOkno::tr("Nagrania"));
        pages->setTabVisible(at, false);
        window.registerListView(page->list()->objectName(), page->list()->horizontalHeader());
    }
    window.configPage()->addSection(host->makeOptions(window.configPage()));
    if (QTimer *clock = window.clock())
        QObject::connect(clock, &QTimer::timeout, host, &RecordingHost::tick);
    QObject::connect(&window, &TOkno::closing, host, &RecordingHost::shutDown);
}
