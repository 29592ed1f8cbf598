#pragma once

#include "CtiCommand.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

class CtiTransport;
class LinkCounters;
class LinkStateMachine;

// The framing of the CTI connection: cuts each received block into tokens and
// commands, acknowledges them ("RECEIVE", "OK", "ERROR"), hands every command to
// the handler registered for its code, and is the only sender on the connection.
class CtiProtocol : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<int(CtiCommand &)>;

    // The result of a recognised command whose handler does not exist (HW, HM):
    // answered "ERROR" and the scan goes on with the next command.
    static constexpr int kNoHandler = 100;
    static constexpr int kSendAttempts = 50;

    CtiProtocol(LinkStateMachine &state, LinkCounters &counters, QObject *parent = nullptr);

    void setTransport(CtiTransport *transport) { m_transport = transport; }
    void setHandler(CommandCode code, Handler handler);
    // The title of message boxes shown by the receive loop (the main window's caption).
    void setWindowCaption(const QString &caption) { m_caption = caption; }
    // Pause between refused sends; the product waits 100 ms.
    void setRetryPause(int ms) { m_retryPauseMs = ms; }

    // The socket's read event: takes every waiting byte and handles the block.
    void klientRead();
    // Handles one received block in place (the block must be unshared).
    void processBlock(QByteArray &block);

    void sendCmd(const char *text, qsizetype length);
    void sendCmd(const char *text);
    void sendCmd(const QByteArray &text) { sendCmd(text.constData(), text.size()); }
    // Encodes the text in code page 1250 and sends it.
    void sendCmd(const QString &text);

    // Start of the command after the first CR (and one LF) at or after `pos`, or nullptr.
    static char *getNextCmd(char *pos, const char *end);
    // Start of the command after the first 0xFF at or after `pos`, or nullptr.
    static char *getNextCmdAfterWI(char *pos, const char *end);
    // The code at `afterMark` (the bytes after "!"); needs three readable bytes.
    static CommandCode recogniseCode(const char *afterMark);

signals:
    // A command was accepted: the keep-alive interval starts again.
    void commandAccepted();
    // "ERROR" arrived while logging in; code is -1 when no line end followed.
    void loginRefused(int code);

private:
    char *handleServerError(char *cursor, const char *end);
    char *skipBadStart(char *cursor, const char *end);
    static bool startsTokenOrCommand(const char *at, const char *end);
    char *handleCommand(char *cursor, const char *end);
    int dispatch(CtiCommand &command);
    void refuseFrame();
    QString serverAddress() const;

    LinkStateMachine &m_state;
    LinkCounters &m_counters;
    CtiTransport *m_transport = nullptr;
    std::array<Handler, kCommandCodeSlots> m_handlers;
    QString m_caption = QStringLiteral("Ostrel");
    int m_retryPauseMs = 100;
    int m_readDepth = 0;
};
