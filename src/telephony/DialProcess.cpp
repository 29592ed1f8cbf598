/*
 * Runs one dialling attempt from an opened window to its end. The caller fills the public fields
 * first; activate() then settles the own telephone and has the number identified, and either the
 * polling timer or dialNow() sends the command. A second timer ends the attempt, and a handset
 * still down at that moment empties the call information.
 */
#include "DialProcess.h"

#include "foundation/DebugLog.h"

#include "CallEvents.h"

#include "foundation/LogInfo.h"
#include "link/CtiLink.h"

#include <QCoreApplication>

DialProcess::DialProcess(CtiLink &link, CallEvents &calls, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_calls(calls)
    , m_description(QCoreApplication::translate("TWybieranieNumeru", "Proszę podnieść mikrotelefon "))
{
    m_check.setInterval(kCheckMs);
    m_close.setInterval(kCloseMs);
    m_close.setSingleShot(true);
    connect(&m_check, &QTimer::timeout, this, &DialProcess::checkTick);
    connect(&m_close, &QTimer::timeout, this, &DialProcess::closeTick);
    m_check.start();
}

void DialProcess::setIntervals(int checkMs, int closeMs)
{
    m_check.setInterval(checkMs);
    m_close.setInterval(closeMs);
}

void DialProcess::activate()
{
    m_close.start();
    m_calls.setDirection(1);
    if (own.isEmpty())
        own = selectedOwn;
    if (prepared.isEmpty()) {
        qCDebug(ostrelDebug, "call Pisz_info 5");
        m_calls.identifyNumber(number, own);
    }
}

void DialProcess::checkTick()
{
    // A command sent by dialNow() leaves this timer running, so m_sent is what keeps the poll from
    // dialling again.
    if (voip || m_sent || !m_calls.autoDial())
        return;
    if (m_calls.table().stateOf(own) != PhoneStateTable::OffHook)
        return;
    send();
    m_check.stop();
    // Restarting gives the window a full closing interval after the command, whatever was left of
    // the one begun on activation.
    m_close.start();
}

void DialProcess::dialNow()
{
    if (voip) {
        m_description = QCoreApplication::translate("TWybieranieNumeru", "Wybieram numer. Proszę czekać...");
        emit descriptionChanged(m_description);
        logInfo("VOIP call\n");
        emit voipCallRequested(number);
        return;
    }
    send();
}

void DialProcess::send()
{
    m_description = QCoreApplication::translate("TWybieranieNumeru", "Wybieram numer. Proszę czekać...");
    emit descriptionChanged(m_description);
    // For own 201 and number 305 the command is "!WN&201&305" with a line end; a prepared command
    // goes out unchanged.
    m_link.sendCmd(prepared.isEmpty() ? QStringLiteral("!WN&%1&%2\r\n").arg(own, number) : prepared);
    m_calls.setDirection(1);
    m_sent = true;
}

void DialProcess::closeTick()
{
    if (!m_calls.ownPhoneOffHook()) {
        m_calls.clearCall();
        emit numberFieldCleared();
    }
    close();
}

void DialProcess::close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_check.stop();
    m_close.stop();
    emit finished();
}
