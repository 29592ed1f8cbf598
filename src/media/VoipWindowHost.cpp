/*
 * Connects the softphone module's signals to the main window: its title, the status line, tray
 * picture requests and the call popup. The constructor makes the connections, and after that
 * control arrives through signals. A popup request ends in showPopup, which creates or reuses the
 * one popup.
 */
#include "VoipWindowHost.h"

#include "TVOIPWndMessage.h"
#include "VoipModule.h"

#include "notify/SoundPlayer.h"
#include "telephony/CallEvents.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

VoipWindowHost::VoipWindowHost(VoipModule &voip, CallEvents &calls, QWidget &window, QLabel *statusLine,
                               SoundPlayer &sounds)
    : QObject(&window)
    , m_voip(voip)
    , m_calls(calls)
{
    // No sound event plays over a softphone conversation.
    sounds.inVoipConversation = [&voip] { return voip.moduleState() == VoipModule::Confirmed; };
    connect(&voip, &VoipModule::trayPictureRequested, this, [this](VoipModule::TrayPicture picture) {
        emit trayImageRequested(picture == VoipModule::TrayPicture::Call      ? CallEvents::TrayImage::Event
                                : picture == VoipModule::TrayPicture::Connect ? CallEvents::TrayImage::Application
                                                                              : CallEvents::TrayImage::ServerLost);
    });
    // Runs only when control returns to the event loop, so the connections made below are in place
    // before the engine's first signals.
    QTimer::singleShot(0, &voip, &VoipModule::startIfWanted);
    auto title = [&window](bool voipView) { window.setWindowTitle(voipView ? tr("Quorix Voip") : tr("Ostrel")); };
    // modeSwitched reports later changes only, so the starting title is set by hand.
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
    // The QPointer turns null once the popup is deleted. An existing popup is reused, so a second
    // call replaces the text instead of opening another window.
    if (!m_popup)
        m_popup = new TVOIPWndMessage(m_voip);
    m_popup->showCall(when, caller, m_calls.voipCallInfo());
}
