/*
 * Gives typed access to the recording values in the shared Settings and keeps no copy, so a change
 * made through one instance is read by the others. Reads replace unusable numbers with a fallback,
 * while a typed limit is checked before it is written.
 */
#include "RecordingSettings.h"

#include "foundation/ClientKeys.h"
#include "foundation/Settings.h"

int RecordingSettings::mode() const
{
    // The range test relies on the modes being numbered without gaps: a stored 7 reads as ByHand.
    const int value = m_settings.get(Keys::RecMode);
    return value >= ByHand && value <= AutoStartAndKeep ? value : ByHand;
}

int RecordingSettings::storageLimitMB() const
{
    // A stored 3 reads as 10.
    return qMax(kMinimumLimitMB, m_settings.get(Keys::RecStorageLimit));
}

int RecordingSettings::overrunAction() const
{
    const int value = m_settings.get(Keys::RecOnStorageOverrun);
    // An unknown value falls back to StopRecording, so it cannot lead to recordings being deleted.
    return value == DeleteOldest || value == StopRecording ? value : StopRecording;
}

int RecordingSettings::channel() const
{
    const int value = m_settings.get(Keys::RecChannel);
    return value == 1 ? 1 : 0;
}

QString RecordingSettings::folder() const
{
    return m_settings.get(Keys::RecStorageFolder);
}
QString RecordingSettings::recordedPhone() const
{
    return m_settings.get(Keys::RecPhoneNumber);
}
QString RecordingSettings::captureDevice() const
{
    return m_settings.get(Keys::RecWaveInDevice);
}
QString RecordingSettings::playbackDevice() const
{
    return m_settings.get(Keys::RecWaveOutDevice);
}
bool RecordingSettings::overrunWarning() const
{
    return m_settings.get(Keys::RecOverrunWarn);
}

bool RecordingSettings::setStorageLimitText(const QString &text)
{
    bool ok = false;
    // Empty text, letters or a number too large for int leave ok false; " 250 " is taken as 250,
    // and "9" is refused with the old limit kept.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < kMinimumLimitMB || value > kMaximumLimitMB)
        return false;
    m_settings.set(Keys::RecStorageLimit, value);
    return true;
}

void RecordingSettings::store(const Choices &choices)
{
    // The folder and the limit are not among the choices and keep their stored values.
    m_settings.set(Keys::RecWaveInDevice, choices.captureDevice);
    m_settings.set(Keys::RecWaveOutDevice, choices.playbackDevice);
    m_settings.set(Keys::RecMode, choices.mode);
    m_settings.set(Keys::RecFmt, 0);
    m_settings.set(Keys::RecPhoneNumber, choices.recordedPhone);
    m_settings.set(Keys::RecOnStorageOverrun, choices.overrunAction);
    m_settings.set(Keys::RecChannel, choices.channel);
}

void RecordingSettings::setFolder(const QString &folder)
{
    m_settings.set(Keys::RecStorageFolder, folder);
}
void RecordingSettings::setOverrunWarning(bool on)
{
    m_settings.set(Keys::RecOverrunWarn, on);
}
