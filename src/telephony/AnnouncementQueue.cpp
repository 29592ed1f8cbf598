/*
 * Shows warnings one after another: post queues a text and schedules showWaiting through the event
 * loop, so the caller never waits for a box.
 */
#include "AnnouncementQueue.h"

#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"

#include <QCoreApplication>
#include <QMetaObject>

bool AnnouncementQueue::post(const QString &text)
{
    // Only waiting texts count as duplicates; a repeat of the one on screen is queued again.
    if (m_waiting.contains(text))
        return true;
    if (m_waiting.size() + (m_showing ? 1 : 0) >= kMaxHeld) {
        logInfo("Za dużo oczekujących komunikatów, pominięty: %s", text);
        return false;
    }
    m_waiting.append(text);
    // A running showWaiting picks up the new text itself, and one scheduled call is enough for
    // several posts.
    if (!m_showing && !m_scheduled) {
        m_scheduled = true;
        QMetaObject::invokeMethod(this, &AnnouncementQueue::showWaiting, Qt::QueuedConnection);
    }
    return true;
}

void AnnouncementQueue::showWaiting()
{
    m_scheduled = false;
    if (m_showing)
        return;
    m_showing = true;
    // A box lets the event loop run: announcements arriving meanwhile join the queue.
    while (!m_waiting.isEmpty()) {
        const QString text = m_waiting.takeFirst();
        MessageBoxService::ask(QCoreApplication::translate("TOkno", "UWAGA"), text, MessageBoxService::Icon::Warning);
    }
    m_showing = false;
}
