/*
 * Plays a sound file for each client event through a single QMediaPlayer, so a new sound replaces
 * the one playing. play() and test() lead through start() and load() to the player, whose status
 * and error signals come back to onStatus() and onError() and are charged to the event in
 * m_current. A file that cannot be used has its path replaced by kNoFile, which keeps later calls
 * from trying it again until a new path is set.
 */
#include "SoundPlayer.h"

#include "foundation/LogInfo.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

const QString SoundPlayer::kNoFile = QStringLiteral("Brak pliku");

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
    for (int event = 0; event < kEventCount; ++event)
        m_sounds[event].path = defaultPath(event);
}

SoundPlayer::~SoundPlayer() = default;

// The table follows the order of Event; the CTI ring, number 4, gets "sounds/ringin.wav" beside
// the program.
QString SoundPlayer::defaultPath(int event)
{
    static const char *const files[kEventCount] = {"chimes.wav", "ding.wav",   "dz.wav",
                                                   "ringin.wav", "ringin.wav", "ringin.wav"};
    if (!isValidEvent(event))
        return QString();
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("sounds/") + QLatin1String(files[event]));
}

void SoundPlayer::setPath(int event, const QString &path)
{
    if (isValidEvent(event))
        m_sounds[event].path = path;
}

QString SoundPlayer::path(int event) const
{
    return isValidEvent(event) ? m_sounds[event].path : QString();
}

void SoundPlayer::setEnabled(int event, bool enabled)
{
    if (isValidEvent(event))
        m_sounds[event].enabled = enabled;
}

bool SoundPlayer::isEnabled(int event) const
{
    return isValidEvent(event) && m_sounds[event].enabled;
}

void SoundPlayer::play(int event)
{
    logInfo("Odtwarza dzwiek dla funkcji %d", event);
    if (!isValidEvent(event) || (inVoipConversation && inVoipConversation()))
        return;
    m_repeats = 0;
    m_repeat = event == CtiRing || event == VoipRing;
    if (!hasFile(m_sounds[event].path) || !m_sounds[event].enabled)
        return;
    start(event);
}

void SoundPlayer::test(int event)
{
    // The switch and a running conversation are not consulted here, unlike in play().
    if (!isValidEvent(event) || !hasFile(m_sounds[event].path))
        return;
    m_repeats = 0;
    m_repeat = false;
    start(event);
}

void SoundPlayer::open(int event)
{
    if (!isValidEvent(event) || !hasFile(m_sounds[event].path))
        return;
    if (QFileInfo(m_sounds[event].path).isFile()) {
        // Set before loading, so that an error from this preload is ignored by onError(); start()
        // clears it again.
        m_quietErrors = true;
        load(event);
    }
}

void SoundPlayer::stopRinging()
{
    m_repeat = false;
    if (m_player)
        m_player->stop();
}

bool SoundPlayer::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

QMediaPlayer *SoundPlayer::player()
{
    if (!m_player) {
        // Created on first use: the media framework starts threads and a pipeline.
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
                [this](QMediaPlayer::MediaStatus status) { onStatus(status); });
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this] { onError(); });
    }
    return m_player;
}

void SoundPlayer::load(int event)
{
    const QUrl source = QUrl::fromLocalFile(m_sounds[event].path);
    QMediaPlayer *media = player();
    // Set before the source changes, so that an error raised by setSource() is charged to the
    // right event.
    m_current = event;
    // An unchanged source is not loaded again; this is what makes open() worthwhile, and events
    // sharing one file gain from it too.
    if (media->source() != source)
        media->setSource(source);
}

// Open, rewind and play. A file that is not there fails at once; one the
// media framework cannot read fails when it says so (onError).
void SoundPlayer::start(int event)
{
    const QFileInfo file(m_sounds[event].path);
    if (!file.isFile() || !file.isReadable()) {
        markMissing(event);
        return;
    }
    m_quietErrors = false;
    load(event);
    // Stopping and rewinding makes the sound start from its beginning even if the same file is
    // still playing.
    m_player->stop();
    m_player->setPosition(0);
    m_player->play();
    emit started(event);
}

void SoundPlayer::markMissing(int event)
{
    // The path changes before the signal, so a slot asking path() already gets kNoFile.
    m_sounds[event].path = kNoFile;
    m_repeat = false;
    emit fileMissing(event);
}

void SoundPlayer::onStatus(int status)
{
    if (status != QMediaPlayer::EndOfMedia || !m_repeat)
        return;
    // The end of the first play makes the count 1 and starts the second. The end of the 20th makes
    // it 20, which switches repeating off but still starts the 21st, whose end is then ignored
    // above.
    ++m_repeats;
    if (m_repeats >= kMaxRepeats) {
        m_repeat = false;
        m_repeats = 0;
    }
    m_player->setPosition(0);
    m_player->play();
    emit started(m_current);
}

void SoundPlayer::onError()
{
    if (m_quietErrors || !isValidEvent(m_current) || !hasFile(m_sounds[m_current].path))
        return;
    // Without any output the failure may be the missing device, not the file.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        logInfo("Brak urządzenia dźwiękowego: %s", m_player->errorString());
        return;
    }
    m_player->stop();
    markMissing(m_current);
}
