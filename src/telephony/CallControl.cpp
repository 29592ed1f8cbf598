/*
 * Turns what the user does with lists, keypad and number field into command frames for the
 * exchange, or into signals in VoIP mode. Dialling from a list, a history node or the field ends
 * in openDialling(), which builds a DialProcess and hands it to the windows; a redial and a return
 * from hold go the same way with a ready command. An order is kept apart as a small open, confirm,
 * cancel state. Events from CallEvents flow back in and clear the field, cancel the order or
 * release the on/off key, so the state here can change without a user action.
 */
#include "CallControl.h"

#include "CallEvents.h"
#include "DialProcess.h"

#include "foundation/CallMode.h"
#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"
#include "link/CtiLink.h"
#include "link/OwnPhonesModel.h"

// The link, events, phones and mode are held by reference, so they have to outlive this object.
CallControl::CallControl(CtiLink &link, CallEvents &calls, OwnPhonesModel &ownPhones, CallMode &mode, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_calls(calls)
    , m_ownPhones(ownPhones)
    , m_mode(mode)
{
    m_inactivity.setInterval(kInactivityMs);
    m_inactivity.setSingleShot(true);
    connect(&m_inactivity, &QTimer::timeout, this, [this] {
        // The mode is read when the timer fires, so a countdown begun in CTI mode does nothing if
        // VoIP is on by then.
        if (m_mode.isVoip())
            return;
        setNumberText(QString());
        m_calls.setPanelMode(CallEvents::PanelMode::CallInformation);
    });
    connect(&m_calls, &CallEvents::numberFieldCleared, this, [this] { setNumberText(QString()); });
    connect(&m_calls, &CallEvents::orderCancelRequested, this, &CallControl::cancelOrder);
    // Call information hides the field, and with it its inactivity timer.
    connect(&m_calls, &CallEvents::panelChanged, this, [this] {
        if (m_calls.panel().mode == CallEvents::PanelMode::CallInformation)
            m_inactivity.stop();
    });
    // The key is reset without setOnOffKey(), which would send an SP command for a release the
    // user did not make.
    connect(&m_calls, &CallEvents::onOffKeyReleased, this, [this] {
        m_onOffKeyDown = false;
        emit onOffKeyChanged(false);
    });
}

// Both values go in with one arg() call: a "%2" inside the first is not replaced by the second, as
// it would be with chained calls. Own "201" and key "5" give "!WN&201&5" and the line end.
QString CallControl::commandWN(const QString &own, const QString &number)
{
    return QStringLiteral("!WN&%1&%2\r\n").arg(own, number);
}

QString CallControl::commandZP(const QString &own, const QString &number)
{
    return QStringLiteral("!ZP&%1&%2\r\n").arg(own, number);
}

QString CallControl::commandRE(const QString &own)
{
    return QStringLiteral("!RE&%1&\r\n").arg(own);
}

// Unlike WN and ZP, this frame closes its last field with "&" before the line end.
QString CallControl::commandTD(const QString &own, const QString &number)
{
    return QStringLiteral("!TD&%1&%2&\r\n").arg(own, number);
}

QString CallControl::commandHO(const QString &own, const QString &number)
{
    return QStringLiteral("!HO&%1&%2&\r\n").arg(own, number);
}

QString CallControl::commandUH(const QString &own, const QString &number)
{
    return QStringLiteral("!UH&%1&%2&\r\n").arg(own, number);
}

QString CallControl::commandSP(const QString &own, bool on)
{
    return QStringLiteral("!SP&%1&%2&\r\n").arg(own, on ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

// The first ": " counts. In "Praca: 0221234567" it is at 5, so the number is taken from 7.
QString CallControl::numberOfItem(const QString &caption)
{
    const qsizetype colon = caption.indexOf(QLatin1String(": "));
    return colon < 0 ? QString() : caption.mid(colon + 2).trimmed();
}

// Both commas are required. The number is written before its length is checked, so callers must go
// by the result and not by the output values.
bool CallControl::parseHistoryNode(const QString &text, QString &number, QString &name)
{
    const qsizetype first = text.indexOf(u',');
    if (first < 0)
        return false;
    const qsizetype second = text.indexOf(u',', first + 1);
    if (second < 0)
        return false;
    number = text.left(first);
    if (number.size() < 2)
        return false;
    qsizetype nameStart = first + 1;
    if (nameStart < text.size() && text.at(nameStart) == u' ')
        ++nameStart;
    name = text.mid(nameStart, second - nameStart);
    return true;
}

// Other characters are dropped, not refused: "022 123-45" becomes "02212345". A capital P is
// dropped too.
QString CallControl::allowedOnly(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == u',' || c == u'p' || c == u'*' || c == u'#')
            kept.append(c);
    return kept;
}

bool CallControl::hasTelephone() const
{
    return m_ownPhones.count() > 0;
}

QString CallControl::selectedOwn() const
{
    return m_ownPhones.currentNumber();
}

// True means the caller must stop, the user having been told. VoIP needs no own telephone and
// passes.
bool CallControl::refuseWithoutTelephone(bool shortText)
{
    if (hasTelephone() || m_mode.isVoip())
        return false;
    MessageBoxService::ask(
        tr("Ostrel"),
        shortText ? tr("Nie posiadasz przypisanego numeru telefonu.\nSkontaktuj się z administratorem")
                  : tr("Nie posiadasz przypisanego numeru telefonu.\nSkontaktuj się z administratorem serwera CTI."),
        MessageBoxService::Icon::Information);
    return true;
}

void CallControl::dial(const QString &number, const QString &name)
{
    if (refuseWithoutTelephone(false))
        return;
    // An unset function counts as no engine; calling an empty std::function would throw.
    if (m_mode.isVoip() && !(voipEngineLoaded && voipEngineLoaded()))
        return;
    closeDialling();
    // While the dial key is down the number just fills the field; releasing the key sends it with
    // TD.
    if (m_dialKeyDown) {
        setNumberText(number);
        return;
    }
    // With the own telephone off hook "0221234567" is handed on as ",0221234567".
    const QString shown = m_calls.ownPhoneOffHook() ? QLatin1Char(',') + number : number;
    openDialling(shown, name, QString(), QString());
    if (m_mode.isVoip())
        m_dialling->dialNow();
}

void CallControl::dialFromList(const QString &number, const QString &name)
{
    // The check is made here first to get the shorter box; dial() repeats it with the longer one,
    // which by then has nothing to refuse.
    if (number.isEmpty() || refuseWithoutTelephone(true))
        return;
    dial(number, name);
}

void CallControl::dialHistoryNode(const QString &text)
{
    QString number, name;
    if (parseHistoryNode(text, number, name))
        dialFromList(number, name);
}

// `prepared` is a complete command frame for redial and return from hold, and empty for an
// ordinary number. The process is filled in before diallingOpened, because receivers get the
// pointer at once.
void CallControl::openDialling(const QString &shown, const QString &name, const QString &prepared, const QString &own)
{
    auto *process = new DialProcess(m_link, m_calls, this);
    process->number = shown;
    process->name = name;
    process->prepared = prepared;
    process->own = own;
    process->selectedOwn = selectedOwn();
    process->voip = m_mode.isVoip();
    connect(process, &DialProcess::numberFieldCleared, this, [this] { setNumberText(QString()); });
    connect(process, &DialProcess::voipCallRequested, this, [this](const QString &number) {
        setNumberText(number);
        emit voipCallRequested(number);
    });
    // A process that was already replaced may still finish, so the pointer is cleared just when it
    // is the current one. deleteLater() is needed because the process is still inside its own
    // signal.
    connect(process, &DialProcess::finished, this, [this, process] {
        if (m_dialling == process)
            m_dialling = nullptr;
        process->deleteLater();
    });
    m_dialling = process;
    emit diallingOpened(process);
}

DialProcess *CallControl::dialling() const
{
    return m_dialling;
}

void CallControl::closeDialling()
{
    if (!m_dialling)
        return;
    DialProcess *old = m_dialling;
    // Cleared before close(), so whatever runs during the closing already sees no open dialling.
    m_dialling = nullptr;
    old->close();
}

void CallControl::order(const QString &number)
{
    // A second order replaces the first, and receivers get orderClosed before the new orderOpened.
    if (m_orderOpen)
        cancelOrder();
    m_orderOpen = true;
    m_orderNumber = number;
    m_orderDescription = m_link.exchangeType() == 0 ? tr("Podnieś słuchawkę i naciśnij 'Zamów'") : QString();
    emit orderOpened(number, m_orderDescription);
}

void CallControl::confirmOrder()
{
    if (!m_orderOpen)
        return;
    m_orderDescription = tr("Zamów numer. Proszę czekać...");
    emit orderDescriptionChanged(m_orderDescription);
    // The command is sent before cancelOrder(), which empties the order number.
    m_link.sendCmd(commandZP(selectedOwn(), m_orderNumber));
    cancelOrder();
}

void CallControl::cancelOrder()
{
    // CallEvents asks for a cancel on new calls and hang-ups whether or not an order is open, so
    // having none is normal.
    if (!m_orderOpen)
        return;
    m_orderOpen = false;
    m_orderNumber.clear();
    emit orderClosed();
}

void CallControl::setNumberText(const QString &text)
{
    // No signal for an unchanged text, which also ends the loop if a field writes the same text
    // back.
    if (text == m_numberText)
        return;
    m_numberText = text;
    emit numberTextChanged(text);
}

// The caller must put the returned text into the field. If "12" becomes "12a", the kept text is
// again "12", numberTextChanged stays silent, and the result alone tells that the "a" was refused.
QString CallControl::edit(const QString &text)
{
    emit autoHideRestart();
    QString kept = m_mode.isVoip() ? text : allowedOnly(text);
    // Cut after the filter, so dropped characters do not use up the length.
    kept.truncate(m_mode.isVoip() ? kVoipFieldLength : kCtiFieldLength);
    setNumberText(kept);
    // Started before the panel switch below, whose panelChanged stops the timer again.
    if (!m_mode.isVoip())
        m_inactivity.start();
    if (kept.isEmpty())
        m_calls.setPanelMode(CallEvents::PanelMode::CallInformation);
    return kept;
}

void CallControl::clearNumber()
{
    setNumberText(QString());
}

void CallControl::enter()
{
    if (m_mode.isVoip()) {
        dial(m_numberText);
        return;
    }
    if (m_dialKeyDown) {
        setDialKey(false);
        return;
    }
    // Copied first, since clearing the field empties m_numberText.
    const QString number = m_numberText;
    setNumberText(QString());
    if (!number.isEmpty())
        dial(number);
}

void CallControl::key(const QString &k, bool typed)
{
    // While the ring countdown runs in CTI mode, typed keys are ignored; keypad keys still work.
    if (typed && !m_mode.isVoip() && m_calls.ringIndicatorCountdown() > 0)
        return;
    emit autoHideRestart();
    m_calls.setPanelMode(CallEvents::PanelMode::NumberEntry);
    if (k == QLatin1String("BACK")) {
        setNumberText(m_numberText.left(m_numberText.size() - 1));
        if (m_numberText.isEmpty())
            m_calls.setPanelMode(CallEvents::PanelMode::CallInformation);
        return;
    }
    if (m_mode.isVoip()) {
        setNumberText(m_numberText + k);
        // "," and "p" go into the field but are not sent as tones.
        if (k != QLatin1String(",") && k.compare(QLatin1String("p"), Qt::CaseInsensitive) != 0)
            emit dtmfRequested(k);
        return;
    }
    if (m_numberText.size() >= kKeyLimit || !hasTelephone())
        return;
    setNumberText(m_numberText + k);
    m_inactivity.start();
    // Off hook, the key goes out at once and alone; the collected number is not sent again.
    if (m_calls.ownPhoneOffHook())
        m_link.sendCmd(commandWN(selectedOwn(), k));
}

QString CallControl::ownOfLastCall() const
{
    const QString last = m_calls.lastOwnNumber();
    return last.isEmpty() ? selectedOwn() : last;
}

// Pressing opens the number entry; releasing is what sends the number collected meanwhile.
void CallControl::setDialKey(bool down)
{
    if (down == m_dialKeyDown)
        return;
    m_dialKeyDown = down;
    emit dialKeyChanged(down);
    if (down) {
        m_calls.setPanelMode(CallEvents::PanelMode::NumberEntry);
        emit numberFieldFocusRequested();
        return;
    }
    m_calls.setPanelMode(CallEvents::PanelMode::CallInformation);
    if (hasTelephone())
        m_link.sendCmd(commandTD(m_calls.lastOwnNumber(), m_numberText));
}

void CallControl::setHoldKey(bool down)
{
    if (down == m_holdKeyDown)
        return;
    m_holdKeyDown = down;
    // In VoIP mode the key's position is remembered but no command is sent.
    if (m_mode.isVoip())
        return;
    const QString own = ownOfLastCall();
    if (down) {
        m_link.sendCmd(commandHO(own, m_numberText));
        return;
    }
    closeDialling();
    // The return from hold is not sent here: its UH command is handed to a dialling process, with
    // the own number it was built for.
    openDialling(tr("POWRÓT Z HOLD"), QString(), commandUH(own, m_numberText), own);
}

void CallControl::setOnOffKey(bool down)
{
    // Without a telephone the key stays as it was, and a repeated position sends nothing.
    if (down == m_onOffKeyDown || !hasTelephone())
        return;
    m_onOffKeyDown = down;
    emit onOffKeyChanged(down);
    m_link.sendCmd(commandSP(selectedOwn(), down));
}

void CallControl::redialKey()
{
    if (m_mode.isVoip() || !hasTelephone())
        return;
    closeDialling();
    openDialling(tr("REDIAL MIEJSKI"), QString(), commandRE(selectedOwn()), QString());
}
