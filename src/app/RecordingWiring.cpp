/*
 * Joins a RecordingHost to the window: attach builds it from the client's parts, hangs its page,
 * options and indicator on the window, then feeds it the clock and the closing signal. It has to
 * run before SettingsArea::loadLayout, which restores the visibility only of pages already added.
 */
#include "RecordingWiring.h"

#include "CallPanel.h"
#include "ConfigPage.h"
#include "TOkno.h"

#include "core/Klient.h"
#include "media/CallRecorder.h"
#include "media/RecordingHost.h"
#include "media/RecordingOptions.h"
#include "media/RecordingsPage.h"
#include "notify/VoiceMailPage.h"

#include <QHeaderView>
#include <QTableView>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

void RecordingWiring::attach(TOkno &window)
{
    Klient &k = window.klient();
    auto *host = new RecordingHost({k.settings(), k.calls(), k.numberNames(), k.ownPhones()}, &window);
    host->setCaption(window.windowTitle());

    if (auto *pages = qobject_cast<QTabWidget *>(window.settingsArea())) {
        RecordingsPage *page = host->makePage(pages);
        // With voice mail at index 3 the page lands at 4; were voice mail not among the tabs,
        // indexOf would give -1 and the page would come first.
        const int at = pages->insertTab(pages->indexOf(window.voiceMailPage()) + 1, page, TOkno::tr("Nagrania"));
        pages->setTabVisible(at, false);
        window.registerListView(page->list()->objectName(), page->list()->horizontalHeader());
    }
    window.configPage()->addSection(host->makeOptions(window.configPage()));
    // The face's recording picture: it shows the state, it does not start anything.
    auto *skin = new QToolButton;
    skin->setObjectName(QStringLiteral("btnRecordSkin"));
    skin->setToolTip(TOkno::tr("Nagrywanie rozmów lub notatek głosowych"));
    skin->setAutoRaise(true);
    skin->setCheckable(true);
    // Mouse clicks pass through, so they cannot toggle the button and put its colour out of step
    // with the recorder.
    skin->setAttribute(Qt::WA_TransparentForMouseEvents);
    skin->setText(QStringLiteral("●"));
    skin->setStyleSheet(QStringLiteral("QToolButton { color: #909090; } QToolButton:checked { color: #d00000; }"));
    QObject::connect(&host->recorder(), &CallRecorder::recordingChanged, skin, &QToolButton::setChecked);
    window.callPanel()->addIndicator(skin);
    if (QTimer *clock = window.clock())
        QObject::connect(clock, &QTimer::timeout, host, &RecordingHost::tick);
    QObject::connect(&window, &TOkno::closing, host, &RecordingHost::shutDown);
}
