#pragma once

#include "AnnouncementQueue.h"
#include "CallInfo.h"
#include "PhoneStateTable.h"
#include "UserRecords.h"

#include "foundation/CallMode.h"
#include "foundation/SoundEvent.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class CallIdentification;
class CtiLink;
class DialogState;
class InfoTree;
class Settings;
class NameLookup;
class OwnPhonesModel;
class UdpChannel;

// The exchange's call, telephone, line and presence events: the handlers of DW,
// DM, RW, KO, ZJ, ST (TCP) and PT, OT, DZ, ZJ, SR, LC, CO, UP, UR, OI (UDP), the
// phone-state table and the call information they keep, and the state of the
// main window's call panel. What other parts do on these events they do by
// subscribing to the signals; the few questions the handlers ask go through
// one-method interfaces.
class CallEvents : public QObject
{
    Q_OBJECT
public:
    enum class PanelMode { NumberEntry, CallInformation };
    enum class TrayImage { Normal, Application, Event, ServerLost };
    // A telephone's state as the exchange reports it.
    enum class PhoneState { OnHook, Ringing, OffHook };
    static constexpr int kRingIndicatorMs = 15000;
    // History line pictures.
    static constexpr int kUnanswered = 3;
    static constexpr int kAnswered = 4;
    static constexpr int kOutgoing = 5;

    // The call panel as the window shows it.
    struct Panel
    {
        PanelMode mode = PanelMode::NumberEntry;
        bool numberVisible = false;
        bool nameVisible = false;
        bool lineVisible = false;
        QString waiting; // "Oczekuje: ..." of a waiting call
        bool waitingVisible = false;
        bool numberFieldHidden = false;
    };

    CallEvents(CtiLink &link, UdpChannel &udp, InfoTree &infoTree, OwnPhonesModel &ownPhones, UserRecords &users,
               Settings &settings, CallMode &mode, QObject *parent = nullptr);

    // The parts asked during a call; without them the number alone is shown, no
    // dialling window counts as open and no name is found.
    void setIdentification(CallIdentification *identification) { m_identification = identification; }
    void setDialogState(const DialogState *dialogs) { m_dialogs = dialogs; }
    void setUserNames(const NameLookup *names) { m_userNames = names; }
    // The connection console's window is shown in the skinned look: incoming calls
    // then leave the main window where it is.
    void setConnectionConsoleShown(bool shown) { m_connectionConsoleShown = shown; }

    PhoneStateTable &table() { return m_table; }
    const AnnouncementQueue &announcements() const { return m_announcements; }
    // The call information of the current mode.
    CallInfo &callInfo() { return m_mode.isVoip() ? m_voipInfo : m_ctiInfo; }
    CallInfo &ctiCallInfo() { return m_ctiInfo; }
    const Panel &panel() const { return m_panel; }
    bool ownPhoneOffHook() const { return m_ownPhoneOffHook; }
    bool pbxLinkLost() const { return m_pbxLinkLost; }
    int direction() const { return m_direction; }
    int ringIndicatorCountdown() const { return m_ringCountdown; }
    bool newCallFlag() const { return m_newCall; }
    void clearNewCallFlag() { m_newCall = false; }
    QString lastOwnNumber() const { return m_lastOwnNumber; }
    QString referrer() const { return m_referrer; }
    QString waitingNumber() const { return m_waitingNumber; }
    QString waitingLine() const { return m_waitingLine; }
    bool autoDial() const { return m_autoDial; }
    bool isMine(const QString &number) const;
    void setDirection(int direction) { m_direction = direction; }
    // The dialling window identifies the number it dials.
    void identifyNumber(const QString &number, const QString &own)
    {
        identify(number, own, QString());
        refreshPanel();
    }
    // An incoming softphone call: its caller identified into the VoIP record,
    // whatever the mode, and the panel refreshed.
    void identifyVoipCall(const QString &caller);
    CallInfo &voipCallInfo() { return m_voipInfo; }
    // The ringing indicator of the call panel, run by the softphone's calls.
    void startRingIndicator() { m_ringCountdown = kRingIndicatorMs; }
    void stopRingIndicator() { m_ringCountdown = 0; }
    void refreshCallPanel() { refreshPanel(); }
    // The call information and the panel emptied (a dialling window closing unused).
    void clearCall();
    // The keypad and the number field switch the panel (switching to the mode it is in does nothing).
    void setPanelMode(PanelMode mode);

    // The one-second clock: the ringing icon blinks while the countdown runs.
    bool ringTick();
    // A new connection: the table is emptied.
    void connectionStarted();

    // The handlers (TCP: the text after "!XX&"; UDP: the text after the prefix).
    int DW(const char *fields, const char *end);
    int DM(const char *fields, const char *end);
    int RW(const char *fields, const char *end);
    int KO(const char *fields, const char *end);
    int ZJ(const char *fields, const char *end);
    int ST(const char *fields, const char *end);
    int phoneEvent(const char *fields, const char *end, int state);
    int SR(const char *fields, const char *end);
    int LC(const char *fields, const char *end);
    int CO(const char *fields, const char *end);
    int UP(const char *fields, const char *end);
    int UR(const char *fields, const char *end);
    int OI(const char *fields, const char *end);

signals:
    // The call panel's texts or visibility changed.
    void panelChanged();
    // Show the main window; `activate` gives it the focus as well.
    void showWindowRequested(bool activate);
    void bringToFrontRequested();
    void trayImageRequested(TrayImage image);
    void autoHideRestart();
    void numberFieldCleared();
    void onOffKeyReleased();
    void exchangeTypeChanged(int type, bool autoDial);
    // A user's record changed: online, presence or description text (UP, UR, OI).
    void usersChanged(const QString &userId);
    void ownDescriptionReceived(const QString &text);
    // The pager shows the waiting call (number label, description).
    void pagerRequested(const QString &number, const QString &description);
    void pagerCloseTimerRestart();

    // The exchange's events, for every part that follows them.
    void internalCallOffered(const QString &a, const QString &b, const QString &referrer);
    void externalCallOffered(const QString &line, const QString &a, const QString &b, const QString &referrer);
    void conversationStarted(const QString &number);
    // An own telephone went on hook after a call.
    void callEnded(const QString &number);
    // Any telephone of the exchange, own or not.
    void telephoneStateChanged(const QString &number, CallEvents::PhoneState state);
    void lineStateChanged(const QString &line, const QString &state);
    // A user's presence (the state of UP) changed.
    void presenceChanged(const QString &userId, int state);
    // A user disconnected from the server (UR).
    void userLeft(const QString &userId);

    // What the window does on these events.
    void soundRequested(SoundEvent event);
    void ringingStopped();
    // A new call or the end of one: an order being prepared is given up.
    void orderCancelRequested();
    void phoneBookRequested();
    // The vendor's installer window for the caller of an answered call.
    void installerWindowRequested(const QString &number, const QString &name);

private:
    void refreshPanel();
    void identify(const QString &number, const QString &own, const QString &referrer);
    void windowRulesForIncoming();
    void pickedUp(const QString &number);
    void hungUp(const QString &number, int row);
    void addHistoryLine(int picture);
    S_USER *findUser(const QString &id);
    bool installerOnCalls() const;

    CtiLink &m_link;
    InfoTree &m_infoTree;
    OwnPhonesModel &m_ownPhones;
    UserRecords &m_users;
    Settings &m_settings;
    CallMode &m_mode;
    CallIdentification *m_identification = nullptr;
    const DialogState *m_dialogs = nullptr;
    const NameLookup *m_userNames = nullptr;
    bool m_connectionConsoleShown = false;
    PhoneStateTable m_table;
    AnnouncementQueue m_announcements;
    CallInfo m_ctiInfo;
    CallInfo m_voipInfo;
    Panel m_panel;
    bool m_ownPhoneOffHook = false;
    bool m_pbxLinkLost = false;
    int m_direction = 0;
    int m_ringCountdown = 0;
    bool m_ringIconShown = false;
    bool m_newCall = false;
    QString m_lastOwnNumber;
    QString m_referrer;
    QString m_waitingNumber;
    QString m_waitingOwnNumber;
    QString m_waitingLine;
    bool m_autoDial = false;
};
