/*
 * Lists the audio devices, turns list indexes into devices, and owns the thread that audio work is
 * sent to. An object without a parent lives on that thread as the target for queued work. Index 0
 * stands for the default device both in the name lists and in the lookup, so the two must stay in
 * step.
 */
#include "WaveInOut.h"

#include <QCoreApplication>
#include <QMediaDevices>

namespace {

QStringList namesOf(const QList<QAudioDevice> &devices)
{
    QStringList names;
    if (devices.isEmpty())
        return names;
    names << QCoreApplication::translate("AudioIO", "Urządzenie domyślne");
    for (const QAudioDevice &device : devices)
        names << device.description();
    return names;
}

QAudioDevice deviceAt(const QList<QAudioDevice> &devices, const QAudioDevice &fallback, int index)
{
    // With two devices, index 2 gives the second, 3 a null device, and 0 or a negative index the
    // default.
    if (index <= 0)
        return fallback;
    return index - 1 < devices.size() ? devices.at(index - 1) : QAudioDevice();
}

} // namespace

WaveInOut::WaveInOut(QObject *parent)
    : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("audio"));
    // No parent, because Qt refuses to move an object that has one to another thread.
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread.start();
}

WaveInOut::~WaveInOut()
{
    m_thread.quit();
    m_thread.wait();
}

QStringList WaveInOut::captureDeviceNames()
{
    return namesOf(QMediaDevices::audioInputs());
}
QStringList WaveInOut::playbackDeviceNames()
{
    return namesOf(QMediaDevices::audioOutputs());
}

QAudioDevice WaveInOut::captureDevice(int index)
{
    return deviceAt(QMediaDevices::audioInputs(), QMediaDevices::defaultAudioInput(), index);
}

QAudioDevice WaveInOut::playbackDevice(int index)
{
    return deviceAt(QMediaDevices::audioOutputs(), QMediaDevices::defaultAudioOutput(), index);
}

int WaveInOut::indexOfName(const QStringList &names, const QString &name)
{
    if (name.isEmpty())
        return 0;
    const auto found = names.indexOf(name);
    return found < 0 ? 0 : int(found);
}

void WaveInOut::runOnAudioThread(const std::function<void()> &work)
{
    // The caller blocks until the work is done, so references captured in it stay valid. Calling
    // this from the audio thread itself would deadlock.
    QMetaObject::invokeMethod(m_context, work, Qt::BlockingQueuedConnection);
}
