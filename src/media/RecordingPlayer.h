#pragma once

#include <QObject>
#include <QString>

class AudioIO;
class RecordingsModel;
class Settings;

// Playing a recording of the list: "Odtwarzaj" and "Zatrzymaj", the position bar
// (a second per tick of the main window's clock, a seek where it is let go), and
// the end of the recording.
class RecordingPlayer : public QObject
{
    Q_OBJECT
public:
    RecordingPlayer(AudioIO &audio, Settings &settings, RecordingsModel &list, QObject *parent = nullptr);

    void setCaption(const QString &caption) { m_caption = caption; }

    // "Odtwarzaj" for a row of the list (-1: none chosen).
    void play(int row);
    // "Zatrzymaj".
    void stop();
    // The main window's one-second clock.
    void tick();
    // The bar let go at a second of the recording.
    void seekTo(int seconds);

    bool isPlaying() const { return m_playing; }
    int position() const { return m_position; }
    int length() const { return m_length; }

signals:
    void playingChanged(bool playing);
    void positionChanged(int position, int length);

private:
    void ended(int code);
    void reset();

    AudioIO &m_audio;
    Settings &m_settings;
    RecordingsModel &m_list;
    QString m_caption;
    bool m_playing = false;
    int m_position = 0;
    int m_length = 0;
};
