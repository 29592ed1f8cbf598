/*
 * Runs call recordings on one AudioIO, which holds the recording state and the folder total in
 * KiB. User requests and telephone events both lead to start(), which checks free space, then the
 * limit, then the folder, before the device starts. What is known of the call waits in m_pending
 * until stopRecording() completes it and appends it to the list. loadList() has to come first,
 * since it sets the total that the limit checks compare and the deletions lower.
 */
#include "CallRecorder.h"

#include "AudioErrors.h"
#include "AudioIO.h"
#include "RecordingFolder.h"
#include "RecordingsModel.h"

#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

MessageBoxService::Answer warn(const QString &caption, const QString &text)
{
    return MessageBoxService::ask(caption, text, MessageBoxService::Icon::Warning);
}

} // namespace

CallRecorder::CallRecorder(AudioIO &audio, Settings &settings, CallEvents &calls, RecordingsModel &list,
                           QObject *parent)
    : QObject(parent)
    , m_audio(audio)
    , m_settings(settings)
    , m_calls(calls)
    , m_list(list)
    , m_caption(tr("Ostrel"))
{
    connect(&calls, &CallEvents::conversationStarted, this, &CallRecorder::conversationStarted);
    connect(&calls, &CallEvents::telephoneStateChanged, this, &CallRecorder::telephoneStateChanged);
    connect(&audio, &AudioIO::recordingFailed, this, &CallRecorder::recordingFailed);
}

bool CallRecorder::isRecording() const
{
    return m_audio.isRecording();
}

std::uint64_t CallRecorder::limitKB() const
{
    return std::uint64_t(m_settings.storageLimitMB()) * 1024;
}

void CallRecorder::loadList()
{
    const RecordingFolder::Scan scan = RecordingFolder::scan(RecordingFolder::resolve(m_settings.folder()));
    m_list.setEntries(scan.entries);
    m_audio.setTotalKB(scan.totalKB);
}

bool CallRecorder::captureListEmpty()
{
    if (!WaveInOut::captureDeviceNames().isEmpty())
        return false;
    warn(m_caption, tr("Lista urządzeń wejściowych audio jest pusta.\n") +
                        tr("Jeżeli posiadasz kartę dźwiękową wykrywającą włożenie wtyczki podłącz źródło sygnału i "
                           "wskaż urządzenie w konfiguracji nagrywania."));
    return true;
}

void CallRecorder::startByHand()
{
    if (captureListEmpty())
        return;
    // Marked before the checks, as the button always did: a start refused for
    // lack of space still counts as the user's.
    m_startedByHand = true;
    start();
}

void CallRecorder::startRecordingAuto()
{
    if (captureListEmpty())
        return;
    m_startedByHand = false;
    start();
}

void CallRecorder::conversationStarted(const QString &number)
{
    const int mode = m_settings.mode();
    // Without the empty check, a call with no number would match an unset recorded telephone and
    // start a recording.
    if (number == m_settings.recordedPhone() && !number.isEmpty() && mode != RecordingSettings::ByHand)
        startRecordingAuto();
}

void CallRecorder::telephoneStateChanged(const QString &number, CallEvents::PhoneState state)
{
    if (state != CallEvents::PhoneState::OnHook || number.isEmpty() || number != m_settings.recordedPhone())
        return;
    // True only for an automatic recording in AutoStart mode: its entry is then not kept, and
    // shutDown() deletes the file unless it is marked kept before.
    stopRecording(!m_startedByHand && m_settings.mode() == RecordingSettings::AutoStart);
}

// The folder's own file system, or that of its nearest existing parent.
bool CallRecorder::diskNearlyFull(const QString &folder) const
{
    QFileInfo existing(folder);
    // The folder may not exist before ensureFolder() runs, so the query climbs to a parent that
    // does. For /data/rec/ with only /data present, the first step drops the trailing slash and
    // the second reaches /data.
    while (!existing.exists() && !existing.isRoot() && !existing.filePath().isEmpty())
        existing = QFileInfo(existing.absolutePath());
    const QStorageInfo storage(existing.absoluteFilePath());
    // A file system that cannot be queried counts as having room, and so does one with exactly the
    // minimum free.
    return storage.isValid() && storage.isReady() && storage.bytesAvailable() < kMinimumFreeBytes;
}

bool CallRecorder::ensureFolder(const QString &folder)
{
    if (QDir().mkpath(folder))
        return true;
    warn(m_caption, tr("Nie udało się utworzyć katalogu dla nagrań audio.\n") +
                        tr("Sprawdź, czy masz uprawnienia do zapisu w katalogu wskazanym w konfiguracji.\n") +
                        tr("Jeżeli nie korzystasz z funkcji nagrywania przestaw tryb nagrywania na ręczny."));
    return false;
}

void CallRecorder::start()
{
    if (m_audio.isRecording())
        return;
    const QString folder = RecordingFolder::resolve(m_settings.folder());
    if (diskNearlyFull(folder)) {
        warn(m_caption, tr("Nagranie nie zostało zainicjowane ze względu na kończące się miejsce na dysku.\n") +
                            tr("Zwolnij dodatkowe miejsce na dysku aby umożliwić nagrywanie rozmów"));
        return;
    }
    if (m_audio.totalKB() > limitKB() && !overrunCheck())
        return;
    // Listeners are told before the device opens, so each failure exit below has to send false
    // again.
    emit recordingChanged(true);
    if (!ensureFolder(folder)) {
        emit recordingChanged(false);
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const CallInfo &call = m_calls.ctiCallInfo();
    m_pending = RecordingEntry();
    m_pending.date = RecordingFolder::dateText(now);
    m_pending.number = call[CallInfo::Number];
    m_pending.name = call[CallInfo::Name];
    m_startTime = now;
    const QString file = RecordingFolder::newFileName(folder, now, m_pending.number);
    const int device = WaveInOut::indexOfName(WaveInOut::captureDeviceNames(), m_settings.captureDevice());
    const int error = m_audio.startRecording(device, file, m_settings.channel());
    if (error != AudioErrors::None) {
        warn(m_caption, tr("Błąd przy próbie zainicjowania nagrania.\nKod błędu: ") + QString::number(error) +
                            QStringLiteral(".\n") + AudioErrors::text(error));
        emit recordingChanged(false);
        return;
    }
    // Set only after the device has started, so currentFile() does not name the file of a refused
    // start.
    m_pending.path = file;
    m_currentFile = file;
}

void CallRecorder::stopRecording(bool keepAsked)
{
    if (!m_audio.isRecording())
        return;
    const int error = m_audio.stopRecording();
    m_currentFile.clear();
    // A failed stop adds no entry to the list, but the state below is reset and signalled either
    // way.
    if (error != AudioErrors::None) {
        MessageBoxService::ask(m_caption, tr("Błąd przy zakańczaniu nagrania audio"),
                               MessageBoxService::Icon::Information);
    } else {
        m_pending.kept = !keepAsked;
        // A clock set back during the call gives a negative difference; it becomes 0 instead of a
        // huge unsigned value.
        m_pending.seconds = std::uint32_t(qMax<qint64>(0, m_startTime.secsTo(QDateTime::currentDateTime())));
        m_pending.size = std::uint64_t(QFileInfo(m_pending.path).size());
        m_list.append(m_pending);
        logInfo("Koniec nagrania %s", m_pending.path);
    }
    m_startedByHand = false;
    emit recordingChanged(false);
}

void CallRecorder::recordingFailed(int code)
{
    stopRecording(!m_startedByHand && m_settings.mode() == RecordingSettings::AutoStart);
    warn(m_caption, tr("Nagrywanie zostało zatrzymane.\n") + AudioErrors::text(code));
}

void CallRecorder::warnStopped()
{
    // Not kept even when started by hand, unlike the other stops.
    stopRecording(true);
    warn(m_caption, tr("Nagrywanie zostało zatrzymane.\n") +
                        tr("Rozmiar folderu z nagraniami audio jest większy niż założony.\n") +
                        tr("Zwiększ limit miejsca na nagrania (\"Konfiguracja CTI\"/\"Nagrywanie\")\n") +
                        tr("lub zwolnij miejsce w katalogu (\"Nagrania\"/\"Usuń\")."));
}

bool CallRecorder::overrunCheck()
{
    // The branches below may wait on a box. A tick or start that comes in meanwhile gets false, so
    // it opens no second box and a nested start is refused.
    if (m_checkingOverrun)
        return false;
    m_checkingOverrun = true;
    bool result = true;
    if (m_audio.totalKB() <= limitKB()) {
        if (m_settings.overrunWarning())
            emit overrunWarningRequested();
    } else if (m_settings.overrunAction() == RecordingSettings::StopRecording) {
        warnStopped();
        result = false;
    } else {
        result = deleteOldest();
    }
    m_checkingOverrun = false;
    return result;
}

// Oldest first while the folder is over its limit; the newest recording stays
// even when it alone is over. A start that needed this records once the folder
// is back under the limit.
bool CallRecorder::deleteOldest()
{
    // Kept entries are not spared. With a limit of 1024 KB and files of 600, 500 and 400 KB the
    // oldest goes and 900 KB remain. Each pass drops a row, so the loop ends even when small files
    // leave the total unchanged.
    while (m_audio.totalKB() > limitKB() && m_list.rowCount() > 1) {
        const int row = m_list.oldestRow();
        const RecordingEntry oldest = m_list.entry(row);
        if (m_audio.playingFile() == oldest.path)
            m_audio.stopPlayback();
        // A file that is already gone counts as deleted; only one still there after the attempt
        // ends the clean-up.
        if (!QFile::remove(oldest.path) && QFileInfo::exists(oldest.path)) {
            warn(m_caption, tr("Najstarsze pliki nagrań są kasowane ze względu na limit rozmiaru folderu "
                               "przechowującego.\n") +
                                tr("Wystąpił błąd przy usuwaniu pliku\n") + oldest.path +
                                tr("Czyszczenie folderu zostało przerwane"));
            return false;
        }
        logInfo("Usunięto najstarsze nagranie %s", oldest.path);
        const std::uint64_t total = m_audio.totalKB();
        // Whole KiB per file, as RecordingFolder::scan() added them: 1500 bytes count as 1. qMin
        // stops the unsigned total from wrapping below 0.
        m_audio.setTotalKB(total - qMin(total, oldest.size / 1024));
        m_list.removeEntry(row);
    }
    if (m_audio.totalKB() > limitKB()) {
        warnStopped();
        return false;
    }
    return true;
}

void CallRecorder::tick()
{
    // With one call a second, 360 ticks make a check every six minutes.
    if (++m_ticks < kOverrunCheckTicks)
        return;
    m_ticks = 0;
    const int limit = m_settings.storageLimitMB();
    if (m_audio.totalKB() > std::uint64_t(limit - 5) * 1024)
        overrunCheck();
}

void CallRecorder::keep(const QList<int> &rows)
{
    for (int row : rows)
        m_list.setKept(row);
}

// Deletes the file and lowers the total but leaves the row, so that deleteRows() can drop rows
// after its loop.
bool CallRecorder::removeFile(const RecordingEntry &entry)
{
    if (m_audio.playingFile() == entry.path)
        m_audio.stopPlayback();
    if (!QFile::remove(entry.path) && QFileInfo::exists(entry.path)) {
        warn(m_caption, tr("Wystąpił błąd przy usuwaniu pliku\n") + entry.path);
        return false;
    }
    const std::uint64_t total = m_audio.totalKB();
    m_audio.setTotalKB(total - qMin(total, entry.size / 1024));
    return true;
}

void CallRecorder::deleteRows(const QList<int> &rows)
{
    if (rows.isEmpty()) {
        MessageBoxService::ask(m_caption, tr("Zaznacz najpierw jedno lub więcej nagrań do usunięcia"),
                               MessageBoxService::Icon::Information);
        return;
    }
    if (rows.size() > 1 &&
        MessageBoxService::ask(
            m_caption, tr("Liczba zaznaczonych plików nagrań: ") + QString::number(rows.size()) + tr(". Usunąć pliki?"),
            MessageBoxService::Icon::Question, MessageBoxService::Buttons::YesNo) != MessageBoxService::Answer::Yes)
        return;
    // Removing a row shifts those after it: with rows 1 and 2 selected, dropping 1 at once would
    // make 2 mean the former row 3. Paths stay valid, and files that could not be deleted keep
    // their rows.
    QStringList deleted;
    for (int row : rows) {
        if (row < 0 || row >= m_list.rowCount())
            continue;
        const RecordingEntry entry = m_list.entry(row);
        if (removeFile(entry))
            deleted << entry.path;
    }
    for (const QString &path : deleted)
        m_list.removeEntry(m_list.rowOfPath(path));
}

void CallRecorder::shutDown()
{
    // Before the loop, because this may append an entry that is not kept and has to go too.
    stopRecording(!m_startedByHand && m_settings.mode() == RecordingSettings::AutoStart);
    m_audio.stopPlayback();
    // Backwards, so that a removed row does not move those still to be visited.
    for (int row = m_list.rowCount() - 1; row >= 0; --row) {
        const RecordingEntry entry = m_list.entry(row);
        if (entry.kept)
            continue;
        // A failure is only logged at exit, and the row goes anyway; the next loadList() would
        // list the file as kept.
        if (!QFile::remove(entry.path))
            logInfo("Nie usunięto nagrania %s", entry.path);
        m_list.removeEntry(row);
    }
}
