/*
 * Grabs Win+F11 on the X11 root window and turns the matching key events into the activated
 * signal. Registering installs the object as a native event filter, and unregister, also called by
 * the destructor, takes both back. The stored keycode links the steps: zero means not registered,
 * and otherwise it is the code the filter compares.
 */
#include "GlobalHotKey.h"

#include <QGuiApplication>

#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
// Xlib last: it defines macros that clash with Qt's names.
#include <X11/keysym.h>
#include <X11/Xlib.h>

namespace {

Display *x11Display()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The Windows key with and without NumLock (Mod2) and CapsLock (Lock).
const unsigned kModifierVariants[] = {Mod4Mask, Mod4Mask | Mod2Mask, Mod4Mask | LockMask,
                                      Mod4Mask | Mod2Mask | LockMask};

} // namespace

GlobalHotKey::GlobalHotKey(QObject *parent)
    : QObject(parent)
{
}

GlobalHotKey::~GlobalHotKey()
{
    unregister();
}

bool GlobalHotKey::registerWinF11()
{
    Display *display = x11Display();
    // A repeated call reports success without grabbing again; without an X11 display the result is
    // false.
    if (!display || m_keycode != 0)
        return m_keycode != 0;
    const KeyCode keycode = XKeysymToKeycode(display, XK_F11);
    if (keycode == 0)
        return false;
    const Window root = DefaultRootWindow(display);
    // X matches a grab's modifiers exactly, so each lock state needs its own grab; with only Mod4
    // the key would fail while NumLock is on.
    for (unsigned modifiers : kModifierVariants)
        XGrabKey(display, keycode, modifiers, root, True, GrabModeAsync, GrabModeAsync);
    XSync(display, False);
    m_keycode = keycode;
    QCoreApplication::instance()->installNativeEventFilter(this);
    return true;
}

void GlobalHotKey::unregister()
{
    if (m_keycode == 0)
        return;
    if (Display *display = x11Display()) {
        const Window root = DefaultRootWindow(display);
        for (unsigned modifiers : kModifierVariants)
            XUngrabKey(display, int(m_keycode), modifiers, root);
        XSync(display, False);
    }
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    // Cleared last, since the ungrab above still needs the code.
    m_keycode = 0;
}

bool GlobalHotKey::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (m_keycode == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks events sent by another client: 0x82 becomes 2, a key press.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    const auto *key = static_cast<const xcb_key_press_event_t *>(message);
    if (key->detail != m_keycode || !(key->state & Mod4Mask))
        return false;
    emit activated();
    return true;
}
