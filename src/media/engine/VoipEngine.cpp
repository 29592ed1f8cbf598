/*
 * Drives a SIP softphone on liblinphone from one engine thread. Public calls check and copy their
 * arguments, then run a task through onEngine, so the core, account and call are handled in one
 * place; init instead swaps the client's callback under its own lock. The thread's periodic step
 * iterates the core and sends queued DTMF. State changes reported by the stack come back through
 * the singleton, are reduced to the client's states and passed to the callback. Options have to be
 * set before start, which reads them while building the core.
 */
#include "VoipEngine.h"

#include "CodecTable.h"
#include "StunProbe.h"

#include <linphone/core.h>
#include <linphone/factory.h>
#include <linphone/logging.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
std::string textOf(const char *text)
{
    return text ? std::string(text) : std::string();
}

const char *orNull(const std::string &text)
{
    return text.empty() ? nullptr : text.c_str();
}

// The search starts at index 1 so that the leading slash does not yield an empty name. For
// "/a/b/plugins" the loop makes "/a" and "/a/b", and the last call makes the whole path.
void makeFolder(const std::string &path)
{
    // Each level in turn; an existing one is fine.
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
        ::mkdir(path.substr(0, at).c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
}

// The client's invitation state of one of the stack's call states; -1 for the
// states the client does not follow (updates, pauses, release).
int invitationState(LinphoneCallState state)
{
    switch (state) {
    case LinphoneCallStateOutgoingInit:
    case LinphoneCallStateOutgoingProgress: return PJDLL_INV_CALLING;
    case LinphoneCallStateIncomingReceived: return PJDLL_INV_INCOMING;
    case LinphoneCallStateOutgoingRinging:
    case LinphoneCallStateOutgoingEarlyMedia:
    case LinphoneCallStateIncomingEarlyMedia: return PJDLL_INV_EARLY;
    case LinphoneCallStateConnected: return PJDLL_INV_CONNECTING;
    case LinphoneCallStateStreamsRunning: return PJDLL_INV_CONFIRMED;
    case LinphoneCallStateEnd:
    case LinphoneCallStateError: return PJDLL_INV_DISCONNECTED;
    default: return -1;
    }
}

// The stack calls plain C functions, so these handlers reach the engine through its singleton.
void onCallState(LinphoneCore *, LinphoneCall *call, LinphoneCallState state, const char *)
{
    VoipEngine::instance().callStateChanged(call, state);
}

void onRegistration(LinphoneCore *, LinphoneAccount *account, LinphoneRegistrationState state, const char *)
{
    VoipEngine::instance().registrationChanged(account, state);
}

void onLog(LinphoneLoggingService *, const char *domain, LinphoneLogLevel level, const char *text)
{
    // Levels are bit flags, tested from the most severe down, so the first match decides. A lower
    // number is more severe, and a level that matches none of the tests, such as debug, keeps 6.
    int severity = 6;
    if (level & LinphoneLogLevelFatal)
        severity = 1;
    else if (level & LinphoneLogLevelError)
        severity = 2;
    else if (level & LinphoneLogLevelWarning)
        severity = 3;
    else if (level & LinphoneLogLevelMessage)
        severity = 4;
    else if (level & LinphoneLogLevelTrace)
        severity = 5;
    VoipEngine::instance().logLine(domain, severity, text);
}

// The stack's gain in decibels for a linear level (0 mutes).
float gainDb(float level)
{
    // The cut-off keeps zero and negative levels away from log10. Level 1.0 gives 0 dB, 0.5 about
    // -3 dB and 0.1 gives -10 dB; 0.001 or less gives -60 dB.
    return level <= 0.001F ? -60.0F : 10.0F * std::log10(level);
}
} // namespace

VoipEngine &VoipEngine::instance()
{
    static VoipEngine engine;
    return engine;
}

VoipEngine::~VoipEngine()
{
    // A core is created only in a task run through thread(), so without a thread there is nothing
    // to tear down.
    if (m_thread)
        m_thread->stop([this] { stopOnEngine(); });
}

EngineThread &VoipEngine::thread()
{
    // Client calls may arrive on several threads at once; call_once makes the first of them create
    // the thread and the others wait for it.
    std::call_once(m_threadOnce, [this] {
        m_thread = std::make_unique<EngineThread>([this] {
            // The periodic step also runs before start and after close, when there is no core.
            if (!m_core)
                return;
            // Iterating the core lets the stack do its network and timer work and report state
            // changes. DTMF follows it, so the queue is checked against the call state this
            // iteration has just produced.
            linphone_core_iterate(m_core);
            sendQueuedDtmf();
        });
    });
    return *m_thread;
}

std::string VoipEngine::dataFolder()
{
    std::string folder;
    // The first variable that is set and not empty wins. With only HOME=/home/u the result is
    // "/home/u/.local/share/ostrel/voip/". Each branch leaves some text, so back() below has a
    // character to read.
    if (const char *chosen = std::getenv("OSTREL_VOIP_DATA_DIR"); chosen && *chosen)
        folder = chosen;
    else if (const char *data = std::getenv("XDG_DATA_HOME"); data && *data)
        folder = std::string(data) + "/ostrel/voip";
    else if (const char *home = std::getenv("HOME"); home && *home)
        folder = std::string(home) + "/.local/share/ostrel/voip";
    else
        folder = "/tmp/ostrel-voip";
    // The stack joins file names to the folder as they are: it needs the final '/'.
    if (folder.back() != '/')
        folder += '/';
    return folder;
}

int VoipEngine::setOptions(const pjdll_options *options)
{
    if (!options)
        return PJDLL_BAD_ARGUMENT;
    // The strings are copied here, on the caller's thread, so the client may release its record
    // once the call returns.
    Options copy;
    copy.logFile = textOf(options->log_file);
    copy.sipLevel = options->sip_log_level;
    copy.appLevel = options->app_log_level;
    copy.port = options->local_port;
    copy.proxy = textOf(options->proxy);
    copy.registrar = textOf(options->registrar);
    copy.expire = options->expire;
    copy.sipId = textOf(options->sip_id);
    copy.user = textOf(options->user);
    copy.realm = textOf(options->realm);
    copy.password = textOf(options->password);
    copy.stun = textOf(options->stun);
    copy.ice = options->use_ice != 0;
    // The check comes before m_options is touched, so a rejected record leaves the earlier options
    // in force. An expiry of 0 passes and becomes 60 seconds in applyAccount.
    if (copy.port <= 0 || copy.port > 65535 || copy.expire < 0)
        return PJDLL_BAD_ARGUMENT;
    return onEngine<int>([this, copy] {
        m_options = copy;
        // Logging changes at once. The other options wait for their next reader: a new port needs
        // close and start, new account data needs registerAccount.
        configureLog();
        return int(PJDLL_OK);
    });
}

void VoipEngine::init(pjdll_notify target, void *context)
{
    // Notifications hold this lock while they call the client, so once init returns, the previous
    // target is no longer running. The mutex is not recursive: a target must not call init from
    // inside a notification.
    std::lock_guard<std::mutex> guard(m_targetLock);
    m_target = target;
    m_context = context;
}

int VoipEngine::start()
{
    return onEngine<int>([this] { return startOnEngine(); });
}

int VoipEngine::startOnEngine()
{
    // A second start succeeds without rebuilding anything, so options changed since the first are
    // not picked up here.
    if (m_core)
        return PJDLL_OK;
    // Tested before any stack object exists, so a busy port gets its own result code and leaves
    // nothing to undo.
    if (!StunProbe::portFree(m_options.port))
        return PJDLL_PORT_BUSY;
    LinphoneFactory *factory = linphone_factory_get();
    // Set up ahead of the core so that messages from its creation are already logged.
    configureLog();
    const std::string data = dataFolder();
    // An empty plugin folder: the system's plugins would load a second GUI toolkit.
    makeFolder(data + "plugins");
    linphone_factory_set_msplugins_dir(factory, (data + "plugins").c_str());
    linphone_factory_set_data_dir(factory, data.c_str());
    linphone_factory_set_config_dir(factory, data.c_str());
    LinphoneCoreCbs *callbacks = linphone_factory_create_core_cbs(factory);
    linphone_core_cbs_set_call_state_changed(callbacks, onCallState);
    linphone_core_cbs_set_account_registration_state_changed(callbacks, onRegistration);
    // No configuration file paths are given; the settings that matter are made in code below,
    // between creation and start.
    m_core = linphone_factory_create_core_3(factory, nullptr, nullptr, nullptr);
    if (!m_core) {
        linphone_core_cbs_unref(callbacks);
        return PJDLL_FAILED;
    }
    // Added before the core starts, so that no state change is missed. The core keeps its own
    // reference, and the local one is released on both the success and the failure path.
    linphone_core_add_callbacks(m_core, callbacks);
    linphone_core_cbs_unref(callbacks);
    linphone_core_enable_ipv6(m_core, FALSE);
    linphone_core_set_user_agent(m_core, "Ostrel", "1.0");
    LinphoneTransports *transports = linphone_factory_create_transports(factory);
    // UDP is the only transport: port 0 switches off TCP, TLS and DTLS.
    linphone_transports_set_udp_port(transports, m_options.port);
    linphone_transports_set_tcp_port(transports, 0);
    linphone_transports_set_tls_port(transports, 0);
    linphone_transports_set_dtls_port(transports, 0);
    linphone_core_set_transports(m_core, transports);
    linphone_transports_unref(transports);
    configureMedia();
    configureNat();
    // On failure m_core goes back to null, so the periodic step skips it and a later start can try
    // again from the beginning.
    if (linphone_core_start(m_core) != 0) {
        linphone_core_unref(m_core);
        m_core = nullptr;
        return PJDLL_FAILED;
    }
    // The start resets DTMF and logging; they are set after it.
    linphone_core_set_use_rfc2833_for_dtmf(m_core, TRUE);
    linphone_core_set_use_info_for_dtmf(m_core, FALSE);
    configureLog();
    applyCodecOrder();
    applyVolume();
    if (!m_options.registrar.empty())
        applyAccount(true);
    // Probed last, and the engine thread waits up to the default 1500 ms for the reply.
    // PJDLL_STUN_UNREACHABLE does not undo the start: the core stays up and the account stays
    // configured.
    if (!m_options.stun.empty() && !StunProbe::answers(m_options.stun))
        return PJDLL_STUN_UNREACHABLE;
    return PJDLL_OK;
}

void VoipEngine::configureMedia()
{
    linphone_core_enable_echo_cancellation(m_core, FALSE);
    // An incoming call that nobody answers is ended by the stack after 120 seconds.
    linphone_core_set_inc_timeout(m_core, 120);
    // Random media ports: two softphones on one machine must not collide.
    linphone_core_set_audio_port(m_core, -1);
    // A call on hold or with silence suppression sends no RTP for a while; it
    // ends when the other side hangs up, not after the stack's 30 s.
    linphone_core_set_nortp_timeout(m_core, kNoRtpTimeoutSeconds);
    // Tests and benchmarks run without a sound card: a WAV file is the
    // microphone and the speaker writes to a file.
    const char *play = std::getenv("OSTREL_VOIP_PLAY_FILE");
    const char *record = std::getenv("OSTREL_VOIP_RECORD_FILE");
    // Either variable alone switches the core to files, and the missing side is passed as null. An
    // empty value counts as not set.
    if ((play && *play) || (record && *record)) {
        linphone_core_set_use_files(m_core, TRUE);
        linphone_core_set_play_file(m_core, play && *play ? play : nullptr);
        linphone_core_set_record_file(m_core, record && *record ? record : nullptr);
    }
}

void VoipEngine::configureNat()
{
    // With neither STUN nor ICE wanted, the core keeps its default policy.
    if (m_options.stun.empty() && !m_options.ice)
        return;
    LinphoneNatPolicy *policy = linphone_core_create_nat_policy(m_core);
    if (!m_options.stun.empty()) {
        linphone_nat_policy_set_stun_server(policy, m_options.stun.c_str());
        linphone_nat_policy_enable_stun(policy, TRUE);
    }
    // ICE can be on without a STUN server; it then has only the machine's own addresses to offer.
    linphone_nat_policy_enable_ice(policy, m_options.ice ? TRUE : FALSE);
    linphone_core_set_nat_policy(m_core, policy);
    linphone_nat_policy_unref(policy);
}

void VoipEngine::configureLog()
{
    m_log.configure(m_options.logFile, m_options.sipLevel, m_options.appLevel, m_options.password);
    LinphoneLoggingService *service = linphone_logging_service_get();
    // The logging service is shared by the whole process and this method runs on each setOptions
    // and start. Registering the callbacks once keeps a message from being written several times.
    static LinphoneLoggingServiceCbs *callbacks = nullptr;
    if (!callbacks) {
        callbacks = linphone_factory_create_logging_service_cbs(linphone_factory_get());
        linphone_logging_service_cbs_set_log_message_written(callbacks, onLog);
        linphone_logging_service_add_callbacks(service, callbacks);
    }
    // Computed from the levels that m_log.configure has just stored, so it has to come after that
    // call.
    linphone_logging_service_set_log_level_mask(service, static_cast<unsigned int>(m_log.stackMask()));
}

void VoipEngine::logLine(const char *domain, int severity, const char *text)
{
    // A null domain counts as not SIP; strstr must not be given one.
    const bool sip = domain && std::strstr(domain, "belle-sip");
    m_log.write(sip, severity, text);
}

// Rebuilds the account from m_options instead of editing it, so repeated calls never leave two
// accounts or old credentials behind.
void VoipEngine::applyAccount(bool registerIt)
{
    if (!m_core)
        return;
    // Two references end here, the core's and the engine's own. Once m_account changes, late state
    // changes of the old account no longer match in registrationChanged and are dropped.
    if (m_account) {
        linphone_core_remove_account(m_core, m_account);
        linphone_account_unref(m_account);
        m_account = nullptr;
    }
    linphone_core_clear_all_auth_info(m_core);
    if (m_options.registrar.empty())
        return;
    LinphoneAccountParams *params = linphone_core_create_account_params(m_core);
    std::string identity = m_options.sipId;
    // Without a SIP id the identity is built from user and registrar: user 100 with registrar
    // "sip:HOST" gives "sip:100@HOST". The scheme is cut off first so that it does not appear
    // twice.
    if (identity.empty()) {
        std::string host = m_options.registrar;
        if (host.rfind("sip:", 0) == 0)
            host.erase(0, 4);
        identity = "sip:" + m_options.user + "@" + host;
    }
    LinphoneAddress *address = linphone_core_create_address(m_core, identity.c_str());
    if (address) {
        linphone_account_params_set_identity_address(params, address);
        linphone_address_unref(address);
    }
    // A configured proxy takes the registrar's place as server address and also becomes the route
    // for outgoing requests. The identity above still names the registrar's host.
    const std::string &server = m_options.proxy.empty() ? m_options.registrar : m_options.proxy;
    linphone_account_params_set_server_addr(params, server.c_str());
    linphone_account_params_set_outbound_proxy_enabled(params, m_options.proxy.empty() ? FALSE : TRUE);
    linphone_account_params_set_expires(params, m_options.expire > 0 ? m_options.expire : 60);
    linphone_account_params_set_register_enabled(params, registerIt ? TRUE : FALSE);
    m_account = linphone_core_create_account(m_core, params);
    linphone_account_params_unref(params);
    // Credentials go in before the account is added, because adding it starts the registration and
    // the server's challenge needs them. A realm of "*" or an empty one is passed as null, which
    // ties the credentials to no particular realm.
    if (!m_options.user.empty()) {
        const char *realm = m_options.realm == "*" ? nullptr : orNull(m_options.realm);
        LinphoneAuthInfo *auth =
            linphone_factory_create_auth_info(linphone_factory_get(), m_options.user.c_str(), m_options.user.c_str(),
                                              m_options.password.c_str(), nullptr, realm, nullptr);
        linphone_core_add_auth_info(m_core, auth);
        linphone_auth_info_unref(auth);
    }
    if (m_account) {
        linphone_core_add_account(m_core, m_account);
        linphone_core_set_default_account(m_core, m_account);
    }
}

int VoipEngine::registerAccount()
{
    return onEngine<int>([this] {
        if (!m_core)
            return int(PJDLL_NOT_STARTED);
        if (m_options.registrar.empty())
            return int(PJDLL_BAD_ARGUMENT);
        // PJDLL_OK means that the account was created. Whether the server accepts it is known
        // later, through registrationChanged.
        applyAccount(true);
        return m_account ? int(PJDLL_OK) : int(PJDLL_FAILED);
    });
}

int VoipEngine::unregisterAccount()
{
    return onEngine<int>([this] {
        if (!m_core)
            return int(PJDLL_NOT_STARTED);
        // Having no account counts as already unregistered.
        if (!m_account)
            return int(PJDLL_OK);
        // The account's parameters are read-only, so a copy is changed and set back. The account
        // stays in m_account, so the Cleared state that follows still matches and reaches the
        // client as status 1.
        LinphoneAccountParams *params = linphone_account_params_clone(linphone_account_get_params(m_account));
        linphone_account_params_set_register_enabled(params, FALSE);
        linphone_account_set_params(m_account, params);
        linphone_account_params_unref(params);
        return int(PJDLL_OK);
    });
}

void VoipEngine::registrationChanged(LinphoneAccount *account, int state)
{
    thread().hurry();
    if (account != m_account)
        return;
    // Only outcomes are passed on, 0 for registered and 1 for failed or cleared; intermediate
    // states such as progress are left out.
    if (state == LinphoneRegistrationOk)
        notifyRegistration(0);
    else if (state == LinphoneRegistrationFailed || state == LinphoneRegistrationCleared)
        notifyRegistration(1);
}

void VoipEngine::notifyRegistration(int status)
{
    m_registration.status = status;
    std::lock_guard<std::mutex> guard(m_targetLock);
    if (m_target)
        m_target(m_context, PJDLL_MSG_REGISTRATION, &m_registration);
}

int VoipEngine::makeCall(const char *uri)
{
    if (!uri || !*uri)
        return PJDLL_BAD_ARGUMENT;
    const std::string destination(uri);
    return onEngine<int>([this, destination] {
        if (!m_core)
            return int(PJDLL_NOT_STARTED);
        // An existing call of either direction blocks a new one.
        if (m_call)
            return int(PJDLL_FAILED);
        // The stack reports the first states from inside the invitation.
        m_placing = true;
        // m_placing is true just while this call runs. It lets callStateChanged adopt the call
        // before its pointer is returned here, so the client can get the first notifications
        // before makeCall returns.
        LinphoneCall *call = linphone_core_invite(m_core, destination.c_str());
        m_placing = false;
        if (!call)
            return int(PJDLL_FAILED);
        if (!m_call)
            adoptCall(call);
        return int(PJDLL_OK);
    });
}

int VoipEngine::answerCall(int statusCode)
{
    return onEngine<int>([this, statusCode] {
        if (!m_call)
            return int(PJDLL_NO_CALL);
        // Only a call that is still ringing here can be answered or refused; an outgoing or
        // already connected one gives PJDLL_NO_CALL.
        const LinphoneCallState state = linphone_call_get_state(m_call);
        if (state != LinphoneCallStateIncomingReceived && state != LinphoneCallStateIncomingEarlyMedia)
            return int(PJDLL_NO_CALL);
        // 200 to 299 accepts the call. 486 refuses it as busy, and every other code, 404 for
        // example, refuses it as declined.
        if (statusCode >= 200 && statusCode < 300)
            return linphone_call_accept(m_call) == 0 ? int(PJDLL_OK) : int(PJDLL_FAILED);
        const LinphoneReason reason = statusCode == 486 ? LinphoneReasonBusy : LinphoneReasonDeclined;
        return linphone_call_decline(m_call, reason) == 0 ? int(PJDLL_OK) : int(PJDLL_FAILED);
    });
}

void VoipEngine::hangUp()
{
    onEngine<int>([this] {
        // This only asks for the end. The call is released when its final state reaches
        // callStateChanged.
        if (m_call)
            linphone_call_terminate(m_call);
        return 0;
    });
}

void VoipEngine::dialDtmf(const char *digits)
{
    if (!digits || !*digits)
        return;
    const std::string text(digits);
    onEngine<int>([this, text] {
        // Digits count only while media is running; those dialled earlier are dropped, not saved
        // for later.
        if (m_call && linphone_call_get_state(m_call) == LinphoneCallStateStreamsRunning)
            m_dtmfQueue += text;
        return 0;
    });
}

// One digit per gap: keys pressed faster than tones can be sent are kept, not cut.
void VoipEngine::sendQueuedDtmf()
{
    if (m_dtmfQueue.empty())
        return;
    // If the call has ended or left the running state, the waiting digits are discarded, so they
    // cannot sound after it resumes.
    if (!m_call || linphone_call_get_state(m_call) != LinphoneCallStateStreamsRunning) {
        m_dtmfQueue.clear();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now < m_nextDtmf)
        return;
    linphone_call_send_dtmf(m_call, m_dtmfQueue.front());
    m_dtmfQueue.erase(0, 1);
    // Counted from the actual sending, so a late step lengthens a gap but never shortens it. For
    // "12" on a fresh engine, '1' goes out on the next step and '2' on the first step at least 200
    // ms later.
    m_nextDtmf = now + std::chrono::milliseconds(kDtmfGapMs);
}

void VoipEngine::callStateChanged(LinphoneCall *call, int state)
{
    thread().hurry();
    const auto stackState = static_cast<LinphoneCallState>(state);
    // Has to come before the adoption below. The refused call never becomes m_call, so its later
    // states stop at the comparison with m_call.
    if (stackState == LinphoneCallStateIncomingReceived && m_call && m_call != call) {
        // One call at a time: the caller hears busy, the client hears nothing.
        linphone_call_decline(call, LinphoneReasonBusy);
        return;
    }
    // Calls are adopted in two cases only: an incoming one while none is held, or the one makeCall
    // is placing right now.
    if (!m_call && (stackState == LinphoneCallStateIncomingReceived || m_placing))
        adoptCall(call);
    if (call != m_call)
        return;
    const int mapped = invitationState(stackState);
    // Several stack states share one client state, so repeats are dropped: OutgoingInit followed
    // by OutgoingProgress is announced as PJDLL_INV_CALLING once.
    if (mapped < 0 || mapped == m_lastCallState)
        return;
    m_lastCallState = mapped;
    notifyInvitation(mapped, call);
    // Released after the notification, which still reads the remote address from the call.
    if (mapped == PJDLL_INV_DISCONNECTED)
        forgetCall();
}

void VoipEngine::notifyInvitation(int state, LinphoneCall *call)
{
    // The record points into m_remoteUri, so the text is complete before c_str() is taken. If the
    // call has no remote address the client gets an empty string, not null.
    m_remoteUri.clear();
    if (const LinphoneAddress *remote = linphone_call_get_remote_address(call)) {
        char *text = linphone_address_as_string_uri_only(remote);
        m_remoteUri = textOf(text);
        bctbx_free(text);
    }
    m_invitation.state = state;
    m_invitation.remote_uri = m_remoteUri.c_str();
    std::lock_guard<std::mutex> guard(m_targetLock);
    if (m_target)
        m_target(m_context, PJDLL_MSG_INVITATION, &m_invitation);
}

void VoipEngine::adoptCall(LinphoneCall *call)
{
    // The engine's own reference keeps the call object valid until forgetCall. Resetting the last
    // state matters when a new call begins with the state the previous one ended in, which would
    // otherwise be dropped as a repeat.
    m_call = linphone_call_ref(call);
    m_lastCallState = PJDLL_INV_NULL;
}

void VoipEngine::forgetCall()
{
    // Digits left from this call must not be sent into the next one. The method also accepts that
    // no call is held, which stopOnEngine relies on.
    m_dtmfQueue.clear();
    if (m_call)
        linphone_call_unref(m_call);
    m_call = nullptr;
}

int VoipEngine::codecs(pjdll_codec *records, int *count)
{
    if (!records || !count || *count < 0)
        return PJDLL_BAD_ARGUMENT;
    // *count is the room in records on entry and the result of the fill on return. Both pointers
    // are used inside the task, so they must stay valid until the call returns.
    const int room = *count;
    return onEngine<int>([this, records, count, room] {
        if (!m_core)
            return int(PJDLL_NOT_STARTED);
        *count = CodecTable::fill(m_core, m_priorities, records, room);
        return int(PJDLL_OK);
    });
}

void VoipEngine::setCodecPriority(const char *name, uint8_t priority)
{
    if (!name || !*name)
        return;
    const std::string codec(name);
    onEngine<int>([this, codec, priority] {
        // Kept in the map even without a core; start applies the whole map, so priorities also
        // survive a close and a new start.
        m_priorities[codec] = priority;
        applyCodecOrder();
        return 0;
    });
}

void VoipEngine::applyCodecOrder()
{
    if (m_core)
        CodecTable::apply(m_core, m_priorities);
}

void VoipEngine::setVolume(float microphone, float speaker)
{
    onEngine<int>([this, microphone, speaker] {
        // Remembered before a core exists as well, since start calls applyVolume.
        m_microphone = microphone;
        m_speaker = speaker;
        applyVolume();
        return 0;
    });
}

void VoipEngine::applyVolume()
{
    if (!m_core)
        return;
    // At 0.001 or below the microphone is switched off altogether, while the speaker is only
    // turned down to -60 dB.
    linphone_core_enable_mic(m_core, m_microphone > 0.001F ? TRUE : FALSE);
    linphone_core_set_mic_gain_db(m_core, gainDb(m_microphone));
    linphone_core_set_playback_gain_db(m_core, gainDb(m_speaker));
}

int VoipEngine::close()
{
    return onEngine<int>([this] {
        stopOnEngine();
        return int(PJDLL_OK);
    });
}

void VoipEngine::stopOnEngine()
{
    // Makes closing twice harmless, also when the destructor follows an earlier close.
    if (!m_core)
        return;
    // The call is ended while the core still exists. Terminating may already have led to
    // forgetCall, which is why the one below must cope with a null call. The core goes last
    // because call and account belong to it.
    if (m_call)
        linphone_call_terminate(m_call);
    forgetCall();
    if (m_account) {
        linphone_account_unref(m_account);
        m_account = nullptr;
    }
    linphone_core_stop(m_core);
    linphone_core_unref(m_core);
    m_core = nullptr;
}
