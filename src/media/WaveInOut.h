#pragma once

#include <QAudioDevice>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <functional>

// The wave devices' side of the recorder: the capture and playback device lists
// (the default device first, then the devices by name) and the audio thread on
// which the devices live, so that writing the recording never waits for the
// windows and the windows never wait for the disk.
class WaveInOut : public QObject
{
    Q_OBJECT
public:
    explicit WaveInOut(QObject *parent = nullptr);
    ~WaveInOut() override;

    // "Urządzenie domyślne" first when at least one device exists, then the devices' names.
    static QStringList captureDeviceNames();
    static QStringList playbackDeviceNames();
    // A list index as a device: 0 the default device, k the device k - 1; a null
    // device when there is none.
    static QAudioDevice captureDevice(int index);
    static QAudioDevice playbackDevice(int index);
    // The list index of a device's name; empty or unknown: 0, the first entry.
    static int indexOfName(const QStringList &names, const QString &name);

protected:
    // Runs `work` on the audio thread and waits for it.
    void runOnAudioThread(const std::function<void()> &work);
    QObject *audioContext() const { return m_context; }

private:
    QThread m_thread;
    QObject *m_context = nullptr;
};
