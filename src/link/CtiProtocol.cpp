#include "CtiProtocol.h"

#include "CtiTransport.h"
#include "LinkCounters.h"
#include "LinkStateMachine.h"
#include "foundation/Cp1250.h"

#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cstring>

namespace {

constexpr char kReceive[] = "RECEIVE";
constexpr char kOk[] = "OK";
constexpr char kError[] = "ERROR";
constexpr int kSmsInterpretationError = 6;

// Reads a decimal number from [begin, end) the way atoi does: leading blanks, an
// optional sign, then digits up to the first other character.
int parseDecimal(const char *begin, const char *end)
{
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    bool negative = false;
    if (begin < end && (*begin == '-' || *begin == '+'))
        negative = *begin++ == '-';
    long long value = 0;
    while (begin < end && *begin >= '0' && *begin <= '9' && value < 1'000'000'000)
        value = value * 10 + (*begin++ - '0');
    return int(negative ? -value : value);
}

// The position each handler is given: after "!XX&" for the two-letter codes, the
// "!" itself for the commands that parse their own code.
char *fieldsPosition(CommandCode code, char *mark)
{
    switch (code) {
    case CommandCode::VM:
    case CommandCode::SMS:
    case CommandCode::GSM:
    case CommandCode::VB: return mark;
    case CommandCode::RL:
    case CommandCode::GWW: return nullptr;
    default: return mark + 4;
    }
}

} // namespace

CtiProtocol::CtiProtocol(LinkStateMachine &state, LinkCounters &counters, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_counters(counters)
{
}

void CtiProtocol::setHandler(CommandCode code, Handler handler)
{
    m_handlers[size_t(code)] = std::move(handler);
}

QString CtiProtocol::serverAddress() const
{
    return m_transport ? m_transport->peerAddress() : QString();
}

void CtiProtocol::klientRead()
{
    if (!m_transport)
        return;
    logInfo("TCP: w buforze odb. %u znaków", unsigned(m_transport->bytesWaiting()));
    QByteArray block = m_transport->takeAll();
    if (block.isEmpty()) {
        logInfo("Błąd: brak danych");
        m_counters.increment(LinkCounters::NoData);
        m_state.setLinkState(LinkState::SOCKET_ERROR);
        return;
    }

    // A handler may open a modal box; socket events then run nested read events,
    // each with a block of its own. Bytes that arrived while the outer event ran
    // and that no nested event took are read once the outer event is over.
    ++m_readDepth;
    processBlock(block);
    --m_readDepth;
    if (m_readDepth == 0 && m_transport->bytesWaiting() > 0)
        QMetaObject::invokeMethod(this, &CtiProtocol::klientRead, Qt::QueuedConnection);
}

void CtiProtocol::processBlock(QByteArray &block)
{
    logInfo("Odebrane: <%s>", WireText{block.constData(), block.size()});
    char *cursor = block.data();
    // The block is text: an embedded NUL ends it.
    const char *end = cursor + qstrnlen(cursor, size_t(block.size()));

    while (cursor && cursor < end && *cursor != '\0') {
        // A handler or a refused login may have closed the connection: the rest
        // of the block belongs to a connection that no longer exists.
        if (m_transport && !m_transport->isConnected())
            break;
        const qsizetype remaining = end - cursor;

        if (remaining >= 5 && std::memcmp(cursor, kError, 5) == 0) {
            cursor = handleServerError(cursor, end);
            continue;
        }
        if (remaining >= 2 && cursor[0] == 'O' && cursor[1] == 'K') {
            logInfo("Potwierdzenie komendy odebrane z komputera: %s", serverAddress());
            m_counters.increment(LinkCounters::Potwierdzenia);
            cursor += 2;
            const LinkState state = m_state.state();
            if (state == LinkState::PING && m_transport) {
                logInfo("połączenie zestawione z %s:%d-%s:%d ", m_transport->peerAddress(),
                        int(m_transport->peerPort()), m_transport->localAddress(), int(m_transport->localPort()));
            }
            if (state == LinkState::KOMENDA || state == LinkState::PING)
                m_state.setLinkState(LinkState::ZALOGOWANY);
            continue;
        }
        if (remaining < 6) {
            logInfo("Błąd: za krótka ramka długość=%u dane=%s", unsigned(remaining), WireText{cursor, remaining});
            m_counters.increment(LinkCounters::ShortFrame);
            refuseFrame();
            break;
        }
        if (*cursor != '!') {
            cursor = skipBadStart(cursor, end);
            continue;
        }
        cursor = handleCommand(cursor, end);
    }
}

char *CtiProtocol::skipBadStart(char *cursor, const char *end)
{
    // Every byte that starts neither a token nor a command is refused and counted,
    // as the scan resynchronises one byte at a time; the run is logged and answered
    // once, so a block of noise costs time and log in proportion to its length.
    logInfo("Zły początek ramki %s", WireText{cursor, end - cursor});
    refuseFrame();
    char *runEnd = cursor + 1;
    while (end - runEnd >= 6 && !startsTokenOrCommand(runEnd, end))
        ++runEnd;
    const qsizetype skipped = runEnd - cursor;
    m_counters.increment(LinkCounters::Frame, quint64(skipped));
    if (skipped > 1)
        logInfo("Pominięto %u bajtów bez początku ramki", unsigned(skipped));
    return runEnd;
}

bool CtiProtocol::startsTokenOrCommand(const char *at, const char *end)
{
    const qsizetype remaining = end - at;
    return *at == '!' || *at == '\0' || (remaining >= 5 && std::memcmp(at, kError, 5) == 0) ||
           (remaining >= 2 && at[0] == 'O' && at[1] == 'K');
}

char *CtiProtocol::handleServerError(char *cursor, const char *end)
{
    logInfo("Komunikat o błędzie obsługi odebrany z komputera: %s", serverAddress());
    m_counters.increment(LinkCounters::Error);
    cursor += 5;

    // "ERROR", one separator, the code and CR. The code is read only up to the CR.
    char *lineEnd = static_cast<char *>(std::memchr(cursor, '\r', size_t(end - cursor)));
    int code = -1;
    if (lineEnd) {
        *lineEnd = '\0';
        code = cursor < lineEnd ? parseDecimal(cursor + 1, lineEnd) : 0;
        cursor = lineEnd + 1;
    }

    if (m_state.state() == LinkState::LOGOWANIE) {
        emit loginRefused(code);
        return cursor;
    }
    if (code == kSmsInterpretationError) {
        MessageBoxService::ask(
            m_caption,
            QCoreApplication::translate(
                "TOkno", "Błąd przy wysyłaniu wiadomości SMS przy interpretacji polecenia przez serwer."),
            MessageBoxService::Icon::Warning);
    }
    m_state.setLinkState(LinkState::KOM_ERROR);
    return cursor;
}

char *CtiProtocol::handleCommand(char *cursor, const char *end)
{
    const qsizetype remaining = end - cursor;
    m_counters.increment(LinkCounters::Odebrane);
    logInfo("Wysłanie potwierdzenia odebrania danych");
    m_state.setLinkState(LinkState::OBSLUGA);
    sendCmd(kReceive, sizeof kReceive - 1);
    // The command's own line: log lines show it rather than the whole rest of the block.
    const char *lineEnd = getNextCmd(cursor, end);
    const qsizetype lineLength = lineEnd ? lineEnd - cursor : remaining;
    logInfo("Sprawdzam komendę <%s>", WireText{cursor, lineLength});

    const CommandCode code = recogniseCode(cursor + 1);
    if (code == CommandCode::None) {
        logInfo("Błąd: Nieznana komenda %s", WireText{cursor, lineLength});
        m_counters.increment(LinkCounters::Service);
        refuseFrame();
        return cursor + 1;
    }

    CtiCommand command;
    command.code = code;
    command.fields = fieldsPosition(code, cursor);
    command.next = code == CommandCode::WI ? getNextCmdAfterWI(cursor, end) : getNextCmd(cursor, end);
    command.blockEnd = end;
    command.frameEnd = command.next ? command.next : end;

    const int result = dispatch(command);
    if (result != 0) {
        logInfo("Błąd: numer=%u obsługi %s", unsigned(result), commandLogName(code));
        m_counters.increment(LinkCounters::Service);
        sendCmd(kError, sizeof kError - 1);
        if (code != CommandCode::LP)
            m_state.setLinkState(LinkState::KOM_ERROR);
    } else {
        logInfo("Wysłanie potwierdzenia %s", commandLogName(code));
        m_counters.increment(LinkCounters::PotwierdzeniaWyslane);
        sendCmd(kOk, sizeof kOk - 1);
        if (m_state.state() != LinkState::LOGOWANIE)
            m_state.setLinkState(LinkState::ZALOGOWANY);
        emit commandAccepted();
        if (code == CommandCode::VM && command.action == CtiCommand::kVmClearAction)
            sendCmd("!VM&CLR\r\n");
    }
    return command.next;
}

int CtiProtocol::dispatch(CtiCommand &command)
{
    if (command.code == CommandCode::GWW)
        return 0;
    const Handler &handler = m_handlers[size_t(command.code)];
    return handler ? handler(command) : kNoHandler;
}

void CtiProtocol::refuseFrame()
{
    sendCmd(kError, sizeof kError - 1);
    m_state.setLinkState(LinkState::KOM_ERROR);
}

CommandCode CtiProtocol::recogniseCode(const char *p)
{
    // The codes are chosen so that no two match; a switch on the first byte gives
    // the same answer as comparing every code in turn.
    switch (p[0]) {
    case 'W': return p[1] == 'I' ? CommandCode::WI : CommandCode::None;
    case 'D': return p[1] == 'W' ? CommandCode::DW : p[1] == 'M' ? CommandCode::DM : CommandCode::None;
    case 'R': return p[1] == 'W' ? CommandCode::RW : p[1] == 'L' ? CommandCode::RL : CommandCode::None;
    case 'H': return p[1] == 'W' ? CommandCode::HW : p[1] == 'M' ? CommandCode::HM : CommandCode::None;
    case 'K': return p[1] == 'O' ? CommandCode::KO : CommandCode::None;
    case 'Z': return p[1] == 'J' ? CommandCode::ZJ : CommandCode::None;
    case 'L': return p[1] == 'P' ? CommandCode::LP : CommandCode::None;
    case 'V': return p[1] == 'M' ? CommandCode::VM : p[1] == 'B' ? CommandCode::VB : CommandCode::None;
    case 'S':
        if (p[1] == 'T')
            return CommandCode::ST;
        return p[1] == 'M' && p[2] == 'S' ? CommandCode::SMS : CommandCode::None;
    case 'G':
        if (p[1] == 'S' && p[2] == 'M')
            return CommandCode::GSM;
        return p[1] == 'W' && p[2] == 'W' ? CommandCode::GWW : CommandCode::None;
    default: return CommandCode::None;
    }
}

char *CtiProtocol::getNextCmd(char *pos, const char *end)
{
    char *cr = static_cast<char *>(std::memchr(pos, '\r', size_t(end - pos)));
    if (!cr)
        return nullptr;
    char *next = cr + 1;
    if (next < end && *next == '\n')
        ++next;
    return next;
}

char *CtiProtocol::getNextCmdAfterWI(char *pos, const char *end)
{
    char *mark = static_cast<char *>(std::memchr(pos, 0xFF, size_t(end - pos)));
    return mark ? mark + 1 : nullptr;
}

void CtiProtocol::sendCmd(const char *text)
{
    sendCmd(text, qsizetype(std::strlen(text)));
}

void CtiProtocol::sendCmd(const QString &text)
{
    sendCmd(Cp1250::encode(text));
}

void CtiProtocol::sendCmd(const char *text, qsizetype length)
{
    const LinkState state = m_state.state();
    if (!isSendAllowed(state)) {
        logInfo("Socket Error zły stan %s dla wysyłania", linkStateName(state));
        return;
    }
    logInfo("Socket Wysyłam komendę <%s>", WireText{text, length});
    if (!m_transport)
        return;

    qint64 accepted = m_transport->send(text, length);
    int calls = 1;
    while (accepted == -1 && calls < kSendAttempts) {
        m_transport->waitForRoom(m_retryPauseMs);
        accepted = m_transport->send(text, length);
        ++calls;
    }
    if (calls == kSendAttempts)
        logInfo("Socket Error SendBuf  buffer full? (%d) %s", 0, serverAddress());
    if (accepted == -1) {
        logInfo("Socket Error Pełny bufor do komputera %s", serverAddress());
        m_state.setLinkState(LinkState::SOCKET_ERROR);
    } else if (accepted < length) {
        logInfo("Socket Error SendBuf sent %d zamiast %d (%s)", int(accepted), int(length), serverAddress());
    }
}
