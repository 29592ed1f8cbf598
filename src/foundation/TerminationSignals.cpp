/*
 * Carries termination signals from the signal handler into the event loop over a socket pair: the
 * handler writes the signal's number as one byte, the notifier wakes readSignal, and that emits
 * received.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The handler may only write; the main thread reads the other end.
int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    // Without the pair no handler is installed, and the signals keep the effect they had.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = &TerminationSignals::handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kSignals)
        sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    // The default action comes back before the sockets close, so the handler cannot write to a
    // closed descriptor.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kSignals)
        sigaction(signalNumber, &action, nullptr);
    if (g_pipe[0] >= 0) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
    }
}

void TerminationSignals::handler(int signalNumber)
{
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // write is among the few calls allowed inside a signal handler.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &number, 1);
}

void TerminationSignals::readSignal()
{
    unsigned char number = 0;
    // One byte per activation; the notifier fires again while more are waiting.
    if (::read(g_pipe[1], &number, 1) == 1)
        emit received(number);
}
