#pragma once

#include <QGroupBox>

class CallRecorder;
class OwnPhonesModel;
class QComboBox;
class QLineEdit;
class QPushButton;
class RecordingSettings;

// "Nagrywanie rozmów z karty dźwiękowej" of the configuration page: the devices,
// the mode, the recorded telephone and channel, the storage folder, its limit and
// what an overrun does. A change of a choice stores all of them at once.
class RecordingOptions : public QGroupBox
{
    Q_OBJECT
public:
    RecordingOptions(RecordingSettings &settings, const OwnPhonesModel &ownPhones, QWidget *parent = nullptr);

    // The controls as the settings hold them (device lists read again).
    void load();

    QComboBox *captureDevices() const { return m_waveIn; }
    QComboBox *playbackDevices() const { return m_waveOut; }
    QComboBox *mode() const { return m_mode; }
    QComboBox *recordedPhone() const { return m_phone; }
    QComboBox *channel() const { return m_channel; }
    QComboBox *overrunAction() const { return m_overrun; }
    QLineEdit *storageFolder() const { return m_folder; }
    QLineEdit *storageLimit() const { return m_limit; }

protected:
    // The devices are listed when the group is first shown: asking the sound
    // system costs a connection to it, which a window never opened need not make.
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void listDevices();
    void storeChoices();
    void limitEntered();
    void chooseFolder();
    void fillPhones();

    RecordingSettings &m_settings;
    const OwnPhonesModel &m_ownPhones;
    QComboBox *m_waveIn = nullptr;
    QComboBox *m_waveOut = nullptr;
    QComboBox *m_mode = nullptr;
    QComboBox *m_phone = nullptr;
    QComboBox *m_channel = nullptr;
    QComboBox *m_overrun = nullptr;
    QLineEdit *m_folder = nullptr;
    QPushButton *m_chooseFolder = nullptr;
    QLineEdit *m_limit = nullptr;
    bool m_loading = false;
    bool m_devicesListed = false;
};
