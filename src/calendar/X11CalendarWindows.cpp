/*
 * Finds the main windows of given processes on the X display and either brings them forward or
 * asks them to close. Each call opens its own connection, walks the window tree from the root,
 * matches windows by the process id they publish, and closes the connection on return. Without a
 * display both calls do nothing.
 */
#include "X11CalendarWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <optional>

namespace {

// Window managers put a frame around each window: the clients are found a few levels down.
constexpr int kSearchDepth = 3;
constexpr long kIconicState = 3;

// unique_ptr does not call its deleter on null, so a failed open needs no special case.
struct DisplayCloser
{
    void operator()(Display *display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// Borrows the display, which must stay open as long as the session is used. The atoms are looked
// up once and serve the whole walk.
class Session
{
public:
    explicit Session(Display *display)
        : m_display(display)
        , m_pid(XInternAtom(display, "_NET_WM_PID", False))
        , m_state(XInternAtom(display, "WM_STATE", False))
    {
    }

    // The shown, unowned top-level windows of the processes.
    QList<Window> windowsOf(const QList<qint64> &pids)
    {
        QList<Window> found;
        collect(DefaultRootWindow(m_display), pids, kSearchDepth, found);
        return found;
    }

    // The WM_STATE property has its own atom as its type, and its first value is the state. A
    // window without the property reads as 0 and so is not iconic.
    bool isIconic(Window window) const { return cardinal(window, m_state, m_state).value_or(0) == kIconicState; }

private:
    // Asks for one 32-bit unit, so only the first value of a longer property arrives. Xlib hands
    // out format 32 data as C longs, even where a long has 64 bits, hence the cast. A missing
    // property or one of another type gives no value.
    std::optional<long> cardinal(Window window, Atom property, Atom type) const
    {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(m_display, window, property, 0, 1, False, type, &actualType, &format, &count, &after,
                               &data) != Success ||
            !data)
            return std::nullopt;
        std::optional<long> value;
        if (count == 1 && format == 32)
            value = *reinterpret_cast<long *>(data);
        XFree(data);
        return value;
    }

    // Leaves out input-only windows, override-redirect ones such as menus and tooltips, and
    // dialogs that name an owner. An iconic window may be unmapped, so its state is asked for as
    // well; otherwise a minimised window would be missed.
    bool counts(Window window) const
    {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(m_display, window, &attributes) || attributes.c_class != InputOutput ||
            attributes.override_redirect)
            return false;
        Window owner = None;
        if (XGetTransientForHint(m_display, window, &owner) && owner != None)
            return false;
        return attributes.map_state == IsViewable || isIconic(window);
    }

    // A window without a process id may be a frame, so its children are searched; one that has an
    // id is not entered, whether it matches or not. From depth 3 the walk looks at the root's
    // children, grandchildren and great-grandchildren, then stops at 0.
    void collect(Window parent, const QList<qint64> &pids, int depth, QList<Window> &found)
    {
        Window root = None;
        Window up = None;
        Window *children = nullptr;
        unsigned int count = 0;
        if (depth == 0 || !XQueryTree(m_display, parent, &root, &up, &children, &count))
            return;
        for (unsigned int i = 0; i < count; ++i) {
            const std::optional<long> pid = cardinal(children[i], m_pid, XA_CARDINAL);
            if (pid && pids.contains(qint64(*pid)))
                if (counts(children[i]))
                    found.append(children[i]);
            if (!pid)
                collect(children[i], pids, depth - 1, found);
        }
        if (children)
            XFree(children);
    }

    Display *m_display;
    Atom m_pid;
    Atom m_state;
};

DisplayPtr openDisplay()
{
    return DisplayPtr(XOpenDisplay(nullptr));
}

// A message about the target itself goes out with an empty mask, which delivers it to the client
// that created the window. A message to the root uses the substructure masks, because the window
// manager listens there.
void sendClientMessage(Display *display, Window target, Window about, Atom type, long first, long second)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = about;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    const long mask = target == about ? NoEventMask : SubstructureRedirectMask | SubstructureNotifyMask;
    XSendEvent(display, target, False, mask, &event);
}

} // namespace

void X11CalendarWindows::activate(const QList<qint64> &pids)
{
    const DisplayPtr display = openDisplay();
    if (!display)
        return;
    Session session(display.get());
    const Atom active = XInternAtom(display.get(), "_NET_ACTIVE_WINDOW", False);
    for (Window window : session.windowsOf(pids)) {
        // Mapping an iconic window is the standard request to restore it, so it gets no separate
        // activation message.
        if (session.isIconic(window)) {
            XMapRaised(display.get(), window);
            continue;
        }
        XRaiseWindow(display.get(), window);
        // Source 2: asked for by the user, so the window manager lets it come forward.
        sendClientMessage(display.get(), DefaultRootWindow(display.get()), window, active, 2, CurrentTime);
    }
    XFlush(display.get());
}

// The request travels as a WM_PROTOCOLS message carrying WM_DELETE_WINDOW, so the program itself
// decides how to respond and may ask its user first.
void X11CalendarWindows::requestClose(const QList<qint64> &pids)
{
    const DisplayPtr display = openDisplay();
    if (!display)
        return;
    Session session(display.get());
    const Atom protocols = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display.get(), "WM_DELETE_WINDOW", False);
    for (Window window : session.windowsOf(pids)) {
        Atom *supported = nullptr;
        int count = 0;
        bool closable = false;
        // A window that lists no protocols makes this call fail, and closable then stays false.
        if (XGetWMProtocols(display.get(), window, &supported, &count)) {
            for (int i = 0; i < count; ++i)
                closable = closable || supported[i] == deleteWindow;
            XFree(supported);
        }
        // A window that takes no close request is left as it is, never killed.
        if (closable)
            sendClientMessage(display.get(), window, window, protocols, long(deleteWindow), CurrentTime);
    }
    XFlush(display.get());
}
