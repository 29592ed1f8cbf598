/*
 * Builds the softphone's row of the call panel and keeps it in step with the module. The widgets
 * hold no call state of their own: clicks and bar moves go to VoipModule, and its signals, like
 * the mode's, lead back to refresh(), which reads everything again. The module and the mode are
 * held by reference, so both must outlive this widget's use of them.
 */
#include "VoipControls.h"

#include "VoipModule.h"

#include "foundation/CallMode.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

VoipControls::VoipControls(VoipModule &voip, CallMode &mode, QWidget *parent)
    : QWidget(parent)
    , m_voip(voip)
    , m_mode(mode)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_switch = new QToolButton(this);
    m_switch->setObjectName(QStringLiteral("VoipButtonSelect"));
    row->addWidget(m_switch);

    // One parent for all that belongs to the VoIP view lets refresh() show or hide it in a single
    // call. addBar() parents its sliders here too, so this widget must exist before the bars are
    // made.
    m_voipOnly = new QWidget(this);
    auto *voipRow = new QHBoxLayout(m_voipOnly);
    voipRow->setContentsMargins(0, 0, 0, 0);
    m_handset = new QToolButton(m_voipOnly);
    m_handset->setObjectName(QStringLiteral("VoipHandset"));
    m_reject = new QToolButton(m_voipOnly);
    m_reject->setObjectName(QStringLiteral("VoipReject"));
    m_reject->setText(tr("Odrzuć"));
    m_reject->setToolTip(tr("Odrzuć połączenie"));
    auto *labels = new QVBoxLayout;
    m_connection = new QLabel(m_voipOnly);
    m_connection->setObjectName(QStringLiteral("VoipConnectionLabel"));
    m_sipLabel = new QLabel(m_voipOnly);
    m_sipLabel->setObjectName(QStringLiteral("VoipSipLabel"));
    labels->addWidget(m_connection);
    labels->addWidget(m_sipLabel);
    voipRow->addWidget(m_handset);
    voipRow->addWidget(m_reject);
    voipRow->addLayout(labels, 1);
    m_microphone = addBar(QStringLiteral("tbVoipMicVolume"), tr("Mikrofon"), true);
    m_speaker = addBar(QStringLiteral("tbVoipSpeakerVolume"), tr("Głośnik"), false);
    voipRow->addWidget(m_microphone);
    voipRow->addWidget(m_speaker);
    row->addWidget(m_voipOnly, 1);

    connect(m_switch, &QToolButton::clicked, &m_voip, &VoipModule::switchMode);
    // The choice between hanging up and calling is made at the click, from the module's state at
    // that moment.
    connect(m_handset, &QToolButton::clicked, this, [this] {
        if (m_voip.inCall())
            m_voip.hangUp();
        else
            m_voip.makeCall();
    });
    connect(m_reject, &QToolButton::clicked, &m_voip, &VoipModule::reject);
    connect(&m_voip, &VoipModule::callStateChanged, this, &VoipControls::refresh);
    connect(&m_voip, &VoipModule::registrationChanged, this, &VoipControls::refresh);
    connect(&m_mode, &CallMode::changed, this, &VoipControls::refresh);
    refresh();
}

QSlider *VoipControls::addBar(const QString &objectName, const QString &hint, bool microphone)
{
    // Top is loudest: the bar's value is the stored position, 0 at the top.
    auto *bar = new QSlider(Qt::Vertical, m_voipOnly);
    bar->setObjectName(objectName);
    bar->setToolTip(hint);
    bar->setRange(0, 100);
    // A vertical slider has its minimum at the bottom by default. Turning the appearance over puts
    // 0 at the top, and turning the controls over keeps wheel-up moving the handle up.
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(true);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setFixedHeight(48);
    // Set before the signal is connected, so that showing the stored position does not write it
    // back to the settings.
    bar->setValue(m_voip.volumePosition(microphone));
    connect(bar, &QSlider::valueChanged, this,
            [this, microphone](int position) { m_voip.setVolumePosition(microphone, position); });
    return bar;
}

void VoipControls::refresh()
{
    const bool voip = m_mode.isVoip();
    // The button names the mode a click leads to, not the current one.
    m_switch->setText(voip ? tr("CTI") : tr("VoIP"));
    m_switch->setToolTip(voip ? tr("Przełącz na tryb CTI") : tr("Przełącz na tryb VoIP"));
    m_voipOnly->setVisible(voip);
    m_reject->setVisible(m_voip.rejectVisible());
    m_handset->setText(m_voip.inCall() ? tr("Rozłącz") : tr("Zadzwoń"));
    m_handset->setToolTip(m_voip.inCall() ? tr("Zakończ rozmowę") : tr("Zadzwoń lub odbierz"));
    m_connection->setText(m_voip.connectionText());
    m_sipLabel->setText(m_voip.sipLabel());
    m_sipLabel->setToolTip(m_voip.sipHint());
    m_sipLabel->setVisible(!m_voip.sipLabel().isEmpty());
}
