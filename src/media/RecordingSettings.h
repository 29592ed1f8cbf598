#pragma once

#include <QString>

class Settings;

// The "Recording" values read with their limits: a value outside its range reads
// as the range's fallback, as the recorder has always treated it.
class RecordingSettings
{
public:
    enum Mode { ByHand = 0, AutoStart = 1, AutoStartAndKeep = 2 };
    enum Overrun { DeleteOldest = 0, StopRecording = 1 };
    static constexpr int kMinimumLimitMB = 10;
    static constexpr int kMaximumLimitMB = 99999;

    explicit RecordingSettings(Settings &settings)
        : m_settings(settings)
    {
    }

    int mode() const;
    int storageLimitMB() const;
    int overrunAction() const;
    int channel() const;
    QString folder() const;
    QString recordedPhone() const;
    QString captureDevice() const;
    QString playbackDevice() const;
    bool overrunWarning() const;

    // A limit typed by the user: taken (and saved) when it lies in 10..99999.
    bool setStorageLimitText(const QString &text);
    // The choices of the settings group, stored together (RecFmt written as 0).
    struct Choices
    {
        QString captureDevice;
        QString playbackDevice;
        int mode = 0;
        QString recordedPhone;
        int overrunAction = 0;
        int channel = 0;
    };
    void store(const Choices &choices);
    void setFolder(const QString &folder);
    void setOverrunWarning(bool on);

private:
    Settings &m_settings;
};
