/*
 * Turns the engine's asynchronous notifications into blocking, timed requests. Each request starts
 * a clock, sets its status field to -1, calls the bridge and runs the event loop until the lambdas
 * connected in the constructor have stored a new value. start() has to come first because it loads
 * the library; addAccount() then extends the option record that start() filled. A failure leaves
 * its text in m_error.
 */
#include "EnginePhone.h"

#include "VoipBenchSupport.h"

EnginePhone::EnginePhone()
{
    // The bridge hands the notifications to this thread: they arrive while a
    // wait runs the event loop.
    QObject::connect(&m_bridge, &CQuorixPJdll::registration, [this](int status) { m_registration = status; });
    // Only the newest state is kept; a wait compares it after each turn of the event loop.
    QObject::connect(&m_bridge, &CQuorixPJdll::invitation,
                     [this](int state, const QString &) { m_invitation = state; });
}

bool EnginePhone::start(const QString &library, quint16 localPort, const QString &dataFolder, const QString &toneFile)
{
    // Set ahead of load() and init(), so that the values are in place whenever the engine reads
    // its environment.
    qputenv("OSTREL_VOIP_DATA_DIR", dataFolder.toLocal8Bit());
    qputenv("OSTREL_VOIP_PLAY_FILE", toneFile.toLocal8Bit());
    // No speaker file: baresip's player is a null device too, so neither side
    // writes what it hears.
    qunsetenv("OSTREL_VOIP_RECORD_FILE");
    if (!m_bridge.load(library)) {
        m_error = QStringLiteral("the engine did not load: ") + m_bridge.errorString();
        return false;
    }
    m_bridge.init();
    // The record the client builds (VoipOptions), without log and registrar.
    m_options.local_port = localPort;
    m_options.fixed = "*";
    // No refresh within the run.
    m_options.expire = 3600;
    // The record holds bare pointers. Literals live as long as the program, so these texts need no
    // member to keep them.
    m_options.user = "123";
    m_options.realm = "*";
    m_options.password = "secret";
    if (m_bridge.setOptions(m_options) != PJDLL_OK) {
        m_error = QStringLiteral("the engine refused the options");
        return false;
    }
    if (const int result = m_bridge.start(); result != PJDLL_OK) {
        m_error = QStringLiteral("the engine did not start (%1)").arg(result);
        return false;
    }
    return true;
}

bool EnginePhone::addAccount(quint16 registrarPort)
{
    m_registrar = "sip:127.0.0.1:" + QByteArray::number(registrarPort);
    m_sipId = "sip:123@127.0.0.1:" + QByteArray::number(registrarPort);
    m_options.registrar = m_registrar.constData();
    m_options.sip_id = m_sipId.constData();
    m_options.sip_id_again = m_sipId.constData();
    // The whole record is handed over again, with the port, user and password from start() still
    // in it.
    if (m_bridge.setOptions(m_options) != PJDLL_OK) {
        m_error = QStringLiteral("the engine refused the registrar");
        return false;
    }
    return registerAgain(10000) >= 0;
}

double EnginePhone::waitForRegistration(const QElapsedTimer &clock, int status, int ms, const char *what)
{
    // Any notification ends the wait, an unwanted status too, so a refusal is reported without
    // using up the time. After a timeout the field is still -1, and the text says "status -1
    // instead of 0".
    VoipBench::waitUntil([this] { return m_registration >= 0; }, ms);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    if (m_registration != status) {
        m_error =
            QStringLiteral("%1: status %2 instead of %3").arg(QLatin1String(what)).arg(m_registration).arg(status);
        return -1;
    }
    return seconds;
}

double EnginePhone::waitForInvitation(const QElapsedTimer &clock, int state, int ms, const char *what)
{
    // A call that ends while it is being set up ends the wait too.
    VoipBench::waitUntil([this, state] { return m_invitation == state || m_invitation == PJDLL_INV_DISCONNECTED; }, ms);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    if (m_invitation != state) {
        m_error = QStringLiteral("%1: state %2 instead of %3").arg(QLatin1String(what)).arg(m_invitation).arg(state);
        return -1;
    }
    return seconds;
}

double EnginePhone::unregister(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // Cleared before the request, not after it: an old status would end the wait at once, and a
    // late reset could wipe out the answer.
    m_registration = -1;
    if (m_bridge.unregisterAccount() != PJDLL_OK) {
        m_error = QStringLiteral("the engine refused the un-registration");
        return -1;
    }
    // An un-registration is confirmed by status 1, a registration by status 0.
    return waitForRegistration(clock, 1, ms, "un-registration");
}

double EnginePhone::registerAgain(int ms)
{
    QElapsedTimer clock;
    clock.start();
    m_registration = -1;
    if (m_bridge.registerAccount() != PJDLL_OK) {
        m_error = QStringLiteral("the engine refused the registration");
        return -1;
    }
    return waitForRegistration(clock, 0, ms, "registration");
}

double EnginePhone::call(const QString &uri, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // This also makes inCall() false until the new call is confirmed.
    m_invitation = -1;
    if (m_bridge.makeCall(uri) != PJDLL_OK) {
        m_error = QStringLiteral("the engine refused the call");
        return -1;
    }
    return waitForInvitation(clock, PJDLL_INV_CONFIRMED, ms, "call");
}

double EnginePhone::hangUp(int ms)
{
    QElapsedTimer clock;
    clock.start();
    m_invitation = -1;
    m_bridge.hangUp();
    // Success is judged by the disconnected state alone.
    return waitForInvitation(clock, PJDLL_INV_DISCONNECTED, ms, "hang-up");
}
