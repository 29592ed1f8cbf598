#pragma once

#include "TVOIPWndMessage.h"

#include "telephony/CallEvents.h"

#include <QObject>
#include <QPointer>

class SoundPlayer;
class QLabel;
class QWidget;
class VoipModule;

// The softphone's part of the main window: the VoIP popup of a call that rings
// while the CTI view is shown (one at a time), the status line the engine's steps
// write to, the window's title in each view, and the window shown for a call.
class VoipWindowHost : public QObject
{
    Q_OBJECT
public:
    // Also starts the engine when registering at start is set (once the window is up).
    VoipWindowHost(VoipModule &voip, CallEvents &calls, QWidget &window, QLabel *statusLine, SoundPlayer &sounds);

    TVOIPWndMessage *popup() const { return m_popup; }

signals:
    // The tray's picture in the VoIP view: registered, not registered, a call.
    void trayImageRequested(CallEvents::TrayImage image);

private:
    void showPopup(const QString &when, const QString &caller);

    VoipModule &m_voip;
    CallEvents &m_calls;
    QPointer<TVOIPWndMessage> m_popup;
};
