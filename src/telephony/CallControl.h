#pragma once

#include "DialogState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class CallEvents;
class CallMode;
class CtiLink;
class DialProcess;
class OwnPhonesModel;

// The calls the user places: the commands WN, ZP, RE, TD, HO, UH and SP, the
// dialling and order requests, the number field's rules and the keypad. The
// windows show the dialling process and the order this object opens.
class CallControl : public QObject, public DialogState
{
    Q_OBJECT
public:
    static constexpr int kCtiFieldLength = 30;
    static constexpr int kVoipFieldLength = 64;
    static constexpr int kKeyLimit = 32;
    static constexpr int kInactivityMs = 8000;

    CallControl(CtiLink &link, CallEvents &calls, OwnPhonesModel &ownPhones, CallMode &mode, QObject *parent = nullptr);

    // The command texts as the server reads them.
    static QString commandWN(const QString &own, const QString &number);
    static QString commandZP(const QString &own, const QString &number);
    static QString commandRE(const QString &own);
    static QString commandTD(const QString &own, const QString &number);
    static QString commandHO(const QString &own, const QString &number);
    static QString commandUH(const QString &own, const QString &number);
    static QString commandSP(const QString &own, bool on);

    // A list item "Praca: 0221234567": the number after ": " (empty when there is none).
    static QString numberOfItem(const QString &caption);
    // A history node "number, name, time": false when it holds no call to dial.
    static bool parseHistoryNode(const QString &text, QString &number, QString &name);
    // The number field's characters in CTI mode: 0-9 , p * #.
    static QString allowedOnly(const QString &text);

    // The VoIP engine arrives with the softphone; until then VoIP dialling stops.
    std::function<bool()> voipEngineLoaded;

    bool hasTelephone() const;
    QString selectedOwn() const;

    // The common entry of the lists, the history tree and the fast-dial panel.
    void dial(const QString &number, const QString &name = QString());
    // The lists' commands: the shorter box when there is no telephone.
    void dialFromList(const QString &number, const QString &name = QString());
    void dialHistoryNode(const QString &text);
    void order(const QString &number);
    void confirmOrder();
    void cancelOrder();
    bool orderOpen() const { return m_orderOpen; }
    QString orderNumber() const { return m_orderNumber; }
    QString orderDescription() const { return m_orderDescription; }
    DialProcess *dialling() const;
    // A dialling window is open.
    bool isDialogOpen() const override { return dialling() != nullptr; }
    // Closes the dialling window, if one is open.
    void closeDialling();

    // The number field.
    QString numberText() const { return m_numberText; }
    // The user changed the field: length and character rules, timers, panel.
    QString edit(const QString &text);
    void enter();
    void clearNumber();
    QTimer &inactivityTimer() { return m_inactivity; }

    // A keypad key, or `typed` on the main window: 0-9 * # , p or "BACK".
    void key(const QString &k, bool typed = false);
    void setDialKey(bool down);
    bool dialKeyDown() const { return m_dialKeyDown; }
    void setHoldKey(bool down);
    bool holdKeyDown() const { return m_holdKeyDown; }
    void setOnOffKey(bool down);
    bool onOffKeyDown() const { return m_onOffKeyDown; }
    void redialKey();

signals:
    void diallingOpened(DialProcess *process);
    void orderOpened(const QString &number, const QString &description);
    void orderDescriptionChanged(const QString &text);
    void orderClosed();
    void numberTextChanged(const QString &text);
    void autoHideRestart();
    // The dial key is down: the field comes in front with the focus.
    void numberFieldFocusRequested();
    void dialKeyChanged(bool down);
    void onOffKeyChanged(bool down);
    void dtmfRequested(const QString &key);
    // VoIP mode: the dialling window put its number into the field; the softphone dials it.
    void voipCallRequested(const QString &number);

private:
    bool refuseWithoutTelephone(bool shortText);
    void setNumberText(const QString &text);
    void openDialling(const QString &shown, const QString &name, const QString &prepared, const QString &own);
    QString ownOfLastCall() const;

    CtiLink &m_link;
    CallEvents &m_calls;
    OwnPhonesModel &m_ownPhones;
    CallMode &m_mode;
    QPointer<DialProcess> m_dialling;
    QTimer m_inactivity;
    QString m_numberText;
    bool m_orderOpen = false;
    QString m_orderNumber;
    QString m_orderDescription;
    bool m_dialKeyDown = false;
    bool m_holdKeyDown = false;
    bool m_onOffKeyDown = false;
};
