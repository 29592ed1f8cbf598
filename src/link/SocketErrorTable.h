#pragma once

#include "LinkState.h"

#include <QAbstractSocket>

// The numeric socket error codes the log prints (the Windows Sockets numbers),
// mapped from Qt's socket errors, with their log texts and the state each leaves.
namespace SocketErrorTable {

// 0 for errors that are not errors of the connection (a peer's orderly close
// arrives as a disconnect).
int codeFor(QAbstractSocket::SocketError error);
// The log line for a code, or nullptr when the code has none.
const char *logText(int code);
LinkState stateFor(int code);
enum Event { General = 0, Send = 1, Receive = 2, Connect = 3, Close = 4, Accept = 5 };
// "General Socket ERROR", "Błąd wysyłania", ...
const char *eventName(int event);

} // namespace SocketErrorTable
