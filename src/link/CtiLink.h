#pragma once

#include "db/DatabaseAddress.h"
#include "foundation/SoundEvent.h"

#include "CtiProtocol.h"
#include "LinkCounters.h"
#include "LinkIndicators.h"
#include "LinkStateMachine.h"
#include "TcpTransport.h"

#include <QHostInfo>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

class InfoTree;

// The one TCP connection to the CTI server: the connect/disconnect button, the
// socket's events, the keep-alive with its PING and automatic reconnection, and
// the session values the rest of the program reads. Free of widgets: the main
// window shows what it reports and forwards the user's actions.
class CtiLink : public QObject
{
    Q_OBJECT
public:
    static constexpr int kKeepAliveIntervalMs = 20000;
    // The keep-alive tick: 20 s, unless OSTREL_KEEPALIVE_MS (at least 100) says otherwise.
    static int keepAliveIntervalMs();
    static constexpr int kLoginWaitTicks = 3;
    static constexpr int kLastSeenTicks = 20;
    static constexpr int kUdpWarningTick = 4;
    static constexpr quint16 kDefaultPort = 1000;
    static inline const QString kDefaultServer = QStringLiteral("192.168.1.1");
    static inline const QString kDefaultVendorDomain = QStringLiteral(".quorix.pl");

    explicit CtiLink(InfoTree &infoTree, QObject *parent = nullptr);
    ~CtiLink() override;

    LinkStateMachine &stateMachine() { return m_state; }
    LinkState state() const { return m_state.state(); }
    void setLinkState(LinkState state) { m_state.setLinkState(state); }
    CtiProtocol &protocol() { return m_protocol; }
    LinkCounters &counters() { return m_counters; }
    QTcpSocket &socket() { return m_socket; }
    TcpTransport &transport() { return m_transport; }
    QTimer &keepAliveTimer() { return m_keepAlive; }

    void sendCmd(const QString &text) { m_protocol.sendCmd(text); }
    void sendCmd(const char *text) { m_protocol.sendCmd(text); }

    // Connection settings.
    QString serverAddress() const { return m_serverAddress; }
    void setServerAddress(const QString &address) { m_serverAddress = address; }
    quint16 serverPort() const { return m_serverPort; }
    // 0 stands for the default port 1000.
    void setServerPort(int port);
    QString login() const { return m_login; }
    QString password() const { return m_password; }
    void setCredentials(const QString &login, const QString &password);

    // Session values.
    QString ownUserId() const { return m_ownUserId; }
    int ownUserIdNumber() const { return m_ownUserIdNumber; }
    void setOwnUserId(const QString &text, int number);
    int exchangeType() const { return m_exchangeType; }
    void setExchangeType(int type) { m_exchangeType = type; }
    bool exchangeLinkLost() const { return m_exchangeLinkLost; }
    void setExchangeLinkLost(bool lost) { m_exchangeLinkLost = lost; }
    // The database the login reply named; "0" throughout while not connected.
    const DatabaseAddress &database() const { return m_database; }
    void setDatabase(const DatabaseAddress &access) { m_database = access; }
    // Set when the silent-UDP warnings are shown; the first datagram takes it.
    bool udpWarningShown() const { return m_udpWarningShown; }
    bool takeUdpWarning();

    // What the window shows.
    QString statusText() const { return m_statusText; }
    QString connectButtonCaption() const { return m_connectCaption; }
    bool connectButtonEnabled() const { return m_connectEnabled; }
    bool passwordChangeEnabled() const { return m_passwordChangeEnabled; }
    bool vendorNetworkMode() const { return m_vendorNetworkMode; }

    // Writes the last-seen stamp of the own user into the installation database
    // (nothing without a database).
    int writeLastSeenStamp();

    // Closes the connection and sets ROZŁĄCZONY (the database of the login is missing, ...).
    void dropConnection();
    // Before the login reply is handled: "Logowanie i inicjalizacja...".
    void showLoggingIn();
    // A login reply the client refused: the connection stays, the button connects again.
    void showLoginReplyRefused();

    // An accepted login reply: "Zalogowany", the password change and "Rozłącz"
    // become available and the link is logged in.
    void showLoggedIn();

    // The user's actions and the timers.
    void GuzikPolaczClick();
    void ZegarSprPolTimer();
    LinkIndicators::Panel ZegarTimer();
    LinkIndicators::TrayImage TimerIkonkaTimer(bool ringing);

    // Socket connected and the state neither SOCKET_ERROR nor ROZŁĄCZONY.
    bool isLinkUp() const;
    // While the user types into the connection fields the keep-alive does not reconnect.
    void setEditingConnectionFields(std::function<bool()> editing) { m_editingConnectionFields = std::move(editing); }
    void setKeepAliveInterval(int ms) { m_keepAlive.setInterval(ms); }
    // The domain suffix whose reverse lookup switches vendor-network mode on.
    void setVendorDomain(const QString &suffix) { m_vendorDomain = suffix; }
    void setVendorNetworkMode(bool on);

    // major.minor.release.build with two-digit minor and release: 1.00.00.1.
    static QString versionText();
    static QString versionText(int major, int minor, int release, int build);

    // The warnings that a successful login removes from the information tree.
    static QStringList loginWarnings();
    static QStringList udpWarnings();
    static QString missingDatabaseText();

signals:
    void statusTextChanged(const QString &text);
    void connectButtonChanged(const QString &caption, bool enabled);
    void passwordChangeEnabledChanged(bool enabled);
    void vendorNetworkModeChanged(bool on);
    // The window takes over the connection fields still being edited.
    void aboutToConnect();
    // The TCP connection is up and the login request is due (LOGOWANIE is set).
    void loginRequested();
    void connected();
    void disconnected();
    void lastSeenStampDue();
    void soundRequested(SoundEvent event);
    // The user, contact, private-contact and all-phones lists need a full reload.
    void listsReloadRequested();
    void trayImageRequested(LinkIndicators::TrayImage image);
    // A later tick should repaint the contact list (set by other parts).
    void keepAliveTicked();

private slots:
    // A slot by name: Qt 6.4 loses the functor of a lookup that is aborted or
    // outlived by its receiver.
    void onPeerHostName(const QHostInfo &info);

private:
    void klientConnect();
    void klientDisconnect();
    void klientError(QAbstractSocket::SocketError error);
    void onLoginRefused(int code);
    void onStateChanged(LinkState from, LinkState to);

    void beginConnect();
    void closeSocket();
    void setStatusText(const QString &text);
    void setConnectButton(const QString &caption, bool enabled);
    void setPasswordChangeEnabled(bool enabled);
    void restartKeepAlive();

    InfoTree &m_infoTree;
    QTcpSocket m_socket;
    TcpTransport m_transport;
    LinkStateMachine m_state;
    LinkCounters m_counters;
    CtiProtocol m_protocol;
    LinkIndicators m_indicators;
    QTimer m_keepAlive;

    QString m_serverAddress = kDefaultServer;
    quint16 m_serverPort = kDefaultPort;
    QString m_login;
    QString m_password;

    QString m_ownUserId;
    int m_ownUserIdNumber = 0;
    int m_exchangeType = -1;
    bool m_exchangeLinkLost = false;
    DatabaseAddress m_database;
    bool m_udpWarningShown = false;

    int m_loginWaitTicks = 0;
    int m_loggedInTicks = 0;

    QString m_statusText;
    QString m_connectCaption;
    bool m_connectEnabled = true;
    bool m_passwordChangeEnabled = false;
    bool m_vendorNetworkMode = false;
    QString m_vendorDomain;
    int m_hostLookupId = -1;
    std::function<bool()> m_editingConnectionFields;
};
