/*
 * Feeds an AutoHideCountdown from two sides: tick() gathers the reasons to stay open and hides the
 * window when the count says so, while an event filter restarts the count on input to that window.
 * The length is read from the settings at construction and changed later through acceptSeconds().
 */
#include "AutoHide.h"

#include "foundation/ClientKeys.h"
#include "foundation/LogInfo.h"
#include "foundation/Settings.h"
#include "foundation/WindowKeys.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

AutoHide::AutoHide(QWidget &window, Settings &settings, std::function<bool()> callInProgress,
                   std::function<bool()> settingsOpen)
    : QObject(&window)
    , m_window(window)
    , m_settings(settings)
    , m_callInProgress(std::move(callInProgress))
    , m_settingsOpen(std::move(settingsOpen))
    , m_countdown(
          AutoHideCountdown::parseSeconds(settings.get(Keys::CzasWys)).value_or(AutoHideCountdown::kDefaultSeconds))
{
    // A filter on the application object also sees events delivered to child widgets, which one on
    // the window alone would miss.
    qApp->installEventFilter(this);
}

bool AutoHide::holdingWindowOpen()
{
    // The description window, the contact editor, the contact import and the abbreviated numbers.
    static const char *const holders[] = {"TOpisForm", "TAddAForm", "TImport_kont", "TNumerSkroconyDlg"};
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        // inherits() compares class names up the meta-object chain, so subclasses match and no
        // header is needed.
        for (const char *holder : holders)
            if (widget->inherits(holder))
                return true;
    }
    return false;
}

void AutoHide::tick()
{
    AutoHideCountdown::Holds holds;
    holds.dialogOpen = holdingWindowOpen();
    holds.disabled = !m_settings.get(Keys::Ukrywaj);
    holds.callInProgress = m_callInProgress();
    holds.settingsOpen = m_settingsOpen();
    if (m_countdown.tick(holds) && m_window.isVisible())
        m_window.hide();
}

bool AutoHide::acceptSeconds(const QString &text)
{
    const auto seconds = AutoHideCountdown::parseSeconds(text);
    if (!seconds)
        return false;
    // Reached only with a parsed value, so rejected text changes neither the countdown nor the
    // settings.
    m_countdown.setSeconds(*seconds);
    m_settings.set(Keys::CzasWys, QString::number(*seconds));
    logInfo("Zmiana czasu zegara ukrywania na %u", unsigned(m_countdown.reloadMs()));
    m_countdown.restart();
    return true;
}

bool AutoHide::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::WindowActivate:
    case QEvent::Enter:
        // window() climbs to the top-level widget: a click in a nested field restarts the count,
        // one in a separate dialog does not.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == &m_window)
            m_countdown.restart();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
