#pragma once

#include <QDialog>

class QCheckBox;
class RecordingSettings;

// The near-limit warning of the recordings' folder, shown without blocking;
// "Nie pokazuj więcej tego okna" switches it off for good.
class TfrmAudioStorageOverrun : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAudioStorageOverrun(RecordingSettings &settings, QWidget *parent = nullptr);

    QCheckBox *dontShowAgain() const { return m_dontShow; }

private:
    RecordingSettings &m_settings;
    QCheckBox *m_dontShow = nullptr;
};
