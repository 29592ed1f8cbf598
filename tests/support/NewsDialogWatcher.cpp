/*
 * Polls the application's top-level windows from a timer and passes a matching dialog to the
 * action, once for a named dialog and on each tick without a name.
 */
#include "NewsDialogWatcher.h"

#include "NewsDialogs.h"

#include <QApplication>
#include <QDialog>

#include <utility>

namespace {
constexpr int kPeriodMs = 20;
} // namespace

NewsDialogWatcher::NewsDialogWatcher(QString objectName, Action action)
    : m_name(std::move(objectName))
    , m_action(std::move(action))
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
    m_timer.start(kPeriodMs);
}

NewsDialogWatcher::NewsDialogWatcher()
    : NewsDialogWatcher(QString(), [](QDialog *dialog) { dialog->reject(); })
{
}

void NewsDialogWatcher::look()
{
    if (m_name.isEmpty()) {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
                m_action(dialog);
        return;
    }
    QDialog *dialog = NewsDialogs::visible(m_name);
    if (!dialog || m_seen)
        return;
    // Flag and timer are settled before the action, so an action that turns the event loop cannot
    // be run twice.
    m_seen = true;
    m_timer.stop();
    m_action(dialog);
}
