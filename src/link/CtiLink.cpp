/*
 * Keeps the TCP link to the CTI server: connects, starts the login, watches the link and tells the
 * window what to show. Socket events and the keep-alive timer drive the LinkStateMachine, while
 * received data goes to CtiProtocol, whose signals come back here. GuzikPolaczClick is the common
 * way in for the user's click and for the timer's reconnect, and what it does depends on the
 * socket and the link state. Every loss of the connection ends in ROZLACZONY, from which the next
 * attempt can start.
 */
#include "CtiLink.h"

#include "foundation/DebugLog.h"

#include "SocketErrorTable.h"

#include "db/ServiceUseresDB.h"

#include "foundation/InfoTree.h"
#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace {

// Texts shown on the main window are translated in its context (marked with
// QT_TRANSLATE_NOOP so that lupdate finds them).
QString okno(const char *text)
{
    return QCoreApplication::translate("TOkno", text);
}

} // namespace

CtiLink::CtiLink(InfoTree &infoTree, QObject *parent)
    : QObject(parent)
    , m_infoTree(infoTree)
    , m_socket(this)
    , m_transport(&m_socket)
    , m_state(this)
    , m_counters(this)
    , m_protocol(m_state, m_counters, this)
    , m_keepAlive(this)
    , m_connectCaption(okno(QT_TRANSLATE_NOOP("TOkno", "Połącz")))
{
    m_protocol.setTransport(&m_transport);
    m_keepAlive.setInterval(keepAliveIntervalMs());
    // Qt's default coarse timer may be off by five percent, a second in a 20 s tick.
    m_keepAlive.setTimerType(Qt::PreciseTimer);

    m_vendorDomain = kDefaultVendorDomain;

    connect(&m_socket, &QTcpSocket::connected, this, &CtiLink::klientConnect);
    connect(&m_socket, &QTcpSocket::disconnected, this, &CtiLink::klientDisconnect);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &CtiLink::klientError);
    // channelReadyRead, unlike readyRead, is also raised while a handler's modal
    // box runs a nested event loop inside the read event.
    connect(&m_socket, &QTcpSocket::channelReadyRead, this, [this](int channel) {
        if (channel == 0)
            m_protocol.klientRead();
    });
    connect(&m_keepAlive, &QTimer::timeout, this, &CtiLink::ZegarSprPolTimer);
    connect(&m_protocol, &CtiProtocol::commandAccepted, this, &CtiLink::restartKeepAlive);
    connect(&m_protocol, &CtiProtocol::loginRefused, this, &CtiLink::onLoginRefused);
    connect(&m_state, &LinkStateMachine::stateChanged, this, &CtiLink::onStateChanged);
    // The object listens to its own signal, so the stamp is written inside the emit.
    // klientDisconnect relies on this.
    connect(this, &CtiLink::lastSeenStampDue, this, &CtiLink::writeLastSeenStamp);
}

CtiLink::~CtiLink()
{
    // Cut off first, because abort raises disconnected and klientDisconnect would then run on an
    // object being destroyed.
    m_socket.disconnect(this);
    m_socket.abort();
}

int CtiLink::keepAliveIntervalMs()
{
    // OSTREL_KEEPALIVE_MS shortens the tick for soak runs and tests; the product ticks every 20 s.
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("OSTREL_KEEPALIVE_MS", &ok);
    // Unset, non-numeric and too small values fall back to the normal interval: 250 is taken, 50
    // is not.
    return ok && ms >= 100 ? ms : kKeepAliveIntervalMs;
}

void CtiLink::setServerPort(int port)
{
    // Checked as an int before the cast, which would otherwise wrap: 65537 would become port 1.
    m_serverPort = port > 0 && port <= 65535 ? quint16(port) : kDefaultPort;
}

void CtiLink::setCredentials(const QString &login, const QString &password)
{
    m_login = login;
    m_password = password;
}

void CtiLink::setOwnUserId(const QString &text, int number)
{
    m_ownUserId = text;
    m_ownUserIdNumber = number;
}

bool CtiLink::takeUdpWarning()
{
    // Reading clears the flag, which also lets ZegarSprPolTimer give the warning again.
    const bool shown = m_udpWarningShown;
    m_udpWarningShown = false;
    return shown;
}

bool CtiLink::isLinkUp() const
{
    // Both the socket and the link state must agree, since klientError can set ROZLACZONY while
    // the socket still reports a connection.
    const LinkState s = m_state.state();
    return m_socket.state() == QAbstractSocket::ConnectedState && s != LinkState::SOCKET_ERROR &&
           s != LinkState::ROZLACZONY;
}

// Connects, disconnects or cancels, depending on the state. The button is locked first and a call
// on a locked button does nothing, so neither a double click nor a timer tick can start a second
// attempt. The handlers for disconnect, error and login reply unlock it.
void CtiLink::GuzikPolaczClick()
{
    if (!m_connectEnabled)
        return;
    setConnectButton(m_connectCaption, false);

    // Back to "no exchange type known", the value the UDP warning in ZegarSprPolTimer looks for.
    m_exchangeType = -1;
    m_counters.resetAllButSocket();

    if (isLinkUp()) {
        setPasswordChangeEnabled(false);
        setStatusText(okno(QT_TRANSLATE_NOOP("TOkno", "Rozłączanie...")));
        logInfo("odłączam od serwera CTI port=%d", int(m_socket.localPort()));
        emit listsReloadRequested();
        closeSocket();
        return;
    }

    // The fields still being edited come into force and are saved.
    emit aboutToConnect();

    switch (m_state.state()) {
    case LinkState::OTWIERANIE:
        // Cancels the attempt; the disconnect re-enables the button.
        closeSocket();
        return;
    case LinkState::SOCKET_ERROR:
        setPasswordChangeEnabled(false);
        setStatusText(okno(QT_TRANSLATE_NOOP("TOkno", "Rozłączanie...")));
        logInfo("rozłączam z powodu błędów socket=%u port=%d", unsigned(m_socket.socketDescriptor()),
                int(m_socket.localPort()));
        dropConnection();
        beginConnect();
        return;
    case LinkState::INIT:
    case LinkState::ROZLACZONY: beginConnect(); return;
    // The remaining states, met here without a live connection, start nothing; the button is just
    // given back.
    default:
        logInfo("aktualny stan %s", linkStateName(m_state.state()));
        setConnectButton(m_connectCaption, true);
        return;
    }
}

void CtiLink::beginConnect()
{
    setPasswordChangeEnabled(false);
    setStatusText(okno(QT_TRANSLATE_NOOP("TOkno", "Łączenie...")));
    logInfo("podłączam do serwera CTI %s:%u ", m_serverAddress, unsigned(m_serverPort));
    // Set before connecting, because klientError tells a failed attempt from a later error by this
    // state.
    m_state.setLinkState(LinkState::OTWIERANIE);
    m_socket.connectToHost(m_serverAddress, m_serverPort);
}

void CtiLink::closeSocket()
{
    // Remembered now, as the calls below change it and the last check needs the state from before.
    const QAbstractSocket::SocketState before = m_socket.state();
    if (before == QAbstractSocket::UnconnectedState)
        return;
    m_socket.disconnectFromHost();
    // disconnectFromHost may wait for unsent data; abort ends the connection at once, so the
    // socket is closed when this method returns.
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort();
    // Qt reports no disconnect for an attempt that never connected; the link
    // still has to leave OTWIERANIE and give the button back.
    if (before == QAbstractSocket::HostLookupState || before == QAbstractSocket::ConnectingState)
        klientDisconnect();
}

void CtiLink::dropConnection()
{
    closeSocket();
    // closeSocket returns early on a socket that is already unconnected and then raises no event,
    // so the state is set here as well.
    m_state.setLinkState(LinkState::ROZLACZONY);
    setPasswordChangeEnabled(false);
}

void CtiLink::klientConnect()
{
    logInfo("Połączono z serwerem CTI %s, port lokalny %d", m_socket.peerAddress().toString(),
            int(m_socket.localPort()));
    // Zero means "not logged in yet": the timer counts its login wait while this holds, until
    // setOwnUserId brings the number.
    m_ownUserIdNumber = 0;
    emit connected();

    // A lookup left from an earlier connection is dropped; onPeerHostName also compares the id, in
    // case an answer is already on its way.
    QHostInfo::abortHostLookup(m_hostLookupId);
    m_hostLookupId = QHostInfo::lookupHost(m_socket.peerAddress().toString(), this, SLOT(onPeerHostName(QHostInfo)));

    // Gives the login a full interval before the first tick.
    restartKeepAlive();
    m_state.setLinkState(LinkState::PODLACZONY);
    m_counters.increment(LinkCounters::Wyslane);

    if (!m_login.isEmpty() && !m_password.isEmpty()) {
        // The state changes before the request goes out, so that whoever handles it finds the link
        // in LOGOWANIE.
        m_state.setLinkState(LinkState::LOGOWANIE);
        emit loginRequested();
        emit soundRequested(SoundEvent::Connected);
        return;
    }
    MessageBoxService::ask(
        okno(QT_TRANSLATE_NOOP("TOkno", "Ostrel")),
        okno(QT_TRANSLATE_NOOP("TOkno", "Wypełnij pola Login oraz Hasło w zakładce 'Konfiguracja CTI'")),
        MessageBoxService::Icon::Warning);
}

void CtiLink::klientDisconnect()
{
    logInfo("ClientSocket disconnected");
    emit disconnected();
    emit trayImageRequested(LinkIndicators::TrayImage::Disconnected);

    // Read before the state is overwritten below. The stamp must also come before m_database is
    // cleared, since writeLastSeenStamp needs the address.
    const LinkState s = m_state.state();
    if (isLoggedInState(s) || s == LinkState::KOM_ERROR)
        emit lastSeenStampDue();

    m_state.setLinkState(LinkState::ROZLACZONY);
    setPasswordChangeEnabled(false);
    setStatusText(okno(QT_TRANSLATE_NOOP("TOkno", "Rozłączony")));
    m_database = DatabaseAddress();
    m_exchangeLinkLost = false;
    emit soundRequested(SoundEvent::Disconnected);
    m_connectCaption = okno(QT_TRANSLATE_NOOP("TOkno", "Połącz"));
    setConnectButton(m_connectCaption, true);
}

void CtiLink::klientError(QAbstractSocket::SocketError error)
{
    const int code = SocketErrorTable::codeFor(error);
    if (code == 0)
        return; // an orderly close: the disconnect event follows

    // Taken before the state changes. During an attempt the socket has no peer address yet, so the
    // configured one is logged.
    const bool connecting = m_state.state() == LinkState::OTWIERANIE;
    const QString peer = connecting ? m_serverAddress : m_socket.peerAddress().toString();
    logInfo("Socket Error=%u z %s socket=%u port=%d", unsigned(code), peer, unsigned(m_socket.socketDescriptor()),
            int(m_socket.localPort()));
    logInfo("%s", SocketErrorTable::eventName(connecting ? SocketErrorTable::Connect : SocketErrorTable::General));
    if (const char *text = SocketErrorTable::logText(code))
        logInfo("%s", text);
    // The link passes through the state that belongs to the error and ends in ROZLACZONY further
    // down, from where a new attempt is possible.
    m_state.setLinkState(SocketErrorTable::stateFor(code));

    m_counters.increment(LinkCounters::Socket);
    emit trayImageRequested(LinkIndicators::TrayImage::Disconnected);
    setStatusText(okno(QT_TRANSLATE_NOOP("TOkno", "Rozłączony")));
    m_state.setLinkState(LinkState::ROZLACZONY);
    setPasswordChangeEnabled(false);
    // A first attempt that failed has not been through klientConnect, which starts the timer;
    // without a running timer there would be no automatic retry.
    if (!m_keepAlive.isActive())
        m_keepAlive.start();
    logInfo("Koniec obsługi błędu");
    m_connectCaption = okno(QT_TRANSLATE_NOOP("TOkno", "Połącz"));
    setConnectButton(m_connectCaption, true);
}

int CtiLink::writeLastSeenStamp()
{
    // Returns -1 without touching the database when its address or the user is unknown.
    if (!m_database.isGiven() || m_ownUserId.isEmpty())
        return -1;
    ServiceUseresDB users(m_database);
    users.userId = m_ownUserId.toInt();
    // A failure is not reported here.
    return users.TouchLastSeen();
}

void CtiLink::showLoggingIn()
{
    setStatusText(okno(QT_TRANSLATE_NOOP("TOkno", "Logowanie i inicjalizacja...")));
}

void CtiLink::showLoginReplyRefused()
{
    setPasswordChangeEnabled(false);
    setStatusText(okno(QT_TRANSLATE_NOOP("TOkno", "Rozlaczony")));
    setConnectButton(okno(QT_TRANSLATE_NOOP("TOkno", "Połącz")), true);
}

void CtiLink::showLoggedIn()
{
    setStatusText(okno(QT_TRANSLATE_NOOP("TOkno", "Zalogowany")));
    setPasswordChangeEnabled(true);
    // Also stored in m_connectCaption, so the button still reads "Rozłącz" while GuzikPolaczClick
    // has it locked for disconnecting.
    setConnectButton(okno(QT_TRANSLATE_NOOP("TOkno", "Rozłącz")), true);
    // This triggers onStateChanged, which removes login warnings left by earlier attempts.
    m_state.setLinkState(LinkState::ZALOGOWANY);
}

// One tick does its checks in a fixed order: login wait, last-seen stamp, UDP warning, unanswered
// ping, then reconnect or a new ping. The two branches that drop the link return at once; a later
// tick finds it down and reconnects through GuzikPolaczClick.
void CtiLink::ZegarSprPolTimer()
{
    // Login wait: a server that never answers the login is dropped on the third tick.
    if (m_ownUserIdNumber != 0 || m_state.state() != LinkState::LOGOWANIE)
        m_loginWaitTicks = 0;
    else
        ++m_loginWaitTicks;
    if (m_loginWaitTicks >= kLoginWaitTicks) {
        m_loginWaitTicks = 0;
        m_infoTree.requestShow();
        dropConnection();
        return;
    }

    if (isLoggedInState(m_state.state()) && m_ownUserIdNumber != 0)
        ++m_loggedInTicks;
    else
        m_loggedInTicks = 0;
    // The count restarts here, so the stamp repeats every kLastSeenTicks ticks while the user
    // stays logged in.
    if (m_loggedInTicks == kLastSeenTicks) {
        m_loggedInTicks = 0;
        if (m_database.user != QLatin1String("0"))
            emit lastSeenStampDue();
    }
    // Compared for equality, so the warning can come at one tick of each count, and not again
    // until takeUdpWarning has cleared the flag.
    if (m_loggedInTicks == kUdpWarningTick && m_exchangeType == -1 && !m_udpWarningShown) {
        const QStringList warnings = udpWarnings();
        // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot build std::views::reverse on libstdc++ 12.
        for (auto it = warnings.crbegin(); it != warnings.crend(); ++it)
            m_infoTree.addTop(*it);
        m_infoTree.requestShow();
        m_udpWarningShown = true;
    }

    // Still PING since an earlier tick means nothing has moved the state on, so the server counts
    // as gone. With 20 s ticks that is one interval after the ping.
    if (m_state.state() == LinkState::PING) {
        logInfo("Brak odpowiedzi na PING");
        qCDebug(ostrelDebug, "Brak odpowiedzi na PING");
        dropConnection();
        return;
    }

    logInfo("Sprawdzanie połączenia z serwerem");
    // The callback is optional. While the user is editing the connection fields, no reconnect
    // starts with half-typed values.
    const bool editing = m_editingConnectionFields && m_editingConnectionFields();
    if (!isLinkUp() && !editing) {
        GuzikPolaczClick();
    } else if (m_state.state() != LinkState::LOGOWANIE) {
        // Skipped during LOGOWANIE, because overwriting that state would reset the login wait
        // above.
        m_state.setLinkState(LinkState::PING);
        logInfo("Wysyłanie PING");
        m_protocol.sendCmd("!PING\r\n");
    }
    emit keepAliveTicked();
}

LinkIndicators::Panel CtiLink::ZegarTimer()
{
    return m_indicators.secondTick(isLinkUp(), m_exchangeLinkLost);
}

LinkIndicators::TrayImage CtiLink::TimerIkonkaTimer(bool ringing)
{
    return m_indicators.trayTick(isLoggedInState(m_state.state()), ringing, m_exchangeLinkLost);
}

void CtiLink::onLoginRefused(int code)
{
    // Earlier messages go first, so the tree shows just the reason for this refusal.
    m_infoTree.clear();
    QString text;
    switch (code) {
    case 2: text = okno(QT_TRANSLATE_NOOP("TOkno", "Niewłaściwa wersja klienta")); break;
    case 4: text = okno(QT_TRANSLATE_NOOP("TOkno", "Błąd logowania. Nieznany login.")); break;
    case 5: text = okno(QT_TRANSLATE_NOOP("TOkno", "Błąd logowania. Błędne hasło.")); break;
    default: text = okno(QT_TRANSLATE_NOOP("TOkno", "Nieznany błąd.")); break;
    }
    m_infoTree.addTop(text);
    m_infoTree.requestShow();

    setPasswordChangeEnabled(false);
    setStatusText(okno(QT_TRANSLATE_NOOP("TOkno", "Błąd logowania")));
    setStatusText(okno(QT_TRANSLATE_NOOP("TOkno", "Rozłączanie...")));
    logInfo("odłączam od serwera CTI port=%d", int(m_socket.localPort()));
    emit listsReloadRequested();
    closeSocket();
    // Covers a socket that was already closed, for which closeSocket raises no disconnect.
    m_state.setLinkState(LinkState::ROZLACZONY);
}

void CtiLink::onStateChanged(LinkState from, LinkState to)
{
    if (to == LinkState::ZALOGOWANY && from != LinkState::ZALOGOWANY && m_infoTree.rowCount() > 0)
        m_infoTree.removeTexts(loginWarnings());
}

void CtiLink::onPeerHostName(const QHostInfo &info)
{
    // An answer to an older lookup says nothing about the present server.
    if (info.lookupId() != m_hostLookupId)
        return;
    m_hostLookupId = -1;
    const QString name = info.hostName();
    // The emptiness check matters because contains is true for an empty string, which would switch
    // the mode on for any host.
    setVendorNetworkMode(!m_vendorDomain.isEmpty() && name.contains(m_vendorDomain, Qt::CaseInsensitive));
}

void CtiLink::setVendorNetworkMode(bool on)
{
    if (m_vendorNetworkMode == on)
        return;
    m_vendorNetworkMode = on;
    emit vendorNetworkModeChanged(on);
}

void CtiLink::restartKeepAlive()
{
    // Starting a running QTimer begins its interval anew, so each accepted command puts off the
    // next tick and its ping.
    m_keepAlive.start();
}

void CtiLink::setStatusText(const QString &text)
{
    m_statusText = text;
    emit statusTextChanged(text);
}

void CtiLink::setConnectButton(const QString &caption, bool enabled)
{
    m_connectCaption = caption;
    m_connectEnabled = enabled;
    emit connectButtonChanged(caption, enabled);
}

void CtiLink::setPasswordChangeEnabled(bool enabled)
{
    // Several paths set the same value in a row while a link closes; listeners hear about real
    // changes alone.
    if (m_passwordChangeEnabled == enabled)
        return;
    m_passwordChangeEnabled = enabled;
    emit passwordChangeEnabledChanged(enabled);
}

QString CtiLink::versionText()
{
    return versionText(OSTREL_VERSION_MAJOR, OSTREL_VERSION_MINOR, OSTREL_VERSION_PATCH, OSTREL_VERSION_TWEAK);
}

QString CtiLink::versionText(int major, int minor, int release, int build)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(major)
        .arg(minor, 2, 10, QLatin1Char('0'))
        .arg(release, 2, 10, QLatin1Char('0'))
        .arg(build);
}

QStringList CtiLink::loginWarnings()
{
    // These must match the texts onLoginRefused adds. One changed in a single place would no
    // longer be found and would stay in the tree after a successful login.
    return {okno(QT_TRANSLATE_NOOP("TOkno", "Niewłaściwa wersja klienta")),
            okno(QT_TRANSLATE_NOOP("TOkno", "Błąd logowania. Nieznany login.")),
            okno(QT_TRANSLATE_NOOP("TOkno", "Błąd logowania. Błędne hasło.")),
            okno(QT_TRANSLATE_NOOP("TOkno", "Nieznany błąd.")), missingDatabaseText()};
}

QStringList CtiLink::udpWarnings()
{
    return {okno(QT_TRANSLATE_NOOP("TOkno", "Brak komunikacji UDP z serwerem.")),
            okno(QT_TRANSLATE_NOOP("TOkno", "Sprawdź ustawienia połączenia i firewall."))};
}

QString CtiLink::missingDatabaseText()
{
    return okno(QT_TRANSLATE_NOOP("TOkno", "Brak połączenia z serwerem bazy"));
}
