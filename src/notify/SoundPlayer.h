#pragma once

#include "foundation/SoundEvent.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QAudioOutput;
class QMediaPlayer;

// The six sound events of the client (connected, disconnected, message, calendar,
// CTI ring, VoIP ring), each with its file and its switch, played through one
// media player. The two rings repeat until stopped, up to 21 plays in all.
class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    enum Event { Connected = 0, Disconnected, Message, Calendar, CtiRing, VoipRing };
    static constexpr int kEventCount = 6;
    // Repeats after the first play; a ring sounds kMaxRepeats + 1 times at most.
    static constexpr int kMaxRepeats = 20;
    // A path meaning "no file"; kept in the settings, so never translated.
    static const QString kNoFile;

    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    // The bundled file of an event, in the "sounds" folder beside the program.
    static QString defaultPath(int event);

    void setPath(int event, const QString &path);
    QString path(int event) const;
    void setEnabled(int event, bool enabled);
    bool isEnabled(int event) const;

    // Play an event's sound if its switch is on; the rings repeat.
    void play(int event);
    void play(SoundEvent event) { play(int(event)); }
    // The test button: plays once, whatever the switch says.
    void test(int event);
    // Loads an event's file without playing it, so the first real sound starts
    // promptly; failures are ignored.
    void open(int event);
    void stopRinging();

    bool isPlaying() const;
    bool isRepeating() const { return m_repeat; }
    int repeatCount() const { return m_repeats; }
    // The event whose file the player holds, -1 before the first.
    int currentEvent() const { return m_current; }

    // True while a VoIP conversation runs; no sound is played then.
    std::function<bool()> inVoipConversation;

signals:
    // Every start of play, repeats included.
    void started(int event);
    // The event's file could not be opened or played; its path is now kNoFile.
    void fileMissing(int event);

private:
    struct Sound
    {
        QString path;
        bool enabled = false;
    };
    static bool isValidEvent(int event) { return event >= 0 && event < kEventCount; }
    static bool hasFile(const QString &path) { return !path.isEmpty() && path != kNoFile; }
    QMediaPlayer *player();
    void load(int event);
    void start(int event);
    void markMissing(int event);
    void onStatus(int status);
    void onError();

    std::array<Sound, kEventCount> m_sounds;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    int m_current = -1;
    bool m_repeat = false;
    int m_repeats = 0;
    // Errors of a file loaded by open() are not the user's concern.
    bool m_quietErrors = false;
};
