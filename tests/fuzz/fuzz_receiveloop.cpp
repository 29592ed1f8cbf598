// The TCP receive loop, CtiProtocol::processBlock, with every handler the core
// installs behind it: the call events (DW DM RW KO ZJ ST), the messages between
// users (WI, with the windows' limit reached for some inputs) and, for LP, the login
// reply's parser alone (LoginSession would open the database the reply names).
// One input is one received block of a logged-in link; the replies go to a
// transport that records them. A quarter of the inputs run with the diagnostic
// log on (in memory), for its formatting of whole blocks and cut lines.

#include "FuzzSupport.h"
#include "LoginReplyCheck.h"

#include "consoles/UsersDirectory.h"
#include "db/S_USER.h"
#include "foundation/InfoTree.h"
#include "link/CtiLink.h"
#include "link/CtiTransport.h"
#include "link/OwnPhonesModel.h"
#include "link/UdpChannel.h"
#include "notify/MessageWindowCount.h"
#include "notify/UserMessages.h"
#include "telephony/CallEvents.h"
#include "telephony/PhoneStateTable.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A connected link that takes every byte and keeps it.
class RecordingTransport : public CtiTransport
{
public:
    QByteArray sent;

    qint64 bytesWaiting() const override { return 0; }
    QByteArray takeAll() override { return {}; }
    qint64 send(const char *data, qint64 length) override
    {
        sent.append(data, length);
        return length;
    }
    void waitForRoom(int) override {}
    QString peerAddress() const override { return QStringLiteral("127.0.0.1"); }
    quint16 peerPort() const override { return 1000; }
    QString localAddress() const override { return QStringLiteral("127.0.0.1"); }
    quint16 localPort() const override { return 40000; }
    bool isConnected() const override { return true; }
};

// The end LoginSession hands the parser: the command's own bytes where the
// protocol marks them, else the block's end.
template <typename Command>
const char *replyEnd(const Command &command)
{
    if constexpr (requires { command.frameEnd; })
        return command.frameEnd ? command.frameEnd : command.blockEnd;
    else
        return command.blockEnd;
}

struct Replies
{
    int receives = 0;
    int oks = 0;
    bool wellFormed = true;
};

// The loop answers with acknowledgements only: each RECEIVE is followed by its
// OK or ERROR, and a refused frame sends a bare ERROR.
Replies readReplies(const QByteArray &sent)
{
    Replies replies;
    QByteArrayView rest(sent);
    while (!rest.isEmpty()) {
        if (rest.startsWith("RECEIVE")) {
            rest = rest.sliced(7);
            ++replies.receives;
            if (rest.startsWith("OK")) {
                rest = rest.sliced(2);
                ++replies.oks;
            } else if (rest.startsWith("ERROR")) {
                rest = rest.sliced(5);
            } else {
                replies.wellFormed = false;
                return replies;
            }
        } else if (rest.startsWith("ERROR")) {
            rest = rest.sliced(5);
        } else {
            replies.wellFormed = false;
            return replies;
        }
    }
    return replies;
}

bool noSeparators(const QString &text)
{
    return !text.contains(u'&') && !text.contains(u'\r');
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::LogInMemory log(size % 4 == 0);

    InfoTree tree;
    CtiLink link(tree);
    // Nothing here connects; should a timer ever run, it finds loopback only.
    link.setServerAddress(QStringLiteral("127.0.0.1"));
    link.setKeepAliveInterval(3600 * 1000);
    link.setOwnUserId(QStringLiteral("5"), 5);
    OwnPhonesModel phones;
    phones.setPhones({{QStringLiteral("101"), QString()}, {QStringLiteral("201"), QString()}}, QString());
    UdpChannel udp(link, tree);
    std::vector<S_USER> users(3);
    users[0].userId = QStringLiteral("0");
    users[1].userId = QStringLiteral("5");
    users[2].userId = QStringLiteral("7");
    UsersDirectory directory(users, link);
    CallEvents calls(link, udp, tree, phones, directory, fuzz::clientSettings(), fuzz::callMode());

    // The subscribers see only fields that passed the handlers' length checks.
    QObject::connect(&calls, &CallEvents::internalCallOffered,
                     [](const QString &a, const QString &b, const QString &referrer) {
                         FUZZ_CHECK(a.size() <= 21 && b.size() <= 20 && referrer.size() <= 20);
                         FUZZ_CHECK(noSeparators(a) && noSeparators(b) && !referrer.contains(u'\r'));
                     });
    QObject::connect(&calls, &CallEvents::externalCallOffered,
                     [](const QString &line, const QString &a, const QString &b, const QString &referrer) {
                         FUZZ_CHECK(line.size() <= 20 && a.size() <= 29 && b.size() <= 29 && referrer.size() <= 29);
                         FUZZ_CHECK(noSeparators(line) && noSeparators(a) && noSeparators(b) &&
                                    !referrer.contains(u'\r'));
                     });
    QObject::connect(&calls, &CallEvents::conversationStarted,
                     [](const QString &number) { FUZZ_CHECK(number.size() < 7 && noSeparators(number)); });
    MessageWindowCount windows;
    // Inputs with an odd first byte find the limit of open windows reached.
    if (size > 0 && (data[0] & 1) != 0)
        for (int i = 0; i <= MessageWindowCount::kLimit; ++i)
            windows.shown();
    UserMessages messages(link, directory, calls, windows);
    QObject::connect(&messages, &UserMessages::messageArrived, [&windows](const UserMessages::Incoming &message) {
        FUZZ_CHECK(!windows.isFull());
        FUZZ_CHECK(message.senderId.size() <= UserMessages::kIdLimit &&
                   message.recipientId.size() <= UserMessages::kIdLimit &&
                   message.text.size() <= UserMessages::kTextLimit);
        FUZZ_CHECK(!message.senderId.contains(u'&') && !message.recipientId.contains(u'&') &&
                   !message.date.contains(u'&'));
        // The text ends at the first end-of-message byte.
        FUZZ_CHECK(!message.text.contains(QChar(0x02D9)));
    });

    CtiProtocol &protocol = link.protocol();
    protocol.setHandler(CommandCode::LP, [](CtiCommand &command) {
        LoginReply reply;
        return fuzz::parseLoginReplyChecked(reply, command.fields, replyEnd(command), command.blockEnd);
    });
    RecordingTransport transport;
    protocol.setTransport(&transport);
    link.setLinkState(LinkState::ZALOGOWANY);

    const quint64 receivedBefore = link.counters().value(LinkCounters::Odebrane);
    const quint64 acceptedBefore = link.counters().value(LinkCounters::PotwierdzeniaWyslane);

    QByteArray block(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype marks = block.count('!');
    protocol.processBlock(block);
    // What handlers leave to the event loop (an announcement's box) runs too.
    QCoreApplication::sendPostedEvents();

    const Replies replies = readReplies(transport.sent);
    FUZZ_CHECK(replies.wellFormed);
    FUZZ_CHECK(quint64(replies.receives) == link.counters().value(LinkCounters::Odebrane) - receivedBefore);
    FUZZ_CHECK(quint64(replies.oks) == link.counters().value(LinkCounters::PotwierdzeniaWyslane) - acceptedBefore);
    // Every RECEIVE answers a command, and a command starts with "!".
    FUZZ_CHECK(replies.receives <= marks);

    // A logged-in link ends logged in, refusing (KOM_ERROR), or still handling
    // a refused login reply (which leaves the state).
    const LinkState state = link.state();
    FUZZ_CHECK(state == LinkState::ZALOGOWANY || state == LinkState::KOM_ERROR || state == LinkState::OBSLUGA);

    const PhoneStateTable &table = calls.table();
    FUZZ_CHECK(table.count() <= PhoneStateTable::kRows);
    for (int row = 0; row < PhoneStateTable::kRows; ++row)
        FUZZ_CHECK(table.row(row).number.size() <= PhoneStateTable::kNumberLength);

    if (log.on())
        FUZZ_CHECK(DiagnosticLog::instance().rowCount() > 0 && fuzz::logLinesWellFormed());

    protocol.setTransport(nullptr);
    return 0;
}
