#pragma once

#include "RecordingEntry.h"
#include "RecordingSettings.h"

#include "telephony/CallEvents.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class AudioIO;
class RecordingsModel;
class Settings;

// The main window's recording: "Nagrywaj" and "Zatrzymaj", the automatic start
// on the recorded telephone's conversation and stop when it goes on hook, the
// list of recordings in the storage folder with keeping and deleting, and the
// folder's limit. Runs on the main thread without windows; every box goes
// through the message-box service.
class CallRecorder : public QObject
{
    Q_OBJECT
public:
    static constexpr int kOverrunCheckTicks = 360;
    static constexpr qint64 kMinimumFreeBytes = 30LL * 1024 * 1024;

    CallRecorder(AudioIO &audio, Settings &settings, CallEvents &calls, RecordingsModel &list,
                 QObject *parent = nullptr);

    // The caption of the main window, for the boxes that carry it.
    void setCaption(const QString &caption) { m_caption = caption; }
    RecordingSettings &settings() { return m_settings; }

    // The list read from the storage folder, once per run.
    void loadList();
    // "Nagrywaj".
    void startByHand();
    // The recorded telephone's conversation started.
    void startRecordingAuto();
    void stopRecording(bool keepAsked);
    bool isRecording() const;
    QString currentFile() const { return m_currentFile; }

    // The folder's limit: true when it is not exceeded or was brought back under it.
    bool overrunCheck();
    // The main window's one-second clock.
    void tick();

    // "Zachowaj zaznaczone nagrania".
    void keep(const QList<int> &rows);
    // "Usuń", with its questions.
    void deleteRows(const QList<int> &rows);
    // The end of the program: recording and playback stop, recordings not kept go.
    void shutDown();

signals:
    void recordingChanged(bool recording);
    void overrunWarningRequested();

private:
    void conversationStarted(const QString &number);
    void telephoneStateChanged(const QString &number, CallEvents::PhoneState state);
    void recordingFailed(int code);
    bool captureListEmpty();
    bool diskNearlyFull(const QString &folder) const;
    bool ensureFolder(const QString &folder);
    void start();
    void warnStopped();
    bool deleteOldest();
    bool removeFile(const RecordingEntry &entry);
    std::uint64_t limitKB() const;

    AudioIO &m_audio;
    RecordingSettings m_settings;
    CallEvents &m_calls;
    RecordingsModel &m_list;
    QString m_caption;
    bool m_startedByHand = false;
    bool m_checkingOverrun = false;
    int m_ticks = 0;
    RecordingEntry m_pending;
    QDateTime m_startTime;
    QString m_currentFile;
};
