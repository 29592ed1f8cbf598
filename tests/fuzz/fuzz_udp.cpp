// The UDP side channel, UdpChannel::handleDatagram, with the call events' UDP
// handlers (UP UR LC OI PT OT DZ SR ZJ CO) and the forum's (FO). The channel
// takes datagrams only while the link's TCP socket is really connected and only
// from the server, so the link connects once to a listener on 127.0.0.1 and
// stays connected for the whole run; each input is one datagram from the server.
// The input's length also picks, for one input in eight each, a sender that is
// not the server and a link still logging in: both must reach no handler. A
// quarter of the inputs run with the diagnostic log and its datagram lines on
// (in memory).

#include "FuzzSupport.h"

#include "consoles/UsersDirectory.h"
#include "db/S_USER.h"
#include "foundation/InfoTree.h"
#include "link/CtiLink.h"
#include "link/LoginSession.h"
#include "link/OwnPhonesModel.h"
#include "link/UdpChannel.h"
#include "notify/Forum.h"
#include "telephony/CallEvents.h"
#include "telephony/PhoneStateTable.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Connection
{
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    InfoTree tree;
    CtiLink *link = nullptr;
};

Connection *g_connection = nullptr;

void connectOnLoopback(Connection &c)
{
    if (!c.server.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "fuzz_udp: cannot listen on 127.0.0.1: %s\n", qPrintable(c.server.errorString()));
        std::abort();
    }
    c.link = new CtiLink(c.tree);
    c.link->setServerAddress(QStringLiteral("127.0.0.1"));
    c.link->setServerPort(c.server.serverPort());
    // With credentials the link goes on to LOGOWANIE instead of asking for them.
    c.link->setCredentials(QStringLiteral("fuzz"), QStringLiteral("fuzz"));
    c.link->setKeepAliveInterval(3600 * 1000);
    c.link->GuzikPolaczClick();

    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() &&
           (c.link->socket().state() != QAbstractSocket::ConnectedState || !c.server.hasPendingConnections()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    c.peer = c.server.nextPendingConnection();
    if (!c.peer || c.link->socket().state() != QAbstractSocket::ConnectedState) {
        std::fprintf(stderr, "fuzz_udp: the link did not connect to 127.0.0.1:%u\n", unsigned(c.server.serverPort()));
        std::abort();
    }
    // No PING and no reconnection during the run: the event loop does not run again.
    c.link->keepAliveTimer().stop();
    c.link->setOwnUserId(QStringLiteral("5"), 5);
    c.link->setLinkState(LinkState::ZALOGOWANY);
}

bool startsWithAny(const QByteArray &datagram, std::initializer_list<const char *> prefixes)
{
    for (const char *prefix : prefixes)
        if (datagram.startsWith(prefix))
            return true;
    return false;
}

// A datagram the channel must drop: no handler runs and no signal is raised.
void expectDropped(CtiLink &link, InfoTree &tree, const QByteArray &datagram, const QHostAddress &sender)
{
    UdpChannel channel(link, tree);
    int reached = 0;
    for (int code = 0; code < UdpChannel::CodeCount; ++code)
        channel.setHandler(UdpChannel::Code(code), [&reached](char *, int) { ++reached; });
    QObject::connect(&channel, &UdpChannel::sharedContactsChanged, [&reached] { ++reached; });
    QObject::connect(&channel, &UdpChannel::sharedContactsCleared, [&reached] { ++reached; });
    channel.handleDatagram(datagram, sender);
    FUZZ_CHECK(reached == 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    g_connection = new Connection;
    connectOnLoopback(*g_connection);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Connection &c = *g_connection;
    CtiLink &link = *c.link;
    FUZZ_CHECK(link.socket().state() == QAbstractSocket::ConnectedState);
    link.setLinkState(LinkState::ZALOGOWANY);
    link.setExchangeType(-1);
    link.setExchangeLinkLost(false);

    fuzz::LogInMemory log(size % 4 == 0, true);
    const QByteArray datagram(reinterpret_cast<const char *>(data), qsizetype(size));

    if (size % 8 == 7) {
        expectDropped(link, c.tree, datagram, QHostAddress(QStringLiteral("192.0.2.7")));
        return 0;
    }
    if (size % 8 == 5) {
        link.setLinkState(LinkState::LOGOWANIE);
        expectDropped(link, c.tree, datagram, QHostAddress(QStringLiteral("127.0.0.1")));
        link.setLinkState(LinkState::ZALOGOWANY);
        return 0;
    }
    // The server as IPv4, or as the IPv4-mapped address a dual-stack socket reports.
    const QHostAddress sender(size % 8 == 3 ? QStringLiteral("::ffff:127.0.0.1") : QStringLiteral("127.0.0.1"));

    OwnPhonesModel phones;
    phones.setPhones({{QStringLiteral("101"), QString()}, {QStringLiteral("201"), QString()}}, QString());
    UdpChannel udp(link, c.tree);
    std::vector<S_USER> users(3);
    users[0].userId = QStringLiteral("0");
    users[1].userId = QStringLiteral("5");
    users[2].userId = QStringLiteral("7");
    {
        UsersDirectory directory(users, link);
        CallEvents calls(link, udp, c.tree, phones, directory, fuzz::clientSettings(), fuzz::callMode());
        QObject::connect(
            &calls, &CallEvents::telephoneStateChanged, [](const QString &number, CallEvents::PhoneState state) {
                FUZZ_CHECK(number.size() <= PhoneStateTable::kNumberLength && !number.contains(u'&'));
                FUZZ_CHECK(state == CallEvents::PhoneState::OnHook || state == CallEvents::PhoneState::Ringing ||
                           state == CallEvents::PhoneState::OffHook);
            });
        QObject::connect(&calls, &CallEvents::lineStateChanged, [](const QString &line, const QString &state) {
            FUZZ_CHECK(line.size() <= 4 && state.size() <= 3 && !line.contains(u'&') && !state.contains(u'\r'));
        });
        LoginSession session(link, fuzz::clientSettings(), c.tree, udp, phones);
        Forum forum(udp, session);
        int forumLines = 0;
        QObject::connect(&forum, &Forum::lineReceived,
                         [&forumLines](const QString &, const QString &name, const QString &text) {
                             ++forumLines;
                             FUZZ_CHECK(text.size() <= Forum::kReceivedLimit && !text.contains(u'\r'));
                             FUZZ_CHECK(!name.contains(u'&') && !name.contains(QChar()) && !text.contains(QChar()));
                         });
        int changed = 0;
        int cleared = 0;
        QObject::connect(&udp, &UdpChannel::sharedContactsChanged, [&changed] { ++changed; });
        QObject::connect(&udp, &UdpChannel::sharedContactsCleared, [&cleared] { ++cleared; });

        udp.handleDatagram(datagram, sender);

        // One command per datagram: the database notices by their prefixes, and
        // emptying the shared list only from the address in the Serwer setting.
        FUZZ_CHECK(changed == (startsWithAny(datagram, {"!DB_ADD&", "!DB_UPD&", "!DB_DEL&"}) ? 1 : 0));
        FUZZ_CHECK(cleared == (datagram.startsWith("!DB_DLA&") ? 1 : 0));
        FUZZ_CHECK(forumLines <= (datagram.startsWith("!FO&") ? 1 : 0));

        const PhoneStateTable &table = calls.table();
        for (int row = 0; row < PhoneStateTable::kRows; ++row)
            FUZZ_CHECK(table.row(row).number.size() <= PhoneStateTable::kNumberLength);
        FUZZ_CHECK(link.exchangeType() >= -1 && link.exchangeType() <= 4);
    }
    // The users keep their ids; presence and description follow the handlers' rules.
    FUZZ_CHECK(users.size() == 3);
    for (const S_USER &user : users) {
        FUZZ_CHECK(user.onlineText == QLatin1String("ONLINE") || user.onlineText == QLatin1String(" "));
        FUZZ_CHECK(user.presenceText.isEmpty() || user.presenceText == QLatin1String("NIEOBECNY") ||
                   user.presenceText == QLatin1String("OBECNY") || user.presenceText == QStringLiteral("WYJ. SŁUŻB."));
        FUZZ_CHECK(user.status.size() <= 255);
    }
    if (log.on())
        FUZZ_CHECK(fuzz::logLinesWellFormed());

    // The call events and the session installed TCP handlers on the long-lived
    // link: remove them with the objects they point to.
    for (CommandCode code : {CommandCode::DW, CommandCode::DM, CommandCode::RW, CommandCode::KO, CommandCode::ZJ,
                             CommandCode::ST, CommandCode::LP, CommandCode::RL})
        link.protocol().setHandler(code, nullptr);
    return 0;
}
