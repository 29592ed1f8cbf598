#pragma once

#include "TfrmAudioStorageOverrun.h"

#include <QObject>
#include <QPointer>

#include <memory>

class AudioIO;
class CallEvents;
class CallRecorder;
class NumberNames;
class OwnPhonesModel;
class RecordingOptions;
class RecordingPlayer;
class RecordingsModel;
class RecordingsPage;
class Settings;
class QWidget;

// The main window's recorder: the audio device, the list of recordings, the
// recorder and the player, made once for the window's life, with the page, the
// settings group and the near-limit warning window that show them.
class RecordingHost : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        Settings &settings;
        CallEvents &calls;
        const NumberNames &names;
        const OwnPhonesModel &ownPhones;
    };

    RecordingHost(const Parts &parts, QWidget *window);
    ~RecordingHost() override;

    AudioIO &audio() { return *m_audio; }
    RecordingsModel &list() { return *m_list; }
    CallRecorder &recorder() { return *m_recorder; }
    RecordingPlayer &player() { return *m_player; }

    RecordingsPage *makePage(QWidget *parent);
    RecordingOptions *makeOptions(QWidget *parent);
    TfrmAudioStorageOverrun *overrunWindow() const { return m_overrunWindow; }

    // The window's caption, for the recorder's boxes.
    void setCaption(const QString &caption);
    // The one-second clock.
    void tick();
    // The end of the program: recording and playback stop, what is not kept goes.
    void shutDown();

private:
    void showOverrunWarning();

    QWidget *m_window;
    std::unique_ptr<AudioIO> m_audio;
    std::unique_ptr<RecordingsModel> m_list;
    std::unique_ptr<CallRecorder> m_recorder;
    std::unique_ptr<RecordingPlayer> m_player;
    const OwnPhonesModel &m_ownPhones;
    QPointer<TfrmAudioStorageOverrun> m_overrunWindow;
};
