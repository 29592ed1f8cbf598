/*
 * Drives the softphone engine through its bridge and turns the engine's notifications into state
 * and signals for the windows. Starting runs in a fixed order: load the library, init, set
 * options, apply the volume, start, then read the codecs. After that the engine reports back
 * through onRegistration() and onInvitation(), which update the members first and emit afterwards,
 * because observers read the getters when a signal arrives. Answering, rejecting and hanging up
 * only ask the engine; the call's state is fully reset when disconnected() runs.
 */
#include "VoipModule.h"

#include "CQuorixPJdll.h"

#include "foundation/CallMode.h"
#include "foundation/ClientKeys.h"
#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"
#include "foundation/Settings.h"
#include "telephony/CallControl.h"
#include "telephony/CallEvents.h"

#include <QDateTime>
#include <QLocale>
#include <QThread>
#include <QTimer>

namespace {
// The key is built from the array's raw pointer, so callers keep the QByteArray in a local
// variable for as long as the key is in use.
IntKey codecKey(const QByteArray &name)
{
    return IntKey{name.constData(), Keys::VoipCodecDefaultPriority};
}

QByteArray codecKeyName(const QString &codec)
{
    return QByteArray(Keys::VoipCodecPiorityPrefix) + codec.toUtf8();
}
} // namespace

VoipModule::VoipModule(Settings &settings, CallMode &mode, CallControl &control, CallEvents &calls, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_mode(mode)
    , m_control(control)
    , m_calls(calls)
{
    // The view used last is restored here; switchMode() stores it at each change.
    m_mode.setVoip(m_settings.get(Keys::VoipIsActive));
    m_control.voipEngineLoaded = [this] { return engineLoaded(); };
    connect(&m_control, &CallControl::voipCallRequested, this, [this] { makeCall(); });
    connect(&m_control, &CallControl::dtmfRequested, this, [this](const QString &key) {
        if (m_bridge && isVoipMode())
            m_bridge->dialDtmf(key);
    });
}

// Defined here, where CQuorixPJdll is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
VoipModule::~VoipModule() = default;

// The position is turned over and then scaled in two pieces that meet at 1.0, so the louder half
// has steeper steps. Position 75 gives v = 25 and level 0.5; position 25 gives v = 75 and level
// 1.75. Positions outside 0..100 are clamped first.
float VoipModule::levelOfPosition(int position)
{
    const int v = 100 - qBound(0, position, 100);
    return v <= 50 ? float(v) * 0.02F : 1.0F + float(v - 50) * 0.03F;
}

// With registrar "pbx", "sip:100@pbx" becomes "100", while "sip:100@other" stays whole. The host
// is compared as exact text, so "pbx:5060" does not match "pbx". A URI without "@" comes back
// unchanged.
QString VoipModule::callerOfUri(const QString &uri, const QString &registrar, const QString &proxy)
{
    const qsizetype at = uri.indexOf(QLatin1Char('@'));
    if (at < 0)
        return uri;
    const QString host = uri.mid(at + 1);
    if (host != registrar && host != proxy)
        return uri;
    QString caller = uri.left(at);
    if (caller.startsWith(QLatin1String("sip:")) && caller.size() > 4)
        caller.remove(0, 4);
    return caller;
}

bool VoipModule::isVoipMode() const
{
    return m_mode.isVoip();
}

bool VoipModule::engineLoaded() const
{
    return m_bridge && m_bridge->loaded();
}

void VoipModule::setStatus(const QString &text)
{
    m_statusText = text;
    emit statusTextChanged(text);
}

// Both hooks may be unset: the password is then empty and the log levels are treated as outside
// the vendor's network.
void VoipModule::rebuildOptions()
{
    m_options.rebuild(m_settings, password ? password() : QString(), vendorNetwork && vendorNetwork());
}

bool VoipModule::loadBridge()
{
    // The library is tried once per module. Later calls return the first outcome without showing
    // the error box again. After a failed load m_bridge still exists, so engineLoaded() asks the
    // bridge itself and does not just test the pointer.
    if (m_loadTried)
        return engineLoaded();
    m_loadTried = true;
    QString file = m_settings.get(Keys::VoipLibrary);
    if (file.isEmpty())
        file = CQuorixPJdll::defaultFileName();
    m_bridge = std::make_unique<CQuorixPJdll>();
    connect(m_bridge.get(), &CQuorixPJdll::registration, this, &VoipModule::onRegistration);
    connect(m_bridge.get(), &CQuorixPJdll::invitation, this, &VoipModule::onInvitation);
    if (m_bridge->load(file))
        return true;
    logInfo("VoIP: %s", m_bridge->errorString());
    QString text = tr("Nie udało się załadować biblioteki QuorixVoipDll.dll (") + file + QLatin1Char(')');
    if (!m_bridge->missingEntry().isEmpty())
        text += tr("\nBrak funkcji: ") + m_bridge->missingEntry();
    MessageBoxService::ask(tr("Błąd"), text, MessageBoxService::Icon::Error);
    return false;
}

void VoipModule::startIfWanted()
{
    if (m_settings.get(Keys::VoipRegisterAtStart))
        startModule();
}

void VoipModule::startModule()
{
    setStatus(tr("Uruchamianie modułu VoIP..."));
    // A failed load leaves this state in place, so the next click on the register button comes
    // back through startModule().
    m_moduleState = NotStarted;
    if (!loadBridge())
        return;
    m_bridge->init();
    setStatus(tr("Ustawianie opcji..."));
    rebuildOptions();
    if (m_bridge->setOptions(m_options.record()) != 0) {
        setStatus(tr("Błąd konfiguracji klienta VoIP."));
        m_moduleState = StartFailed;
        return;
    }
    applyVolume();
    setStatus(tr("Logowanie do serwera VoIP..."));
    const int started = m_bridge->start();
    // An unreachable STUN server is only a warning: the module still counts as started.
    if (started == kStunUnreachable) {
        setStatus(tr("Ostrzeżenie: nieudane poł. z serwerem STUN"));
        m_moduleState = Started;
        return;
    }
    if (started == kPortBusy) {
        setStatus(tr("Port zajęty. Zmień port lokalny w konfiguracji."));
        m_moduleState = StartFailed;
        return;
    }
    if (started != 0) {
        setStatus(tr("Nieudane uruchomienie. Sprawdź konfigurację."));
        m_moduleState = StartFailed;
        return;
    }
    m_moduleState = Started;
    fillCodecs();
}

void VoipModule::fillCodecs()
{
    QList<CQuorixPJdll::Codec> found;
    // A failed query keeps the previous rows and emits nothing.
    if (!m_bridge->codecs(found))
        return;
    m_codecs.clear();
    for (const CQuorixPJdll::Codec &codec : found) {
        // Codecs with iLBC in their name are given priority 0 and get no row, so the table cannot
        // raise them.
        if (codec.name.contains(QLatin1String("iLBC"))) {
            m_bridge->setCodecPriority(codec.name, 0);
            continue;
        }
        const QByteArray key = codecKeyName(codec.name);
        // The engine takes the priority as a quint8. Without the clamp a stored 300 would wrap to
        // 44; with it, 255 is sent.
        const int priority = qBound(0, m_settings.get(codecKey(key)), 255);
        m_codecs.append({codec.name, priority});
        m_bridge->setCodecPriority(codec.name, quint8(priority));
    }
    emit codecsChanged();
}

// Stores the corrected value, not the typed text: "abc" and "-5" become 0, "200" stays, and "300"
// becomes the default. A number too long for an int fails to parse and so also becomes 0. The
// signal at the end lets the table show what was kept.
void VoipModule::setCodecPriorityText(const QString &codec, const QString &text)
{
    bool ok = false;
    int value = text.trimmed().toInt(&ok);
    if (!ok || value < 0)
        value = 0;
    if (value >= 256)
        value = Keys::VoipCodecDefaultPriority;
    const QByteArray key = codecKeyName(codec);
    m_settings.set(codecKey(key), value);
    for (CodecRow &row : m_codecs) {
        if (row.name == codec)
            row.priority = value;
    }
    if (m_bridge)
        m_bridge->setCodecPriority(codec, quint8(value));
    emit codecsChanged();
}

void VoipModule::registerClicked()
{
    // The flag covers the pause below, when control is back in the event loop and a second click
    // could arrive. Each way out must go through finishRegister(), or later clicks would be
    // refused.
    if (m_registerRunning)
        return;
    m_registerRunning = true;
    emit registerRunningChanged(true);
    rebuildOptions();
    if (m_moduleState == NotStarted || !m_bridge) {
        startModule();
        finishRegister();
        return;
    }
    logInfo("Unregistering...\n");
    if (m_bridge->unregisterAccount() != 0) {
        setStatus(tr("Błąd wyrejestrowania z serwera VoIP"));
        finishRegister();
        return;
    }
    // The engine gets a moment to send the un-registration before the new options.
    QTimer::singleShot(kRegisterPauseMs, this, [this] {
        logInfo("Setting options...\n");
        if (!m_bridge || m_bridge->setOptions(m_options.record()) != 0) {
            setStatus(tr("Błąd konfiguracji klienta VoIP"));
            finishRegister();
            return;
        }
        setStatus(tr("Logowanie do serwera VoIP..."));
        logInfo("Registering...\n");
        if (m_bridge->registerAccount() != 0)
            setStatus(tr("Nieudana rejestracja na serwerze VoIP"));
        finishRegister();
    });
}

void VoipModule::finishRegister()
{
    m_registerRunning = false;
    emit registerRunningChanged(false);
}

// Status 0 is registered and 1 is not; another value is only stored and passed on. The tray
// picture is left alone in the CTI view, and switchMode() requests the matching one when the VoIP
// view returns.
void VoipModule::onRegistration(int status)
{
    m_registration = status;
    if (status == 0) {
        setStatus(tr("Zalogowany: ") + sipId());
        m_connectionText = tr("Jesteś aktualnie połączony z serwerem");
        if (isVoipMode())
            emit trayPictureRequested(TrayPicture::Connect);
    } else if (status == 1) {
        setStatus(tr("Brak połączenia z serwerem VoIP."));
        m_connectionText = tr("Nie jesteś aktualnie połączony z serwerem VoIP");
        if (isVoipMode())
            emit trayPictureRequested(TrayPicture::Disconnect);
    }
    emit registrationChanged(status);
}

void VoipModule::onInvitation(int state, const QString &remoteUri)
{
    switch (state) {
    case 0: logInfo("klcti.cpp: Invite state null\n"); break;
    case 1: logInfo("klcti.cpp: We're inviting...\n"); break;
    case 2: incoming(remoteUri); break;
    case 3: setStatus(tr("Łączenie...")); break;
    case 4:
        setStatus(tr("Łączenie..."));
        m_sipHint = remoteUri;
        m_calls.refreshCallPanel();
        emit callStateChanged();
        break;
    case 5: confirmed(remoteUri); break;
    case 6: disconnected(); break;
    default: break;
    }
}

void VoipModule::incoming(const QString &remoteUri)
{
    // During a call a further invitation is ignored here: no sound, no popup, and the current
    // call's state stays untouched.
    if (m_inCall)
        return;
    m_incomingPending = true;
    emit soundRequested(SoundEvent::VoipRing);
    const QString caller = callerOfUri(remoteUri, m_settings.get(Keys::VoipRegistrar), m_settings.get(Keys::VoipProxy));
    m_calls.identifyVoipCall(caller);
    if (isVoipMode()) {
        m_calls.startRingIndicator();
        m_ringingPicture = true;
        emit showWindowRequested();
        emit trayPictureRequested(TrayPicture::Call);
    } else {
        const QDateTime now = QDateTime::currentDateTime();
        const QLocale locale;
        emit popupRequested(locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                                locale.toString(now.time(), QLocale::ShortFormat),
                            caller);
    }
    emit callStateChanged();
}

void VoipModule::confirmed(const QString &remoteUri)
{
    if (isVoipMode())
        m_sipLabel = remoteUri;
    const QString text = tr("Rozmowa: ") + remoteUri;
    // Longer texts are cut to 39 characters plus dots, so a text of exactly 39 is shown whole and
    // one of 40 is shortened.
    setStatus(text.size() > 39 ? text.left(39) + QStringLiteral("...") : text);
    m_calls.refreshCallPanel();
    // hangUpAtExit() ends a call only in this state.
    m_moduleState = Confirmed;
    emit callStateChanged();
}

void VoipModule::disconnected()
{
    m_moduleState = Started;
    m_sipLabel.clear();
    m_sipHint.clear();
    m_calls.refreshCallPanel();
    m_incomingPending = false;
    m_inCall = false;
    m_ringingPicture = false;
    if (isVoipMode()) {
        // The field is emptied because makeCall() dials whatever it holds.
        m_control.clearNumber();
        m_calls.stopRingIndicator();
        emit trayPictureRequested(m_registration == 1 ? TrayPicture::Disconnect : TrayPicture::Connect);
    } else {
        emit popupCountdownSet(1);
    }
    emit callStateChanged();
}

void VoipModule::setInCall(bool on)
{
    m_inCall = on;
    emit callStateChanged();
}

// A number in the field comes first: a ringing call is answered only when the field is empty. The
// registrar completes a short number, so "100" with registrar "pbx" is dialled as "sip:100@pbx".
// The field is cleared only when the engine accepts the call, which leaves a failed number there
// for another try.
void VoipModule::makeCall()
{
    if (!isVoipMode() || !m_bridge)
        return;
    const QString number = m_control.numberText();
    if (!number.isEmpty()) {
        const QString destination = VoipOptions::uriOf(number, m_settings.get(Keys::VoipRegistrar));
        const int status = m_bridge->makeCall(destination);
        if (status == 0) {
            m_control.clearNumber();
            setInCall(true);
        } else {
            MessageBoxService::ask(QString(),
                                   tr("Nawiązanie połączenia nie było możliwe (status: ") + QString::number(status) +
                                       QLatin1Char(')'),
                                   MessageBoxService::Icon::Error);
        }
        return;
    }
    if (m_incomingPending) {
        answer();
        return;
    }
    MessageBoxService::ask(tr("Quorix Voip"), tr("Wpisz najpierw numer lub pełny identyfikator SIP rozmówcy."),
                           MessageBoxService::Icon::Information);
}

void VoipModule::answer()
{
    m_control.clearNumber();
    setInCall(true);
    // 200 is the SIP code for OK; the rejections send 603, Decline.
    if (m_bridge->answerCall(200) != 0)
        MessageBoxService::ask(QString(), tr("Nawiązanie połączenia nie było możliwe"), MessageBoxService::Icon::Error);
}

void VoipModule::reject()
{
    if (!m_incomingPending || !m_bridge)
        return;
    m_control.clearNumber();
    // The pending flag is not cleared here; that happens in disconnected(), once the engine
    // reports the call's end.
    m_bridge->answerCall(603);
    m_calls.refreshCallPanel();
}

void VoipModule::hangUp()
{
    if (!isVoipMode() || !m_inCall)
        return;
    setInCall(false);
    if (m_bridge)
        m_bridge->hangUp();
}

void VoipModule::hangUpAtExit()
{
    if (m_moduleState != Confirmed || !m_bridge)
        return;
    m_bridge->hangUp();
    // Blocks the thread on purpose: a timer would need an event loop that is still running.
    QThread::msleep(kRegisterPauseMs);
}

void VoipModule::acceptFromPopup()
{
    if (!m_incomingPending || !m_bridge)
        return;
    // Set before switchMode(), which emits callStateChanged itself, so observers already see the
    // call as lifted. The mode test matters because switchMode() toggles and would otherwise leave
    // the VoIP view.
    m_inCall = true;
    if (!isVoipMode())
        switchMode();
    m_calls.refreshCallPanel();
    m_bridge->answerCall(200);
    emit trayPictureRequested(TrayPicture::Connect);
    emit callStateChanged();
}

void VoipModule::rejectFromPopup()
{
    if (m_incomingPending && m_bridge)
        m_bridge->answerCall(603);
}

void VoipModule::setVolumePosition(bool microphone, int position)
{
    m_settings.set(microphone ? Keys::VoipMicVolumePosition : Keys::VoipSpeakerVolumePosition,
                   qBound(0, position, 100));
    // applyVolume() reads both positions back from the settings, so the new one has to be stored
    // first. Before the bridge exists the position is only stored, and startModule() applies it
    // later.
    applyVolume();
}

int VoipModule::volumePosition(bool microphone) const
{
    return qBound(0, m_settings.get(microphone ? Keys::VoipMicVolumePosition : Keys::VoipSpeakerVolumePosition), 100);
}

void VoipModule::applyVolume()
{
    if (m_bridge)
        m_bridge->setVolume(levelOfPosition(volumePosition(true)), levelOfPosition(volumePosition(false)));
}

void VoipModule::switchMode()
{
    m_control.clearNumber();
    m_calls.clearCall();
    const bool voip = !m_mode.isVoip();
    m_mode.setVoip(voip);
    m_settings.set(Keys::VoipIsActive, voip);
    if (voip)
        emit trayPictureRequested(m_registration == 0 ? TrayPicture::Connect : TrayPicture::Disconnect);
    emit modeSwitched(voip);
    emit callStateChanged();
}
