/*
 * Plays one recording at a time and keeps the playing flag, position and length that the position
 * bar shows. A start passes through the checks in play before any state changes, so a refused
 * start leaves the previous state as it was. The position is counted by tick rather than read from
 * the audio, and seekTo moves both together. Stopping by hand, a stop reported by the audio and
 * the end of the file all meet in reset.
 */
#include "RecordingPlayer.h"

#include "AudioErrors.h"
#include "AudioIO.h"
#include "RecordingSettings.h"
#include "RecordingsModel.h"

#include "foundation/MessageBoxService.h"

RecordingPlayer::RecordingPlayer(AudioIO &audio, Settings &settings, RecordingsModel &list, QObject *parent)
    : QObject(parent)
    , m_audio(audio)
    , m_settings(settings)
    , m_list(list)
    , m_caption(tr("Ostrel"))
{
    connect(&audio, &AudioIO::playbackEnded, this, &RecordingPlayer::ended);
    // A stop carries no code and only resets; an end carries one, which ended may report.
    connect(&audio, &AudioIO::playbackStopped, this, &RecordingPlayer::reset);
}

void RecordingPlayer::play(int row)
{
    if (row < 0 || row >= m_list.rowCount()) {
        MessageBoxService::ask(m_caption, tr("Wybierz nagranie które ma być odtwarzanie"),
                               MessageBoxService::Icon::Information);
        return;
    }
    const QStringList devices = WaveInOut::playbackDeviceNames();
    if (devices.isEmpty()) {
        MessageBoxService::ask(m_caption, tr("Lista urządzeń wyjściowych audio jest pusta.\n"),
                               MessageBoxService::Icon::Warning);
        return;
    }
    const RecordingEntry &entry = m_list.entry(row);
    const int device = WaveInOut::indexOfName(devices, RecordingSettings(m_settings).playbackDevice());
    const int error = m_audio.startPlayback(device, entry.path);
    if (error != AudioErrors::None) {
        MessageBoxService::ask(m_caption,
                               tr("Błąd przy próbie zainicjowania odtwarzania nagrania.\nKod błędu: ") +
                                   QString::number(error) + QStringLiteral(".\n") + AudioErrors::text(error),
                               MessageBoxService::Icon::Warning);
        return;
    }
    m_playing = true;
    m_position = 0;
    // This length is the upper bound for both tick and seekTo.
    m_length = int(entry.seconds);
    emit playingChanged(true);
    emit positionChanged(m_position, m_length);
}

void RecordingPlayer::stop()
{
    m_audio.stopPlayback();
    reset();
}

void RecordingPlayer::tick()
{
    // A 65-second recording counts up to 65 and stays there until reset.
    if (!m_playing || m_position >= m_length)
        return;
    ++m_position;
    emit positionChanged(m_position, m_length);
}

void RecordingPlayer::seekTo(int seconds)
{
    if (!m_playing)
        return;
    m_position = qBound(0, seconds, m_length);
    m_audio.seek(m_position);
    emit positionChanged(m_position, m_length);
}

void RecordingPlayer::reset()
{
    // Remembered so that playingChanged(false) goes out once, even when reset runs again for the
    // same playback.
    const bool was = m_playing;
    m_playing = false;
    m_position = 0;
    emit positionChanged(0, m_length);
    if (was)
        emit playingChanged(false);
}

void RecordingPlayer::ended(int code)
{
    // The state goes back first, so the controls do not wait for the message.
    reset();
    if (code != AudioErrors::None)
        MessageBoxService::ask(m_caption, tr("Wystąpił błąd przy odtwarzaniu nagrania. ") + AudioErrors::text(code),
                               MessageBoxService::Icon::Warning);
}
