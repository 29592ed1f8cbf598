/*
 * Builds the storage warning: four lines of text, a check box and an OK button. The check box
 * writes to the settings as soon as it is toggled, so closing has nothing left to save, and the
 * settings must outlive the dialog.
 */
#include "TfrmAudioStorageOverrun.h"

#include "RecordingSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAudioStorageOverrun::TfrmAudioStorageOverrun(RecordingSettings &settings, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("frmAudioStorageOverrun"));
    setWindowTitle(tr("Ostrel"));
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    for (const QString &line : {tr("Kończy się miejsce na dysku przeznaczone na nagrania."),
                                tr("Kolejne nagrania mogą zostać nie zapisane lub najstarsze nagrania będą "
                                   "automatycznie kasowane."),
                                tr("Zwiększ limit miejsca na nagrania (\"Konfiguracja CTI\"/\"Nagrywanie\")"),
                                tr("lub zwolnij miejsce w katalogu (\"Nagrania\"/\"Usuń\").")})
        layout->addWidget(new QLabel(line, this));
    m_dontShow = new QCheckBox(tr("Nie pokazuj więcej tego okna"), this);
    layout->addWidget(m_dontShow);
    auto *ok = new QPushButton(tr("OK"), this);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The value is inverted: a tick stores false, and removing it before closing stores true
    // again.
    connect(m_dontShow, &QCheckBox::toggled, this, [this](bool on) { m_settings.setOverrunWarning(!on); });
    // Delete-on-close is not set here, so closing just hides the dialog.
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
}
