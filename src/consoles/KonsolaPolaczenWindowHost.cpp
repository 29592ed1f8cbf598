/*
 * Creates and destroys the console's window as the EnableKonsPol setting goes on and off, and
 * switches the controller's active state with it. Nothing is opened before start(); from then on
 * settingChanged passes changes to the window or the switch. The window is made hidden and comes
 * up through show(), while its place and height are read in place() and written back in close().
 * Separately, updateEntry reports whether the console's entry should be visible.
 */
#include "KonsolaPolaczenWindowHost.h"

#include "KonsolaPolaczenController.h"
#include "TFormKonsolaPolaczen.h"

#include "foundation/ClientKeys.h"
#include "foundation/Settings.h"

#include <QGuiApplication>
#include <QScreen>

KonsolaPolaczenWindowHost::KonsolaPolaczenWindowHost(KonsolaPolaczenController &console, Settings &settings,
                                                     QObject *parent)
    : QObject(parent)
    , m_console(console)
    , m_settings(settings)
{
    connect(&settings, &Settings::changed, this, &KonsolaPolaczenWindowHost::settingChanged);
    connect(&console, &KonsolaPolaczenController::activeChanged, this, &KonsolaPolaczenWindowHost::updateEntry);
    connect(&console, &KonsolaPolaczenController::popUpRequested, this, &KonsolaPolaczenWindowHost::show);
    updateEntry();
}

// The settings may be gone by now: the place was stored by close() at the program's end.
KonsolaPolaczenWindowHost::~KonsolaPolaczenWindowHost() = default;

void KonsolaPolaczenWindowHost::start()
{
    m_started = true;
    followSwitch();
    // Opening does not show the window. At start-up it comes up only for a console that pops up,
    // so the controller must have its settings before this call.
    if (m_window && m_console.isActive() && m_console.popsUp())
        show();
}

void KonsolaPolaczenWindowHost::open()
{
    // Place, font size and always on top are applied to a new window only; an open one gets later
    // changes from settingChanged.
    if (!m_window) {
        m_window = std::make_unique<TFormKonsolaPolaczen>(m_console, m_settings);
        connect(m_window.get(), &TFormKonsolaPolaczen::dialRequested, this, &KonsolaPolaczenWindowHost::dialRequested);
        connect(m_window.get(), &TFormKonsolaPolaczen::addToBaseRequested, this,
                &KonsolaPolaczenWindowHost::addToBaseRequested);
        place();
        m_window->applyFontSize(TFormKonsolaPolaczen::fontStepOf(m_settings.get(Keys::KonsPolFontSize)));
        m_window->setAlwaysOnTop(m_settings.get(Keys::KonsPolAOT));
    }
    // Set after the window exists, so a listener to activeChanged can already ask for it to be
    // shown.
    m_console.setActive(true);
}

// The stored place and height, kept where the desktop can show the window.
void KonsolaPolaczenWindowHost::place()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect(0, 0, 1024, 768);
    // The upper limit is never below the minimum height, even on a very low desktop, because
    // qBound needs its limits in order.
    const int height = qBound(TFormKonsolaPolaczen::kMinimumHeight, m_settings.get(Keys::KonsPolHeight),
                              qMax(TFormKonsolaPolaczen::kMinimumHeight, desktop.height()));
    m_window->resize(m_window->width(), height);
    // At least about 40 pixels stay within the desktop's right and lower edges. On a 1920 by 1080
    // desktop starting at 0, right() is 1919, so a stored x of 2500 becomes 1879. With a screen
    // left of the primary one, left() is negative and such places are kept.
    const int x = qBound(desktop.left(), m_settings.get(Keys::KonsPolX), desktop.right() - 40);
    const int y = qBound(desktop.top(), m_settings.get(Keys::KonsPolY), desktop.bottom() - 40);
    m_window->move(x, y);
}

void KonsolaPolaczenWindowHost::close()
{
    if (m_window) {
        m_window->hide();
        // x() and y() include the window frame, as move() does, and height() leaves it out, as
        // resize() does, so reopening does not shift or grow the window. These keys are not
        // handled in settingChanged, so storing them sets nothing off.
        m_settings.set(Keys::KonsPolX, m_window->x());
        m_settings.set(Keys::KonsPolY, m_window->y());
        m_settings.set(Keys::KonsPolHeight, m_window->height());
        m_window.reset();
    }
    m_console.setActive(false);
}

void KonsolaPolaczenWindowHost::show()
{
    // A pop-up request can come while there is no window, for instance before start(); it is then
    // dropped.
    if (m_window && m_console.isActive())
        m_window->showConsole();
}

void KonsolaPolaczenWindowHost::settingChanged(const QString &name)
{
    if (name == QLatin1String(Keys::EnableKonsPol.name)) {
        followSwitch();
    } else if (name == QLatin1String(Keys::KonsPolAOT.name)) {
        if (m_window)
            m_window->setAlwaysOnTop(m_settings.get(Keys::KonsPolAOT));
    } else if (name == QLatin1String(Keys::KonsPolFontSize.name)) {
        if (m_window)
            m_window->applyFontSize(TFormKonsolaPolaczen::fontStepOf(m_settings.get(Keys::KonsPolFontSize)));
    } else if (name == QLatin1String(Keys::Skora.name)) {
        updateEntry();
    }
}

void KonsolaPolaczenWindowHost::followSwitch()
{
    // Before start-up is over the switch waits for start().
    if (!m_started)
        return;
    if (m_settings.get(Keys::EnableKonsPol))
        open();
    else
        close();
}

void KonsolaPolaczenWindowHost::updateEntry()
{
    // Both conditions can change on their own, so this runs on activeChanged and on a change of
    // Skora. The comparison below keeps a change that leaves the result the same from being
    // signalled.
    const bool visible = m_console.isActive() && m_settings.get(Keys::Skora);
    if (visible == m_entryVisible)
        return;
    m_entryVisible = visible;
    emit entryVisibleChanged(visible);
}
