/*
 * Announces a due reminder with the calendar sound and a message window, or with the limit dialog
 * when no more windows may open. The open windows are tracked through guarded pointers, so one
 * destroyed elsewhere simply drops out. An event filter on each window watches for it being
 * hidden, and once none is visible the calendar sound is stopped.
 */
#include "ReminderWindows.h"

#include "Reminder.h"

#include "notify/MessageWindowCount.h"
#include "notify/SoundPlayer.h"
#include "notify/TFormMaxMsgWindows.h"
#include "notify/TFormWiadomosc.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>

ReminderWindows::ReminderWindows(MessageWindowCount &count, Settings &settings, SoundPlayer &sounds, QObject *parent)
    : QObject(parent)
    , m_count(count)
    , m_settings(settings)
    , m_sounds(sounds)
{
}

// Closing the windows here can still reach the event filter and the sound player, so the player
// must outlive this object.
ReminderWindows::~ReminderWindows()
{
    closeAll();
}

// The dialog is built at the first call, then kept and reused.
TFormMaxMsgWindows &ReminderWindows::limitDialog()
{
    if (!m_limitDialog)
        m_limitDialog = std::make_unique<TFormMaxMsgWindows>();
    return *m_limitDialog;
}

QList<TFormWiadomosc *> ReminderWindows::windows() const
{
    QList<TFormWiadomosc *> open;
    for (const QPointer<TFormWiadomosc> &window : m_windows)
        if (window)
            open.append(window);
    return open;
}

// The sound starts before the limit is checked, so a reminder that gets no window is still heard.
TFormWiadomosc *ReminderWindows::announce(const Reminder &reminder, const QDate &today)
{
    m_sounds.play(SoundPlayer::Calendar);
    if (m_count.isFull()) {
        limitDialog().showLimit(m_count.shownCount());
        return nullptr;
    }
    // Read before the new window exists, because showing that one may change which window is
    // active.
    QWidget *before = QApplication::activeWindow();
    auto *window = new TFormWiadomosc(TFormWiadomosc::Kind::Reminder, m_count, m_settings);
    // Entries whose windows have been destroyed turn null; dropping them here keeps the list from
    // growing with every reminder.
    m_windows.removeAll(nullptr);
    m_windows.append(window);
    const QLocale locale;
    window->setTitle(tr("Powiadomienie"));
    window->setWho(
        tr("Powiadomienie: %1  %2")
            .arg(locale.toString(today, QLocale::ShortFormat), locale.toString(reminder.time, QLocale::ShortFormat)));
    window->setGroup(QString());
    window->setText(reminder.note);
    window->setDate(tr("Terminarz"));
    window->installEventFilter(this);
    window->showPlaced();
    // The reminder does not take the keyboard from a message being written.
    if (qobject_cast<TFormWiadomosc *>(before))
        before->activateWindow();
    return window;
}

// A window being hidden no longer counts as visible when this event arrives, so the last one does
// not hold the sound on. The event is only observed and still reaches the window.
bool ReminderWindows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide)
        stopSoundAfterLast();
    return QObject::eventFilter(watched, event);
}

void ReminderWindows::stopSoundAfterLast()
{
    for (TFormWiadomosc *window : windows())
        if (window->isVisible())
            return;
    // The last reminder window takes the calendar's sound with it; a ring is left alone.
    if (m_sounds.currentEvent() == SoundPlayer::Calendar)
        m_sounds.stopRinging();
}

void ReminderWindows::closeAll()
{
    for (TFormWiadomosc *window : windows())
        if (window->isVisible())
            window->close();
}
