/*
 * Builds the audio device, the list, the recorder and the player, wires them together and passes
 * the window's clock, caption and end on to them. Recorder and player are given the same device
 * and list, so those two are made first and destroyed last.
 */
#include "RecordingHost.h"

#include "AudioIO.h"
#include "CallRecorder.h"
#include "RecordingOptions.h"
#include "RecordingPlayer.h"
#include "RecordingsModel.h"
#include "RecordingsPage.h"
#include "TfrmAudioStorageOverrun.h"

#include "contacts/NumberNames.h"

#include <QWidget>

RecordingHost::RecordingHost(const Parts &parts, QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_audio(std::make_unique<AudioIO>())
    , m_list(std::make_unique<RecordingsModel>())
    , m_recorder(std::make_unique<CallRecorder>(*m_audio, parts.settings, parts.calls, *m_list))
    , m_player(std::make_unique<RecordingPlayer>(*m_audio, parts.settings, *m_list))
    , m_ownPhones(parts.ownPhones)
{
    const NumberNames &names = parts.names;
    // The lookup refers to the caller's NumberNames, which has to outlive the list; it is set
    // before loadList() brings in entries.
    m_list->nameOf = [&names](const QString &number) { return names.NameOfNumber(number); };
    connect(m_recorder.get(), &CallRecorder::overrunWarningRequested, this, &RecordingHost::showOverrunWarning);
    m_recorder->loadList();
}

// The window's end steps ran shutDown(); by now the client it used may be gone,
// so only the device stops here (AudioIO's own end).
RecordingHost::~RecordingHost() = default;

RecordingsPage *RecordingHost::makePage(QWidget *parent)
{
    return new RecordingsPage(*m_recorder, *m_player, *m_list, parent);
}

RecordingOptions *RecordingHost::makeOptions(QWidget *parent)
{
    return new RecordingOptions(m_recorder->settings(), m_ownPhones, parent);
}

void RecordingHost::setCaption(const QString &caption)
{
    m_recorder->setCaption(caption);
    m_player->setCaption(caption);
}

void RecordingHost::tick()
{
    m_recorder->tick();
    m_player->tick();
}

void RecordingHost::shutDown()
{
    // The recorder stops playback as well, so the player needs no call of its own.
    m_recorder->shutDown();
}

void RecordingHost::showOverrunWarning()
{
    // Closing the window deletes it and the QPointer turns null, so the next warning builds a new
    // one; one still open is raised.
    if (!m_overrunWindow) {
        m_overrunWindow = new TfrmAudioStorageOverrun(m_recorder->settings(), m_window);
        m_overrunWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_overrunWindow->show();
    m_overrunWindow->raise();
}
