#pragma once

#include <QWidget>

class CallMode;
class QLabel;
class QSlider;
class QToolButton;
class VoipModule;

// The softphone's controls on the call panel: the CTI/VoIP switch, and in the
// VoIP view the connection label, the SIP label, the handset (dial, answer, or
// hang up when lifted), the reject button while a call rings, and the
// microphone and speaker bars.
class VoipControls : public QWidget
{
    Q_OBJECT
public:
    VoipControls(VoipModule &voip, CallMode &mode, QWidget *parent = nullptr);

    QToolButton *switchButton() const { return m_switch; }
    QToolButton *handsetButton() const { return m_handset; }
    QToolButton *rejectButton() const { return m_reject; }
    QSlider *volumeBar(bool microphone) const { return microphone ? m_microphone : m_speaker; }
    QLabel *sipLabel() const { return m_sipLabel; }
    QLabel *connectionLabel() const { return m_connection; }

    void refresh();

private:
    QSlider *addBar(const QString &objectName, const QString &hint, bool microphone);

    VoipModule &m_voip;
    CallMode &m_mode;
    QToolButton *m_switch = nullptr;
    QToolButton *m_handset = nullptr;
    QToolButton *m_reject = nullptr;
    QSlider *m_microphone = nullptr;
    QSlider *m_speaker = nullptr;
    QLabel *m_sipLabel = nullptr;
    QLabel *m_connection = nullptr;
    QWidget *m_voipOnly = nullptr;
};
