#pragma once

#include "VoipOptions.h"

#include "foundation/SoundEvent.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class CallControl;
class CallEvents;
class CallMode;
class CQuorixPJdll;
class Settings;

// The softphone: the engine library behind the bridge, started and registered
// from the settings, its calls placed, answered, rejected and ended, its
// notifications turned into the state the main window shows (status line, call
// panel, tray picture, the VoIP popup in the CTI view), and the switch between
// the CTI and VoIP views. Runs without windows; the pages observe it.
class VoipModule : public QObject
{
    Q_OBJECT
public:
    enum ModuleState : quint8 { NotStarted = 0, Started = 1, StartFailed = 2, Confirmed = 8 };
    enum class TrayPicture { Connect, Disconnect, Call };
    static constexpr int kNumberFieldLength = 64;
    static constexpr int kPopupTicks = 30;
    static constexpr int kRegisterPauseMs = 300;
    // Engine results the start tells apart.
    static constexpr int kStunUnreachable = 130040;
    static constexpr int kPortBusy = 130048;

    struct CodecRow
    {
        QString name;
        int priority = 0;
    };

    VoipModule(Settings &settings, CallMode &mode, CallControl &control, CallEvents &calls, QObject *parent = nullptr);
    ~VoipModule() override;

    // The deciphered password and whether the vendor's network lets log levels through.
    std::function<QString()> password;
    std::function<bool()> vendorNetwork;

    // A bar position (0 top .. 100 bottom) as the engine's level: 0 .. 2.5, 1.0 in the middle.
    static float levelOfPosition(int position);
    // A remote URI as the caller shown: the user part when the host is the
    // registrar or the proxy as typed in the settings, else the URI whole.
    static QString callerOfUri(const QString &uri, const QString &registrar, const QString &proxy);

    bool isVoipMode() const;
    bool engineLoaded() const;
    CQuorixPJdll *bridge() const { return m_bridge.get(); }
    quint8 moduleState() const { return m_moduleState; }
    int registration() const { return m_registration; }
    bool incomingPending() const { return m_incomingPending; }
    bool inCall() const { return m_inCall; }
    bool registerRunning() const { return m_registerRunning; }
    QString statusText() const { return m_statusText; }
    QString connectionText() const { return m_connectionText; }
    QString sipLabel() const { return m_sipLabel; }
    QString sipHint() const { return m_sipHint; }
    bool rejectVisible() const { return m_incomingPending; }
    bool ringingPicture() const { return m_ringingPicture; }
    QList<CodecRow> codecRows() const { return m_codecs; }
    QString sipId() const { return m_options.text(VoipOptions::SipId); }
    const VoipOptions &options() const { return m_options; }

    // The start-up timer's work, when registering at start is ticked.
    void startIfWanted();
    // Loads the engine and starts it, with a status line for every step.
    void startModule();
    // "Zarejestruj na serwerze": saved settings into force, then a new registration.
    void registerClicked();
    // The option record rebuilt from the settings (after any of them was saved).
    void rebuildOptions();

    // The handset: dial the number field, or answer the call that rings.
    void makeCall();
    void reject();
    // The lifted handset clicked: the call ends.
    void hangUp();
    // At exit: a confirmed call is ended and given a moment to say so.
    void hangUpAtExit();
    // The popup's buttons (CTI view).
    void acceptFromPopup();
    void rejectFromPopup();

    void setVolumePosition(bool microphone, int position);
    int volumePosition(bool microphone) const;
    // An edit of a codec's priority, with the table's rules (0, and 128 for 256 or more).
    void setCodecPriorityText(const QString &codec, const QString &text);
    // The CTI/VoIP switch.
    void switchMode();

signals:
    void statusTextChanged(const QString &text);
    // The label of the connection and the skin's connected pictures follow the registration.
    void registrationChanged(int status);
    // Anything the call panel shows of the softphone changed (SIP label, reject
    // button, ringing picture, lifted handset).
    void callStateChanged();
    void trayPictureRequested(VoipModule::TrayPicture picture);
    void soundRequested(SoundEvent event);
    void showWindowRequested();
    void codecsChanged();
    void registerRunningChanged(bool running);
    // The VoIP popup in the CTI view: a new call, and its countdown set (1 ends it).
    void popupRequested(const QString &when, const QString &caller);
    void popupCountdownSet(int ticks);
    void modeSwitched(bool voip);

private:
    bool loadBridge();
    void setStatus(const QString &text);
    void applyVolume();
    void fillCodecs();
    void onRegistration(int status);
    void onInvitation(int state, const QString &remoteUri);
    void incoming(const QString &remoteUri);
    void confirmed(const QString &remoteUri);
    void disconnected();
    void answer();
    void setInCall(bool on);
    void finishRegister();

    Settings &m_settings;
    CallMode &m_mode;
    CallControl &m_control;
    CallEvents &m_calls;
    std::unique_ptr<CQuorixPJdll> m_bridge;
    bool m_loadTried = false;
    VoipOptions m_options;
    quint8 m_moduleState = NotStarted;
    int m_registration = 1;
    bool m_incomingPending = false;
    bool m_inCall = false;
    bool m_registerRunning = false;
    bool m_ringingPicture = false;
    QString m_statusText;
    QString m_connectionText;
    QString m_sipLabel;
    QString m_sipHint;
    QList<CodecRow> m_codecs;
};
