#include "VoipWindowHost.h"

#include "TVOIPWndMessage.h"
#include "VoipModule.h"

#include "telephony/CallEvents.h"

#include <QLabel>
#include <QWidget>

VoipWindowHost::VoipWindowHost(VoipModule &voip, CallEvents &calls, QWidget &window, QLabel *statusLine)
    : QObject(&window)
    , m_voip(voip)
    , m_calls(calls)
{
    auto title = [&window](bool voipView) { window.setWindowTitle(voipView ? tr("Quorix Voip") : tr("Ostrel")); };
    title(voip.isVoipMode());
    connect(&voip, &VoipModule::modeSwitched, &window, title);
    connect(&voip, &VoipModule::showWindowRequested, &window, [&window] {
        window.show();
        window.raise();
    });
    if (statusLine)
        connect(&voip, &VoipModule::statusTextChanged, statusLine, &QLabel::setText);
    connect(&voip, &VoipModule::popupRequested, this, &VoipWindowHost::showPopup);
    connect(&voip, &VoipModule::popupCountdownSet, this, [this](int ticks) {
        if (m_popup)
            m_popup->setCountdown(ticks);
    });
}

void VoipWindowHost::showPopup(const QString &when, const QString &caller)
{
    if (!m_popup)
        m_popup = new TVOIPWndMessage(m_voip);
    m_popup->showCall(when, caller, m_calls.voipCallInfo());
}
