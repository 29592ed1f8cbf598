/*
 * Keeps the main window's width, height, mask and colours in step with the stored settings and the
 * current page. A changed setting comes in through settingChanged and a changed tab through
 * pageChanged; the side panel's width button calls applySide directly. Page heights are kept as
 * heights of the whole window, face included, so a new face shifts them all. The mask depends on
 * the window's size, so the paths that resize the window end in rebuildShape.
 */
#include "WindowLook.h"

#include "MainFace.h"
#include "SettingsArea.h"

#include "foundation/ClientKeys.h"
#include "foundation/LogInfo.h"
#include "foundation/RegistryToolbox.h"
#include "foundation/Settings.h"
#include "foundation/WindowKeys.h"
#include "widgets/ColourScheme.h"
#include "widgets/SkinFace.h"
#include "widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

namespace {

// The width of the plain look.
constexpr int kPlainWidth = 451;

// Null when there is no primary screen either, so callers test the result.
QScreen *screenOf(const QWidget &window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

} // namespace

WindowLook::WindowLook(QWidget &window, MainFace &face, SettingsArea &area, QWidget &bar, Settings &settings,
                       RegistryToolbox &store)
    : QObject(&window)
    , m_window(window)
    , m_face(face)
    , m_area(area)
    , m_bar(bar)
    , m_settings(settings)
    , m_store(store)
{
    m_bar.setObjectName(QStringLiteral("BelkaRozszerz"));
    m_bar.setCursor(Qt::SizeVerCursor);
    m_bar.setFixedHeight(6);
    m_bar.hide();
    // The bar is a plain widget without handlers of its own; its mouse events are turned into
    // resizing in eventFilter.
    m_bar.installEventFilter(this);
    connect(&m_area, &QTabWidget::currentChanged, this, &WindowLook::pageChanged);
    connect(&m_face, &MainFace::dragFinished, this, &WindowLook::storePosition);
    // The click only writes the setting; the panel itself follows when settingChanged calls
    // applySide.
    connect(m_face.sideToggle(), &QAbstractButton::clicked, this,
            [this](bool shown) { m_settings.set(Keys::RightKonsoleVisible, shown); });
    connect(m_face.sideWidthToggle(), &QAbstractButton::clicked, this, [this] {
        const int state = m_settings.get(Keys::RightKonsoleState);
        // Any other stored value stays as it is.
        if (state == 0 || state == 1)
            m_settings.set(Keys::RightKonsoleState, 1 - state);
        // settingChanged has no branch for RightKonsoleState, so the new width is applied here.
        applySide();
    });
    connect(&m_settings, &Settings::changed, this, &WindowLook::settingChanged);
}

// The order matters: applySide and applyScheme ask isSkinned, so the look is set first, and the
// place is restored with referenceWidth, which depends on the look and the face's width.
void WindowLook::start()
{
    m_area.loadLayout(m_store, screenHeight());
    m_face.setSkinned(m_settings.get(Keys::Skora));
    applySide();
    applyScheme(m_settings.get(Keys::Kolory));
    setStayOnTop(m_settings.get(Keys::NaWierzchu));
    if (const QScreen *screen = screenOf(m_window))
        m_window.move(WindowPlacement::restore(m_store, referenceWidth(), screen->size()));
    setSettingsOpen(false);
    // The users page, or the configuration page when the users page is hidden.
    QWidget *users = m_area.page(QStringLiteral("tabUsers"));
    QWidget *first =
        users && m_area.isTabVisible(m_area.indexOf(users)) ? users : m_area.page(QStringLiteral("TabKonfig"));
    // The area is hidden by now, so pageChanged returns at once and selecting the first page
    // changes neither the window's height nor Keys::Zakladka.
    if (first)
        m_area.setCurrentWidget(first);
    m_started = true;
}

bool WindowLook::isSkinned() const
{
    return m_face.isSkinned();
}

int WindowLook::areaTop() const
{
    return isSkinned() ? SkinFace::kHeight : MainFace::kPlainHeight;
}

bool WindowLook::isSettingsOpen() const
{
    // A child of a hidden window is never visible, so while the window is hidden the area's own
    // hidden flag answers instead.
    return m_area.isVisible() || (!m_window.isVisible() && !m_area.isHidden());
}

void WindowLook::setSettingsOpen(bool open)
{
    // Comes before pageChanged, which does nothing while the area is hidden.
    m_area.setVisible(open);
    if (open) {
        pageChanged();
    } else {
        m_bar.hide();
        m_window.setFixedHeight(areaTop());
        rebuildShape();
        emit activity();
    }
    emit settingsOpenChanged(open);
}

void WindowLook::openPage(const QString &name)
{
    if (!m_area.page(name))
        return;
    if (m_area.isHidden())
        setSettingsOpen(true);
    m_area.selectPage(name);
    // QTabWidget emits currentChanged only when the index changes, so a page that was already
    // current gets its height from this call.
    pageChanged();
}

void WindowLook::pageChanged()
{
    if (m_area.isHidden())
        return;
    QWidget *page = m_area.currentWidget();
    const int index = m_area.currentIndex();
    const PageHeights::Kind kind = SettingsArea::kindOf(page);
    PageHeights &heights = m_area.heights();
    // Without a current page the hint is 0.
    const int treeHeight = page ? page->sizeHint().height() : 0;
    const int height = PageHeights::windowHeight(kind, heights.at(index), areaTop(), screenHeight(), treeHeight);
    m_bar.setVisible(kind == PageHeights::Kind::List);
    m_window.setFixedHeight(height);
    // A list page's height is chosen with the bar in dragBar, so the computed one is not written
    // back over it; a calendar's is not kept either.
    if (kind != PageHeights::Kind::Calendar && kind != PageHeights::Kind::List)
        heights.set(index, height);
    heights.store(m_store, screenHeight());
    logInfo("Aktualizuję klucz zakladka");
    m_settings.set(Keys::Zakladka, index);
    rebuildShape();
}

void WindowLook::applySide()
{
    const int state = m_settings.get(Keys::RightKonsoleState);
    // Only state 1 passes true here; 0 and any unknown value pass false.
    m_face.setSide(m_settings.get(Keys::RightKonsoleVisible), state == 1);
    // The face with its side panel, or the plain look's width.
    m_window.setFixedWidth(isSkinned() ? m_face.width() : kPlainWidth);
    rebuildShape();
}

// Works for the look the face has at this moment, so a switch of look must reach m_face first. The
// index matters in the plain look only.
void WindowLook::applyScheme(int index)
{
    const bool plain = !isSkinned();
    const QColor background = plain ? ColourScheme::background(index) : QColor();
    const QColor bar = plain ? ColourScheme::bar(index) : QColor();
    // These parts are looked up by object name on each call; one that is not found is skipped
    // below.
    QWidget *tree = m_window.findChild<QWidget *>(QStringLiteral("treeHistory"));
    QWidget *belka = m_window.findChild<QWidget *>(QStringLiteral("Belka"));
    QWidget *title = m_window.findChild<QWidget *>(QStringLiteral("NazwaProgramu"));
    if (!plain) {
        // The skinned look keeps the style's colours; the face is the picture.
        for (QWidget *part : {&m_window, static_cast<QWidget *>(&m_face), tree, belka, title})
            if (part)
                ColourScheme::clear(*part);
        QPalette barColour = m_bar.palette();
        // One pixel of the face picture gives the bar its colour, so the bar matches the skin.
        barColour.setColor(QPalette::Window, m_face.face().pixelColor(SkinFace::kExtensionBarPixel));
        m_bar.setPalette(barColour);
        // Without this a child widget does not fill itself with its palette's Window colour.
        m_bar.setAutoFillBackground(true);
        return;
    }
    for (QWidget *part : {&m_window, static_cast<QWidget *>(&m_face), tree})
        if (part)
            ColourScheme::paint(*part, background);
    if (belka)
        ColourScheme::paint(*belka, bar);
    if (title)
        ColourScheme::paint(*title, bar, background);
    ColourScheme::paint(m_bar, bar);
    // The pages keep the standard colours.
    ColourScheme::standard(m_area);
}

void WindowLook::switchLook(bool skinned)
{
    // Read before setSkinned, because areaTop follows the look. If the faces were 100 and 160
    // high, the kept window heights would shift by 60.
    const int before = areaTop();
    m_face.setSkinned(skinned);
    applySide();
    // Every page keeps the height of its own area: only the face above it changes.
    m_area.heights().shift(areaTop() - before);
    m_area.heights().store(m_store, screenHeight());
    applyScheme(m_settings.get(Keys::Kolory));
    // For a closed area this call resizes the window to the new face; settingsOpenChanged(false)
    // and activity are emitted as well, though nothing was closed.
    if (m_area.isHidden())
        setSettingsOpen(false);
    else
        pageChanged();
}

void WindowLook::rebuildShape()
{
    if (!isSkinned()) {
        m_window.clearMask();
        return;
    }
    // The shape is made for the current window size, so it must be built again after every resize.
    m_window.setMask(SkinFace::shape(m_face.face(), m_window.size(), m_face.sideWidth()));
}

void WindowLook::storePosition()
{
    if (const QScreen *screen = screenOf(m_window))
        WindowPlacement::store(m_store, m_window.pos(), referenceWidth(), screen->size());
}

void WindowLook::setStayOnTop(bool on)
{
    logInfo(on ? "zmiana stylu na stayOnTop" : "zmiana stylu na normal");
    // Read before the flag changes, so that a window that was hidden stays hidden.
    const bool shown = m_window.isVisible();
    m_window.setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing a flag hides a shown window.
    if (shown)
        m_window.show();
}

void WindowLook::settingChanged(const QString &name)
{
    if (name == QLatin1String(Keys::Skora.name)) {
        // switchLook gets the opposite of the current look, so without this test a value that
        // already matches the face would flip it.
        if (m_settings.get(Keys::Skora) != isSkinned())
            switchLook(!isSkinned());
    } else if (name == QLatin1String(Keys::Kolory.name)) {
        const int index = m_settings.get(Keys::Kolory);
        logInfo("wybrany kolor %u", unsigned(index));
        applyScheme(index);
    } else if (name == QLatin1String(Keys::NaWierzchu.name)) {
        setStayOnTop(m_settings.get(Keys::NaWierzchu));
    } else if (name == QLatin1String(Keys::RightKonsoleVisible.name)) {
        applySide();
    }
}

bool WindowLook::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_bar)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A press of another button clears the drag, and the moves that follow it are swallowed
        // without resizing.
        m_barDragging = mouse->button() == Qt::LeftButton;
        // Global coordinates, because the bar moves with the window's lower edge while it is
        // dragged. Each move is measured from this press, not from the previous move.
        m_barPressY = int(mouse->globalPosition().y());
        m_barPressHeight = m_window.height();
        return true;
    }
    case QEvent::MouseMove:
        if (m_barDragging)
            dragBar(int(static_cast<QMouseEvent *>(event)->globalPosition().y()));
        return true;
    case QEvent::MouseButtonRelease:
        // Moves change the height in memory only; it is written to the store once, when the drag
        // ends.
        if (m_barDragging)
            m_area.heights().store(m_store, screenHeight());
        m_barDragging = false;
        return true;
    default: return QObject::eventFilter(watched, event);
    }
}

void WindowLook::dragBar(int pointerY)
{
    const QScreen *screen = screenOf(m_window);
    // The limit is the screen without task bars and the like; with no screen the present height is
    // the limit.
    const int limit = screen ? screen->availableGeometry().height() : m_window.height();
    const int height =
        PageHeights::barDragHeight(pointerY, m_barPressY, m_barPressHeight, limit, areaTop(), isSkinned());
    m_area.heights().set(m_area.currentIndex(), height);
    m_window.setFixedHeight(height);
    rebuildShape();
}

// The full screen height, task bar included. Loading and storing the page heights both pass this
// value, so the two must keep using the same one.
int WindowLook::screenHeight() const
{
    const QScreen *screen = screenOf(m_window);
    return screen ? screen->size().height() : 768;
}

// The skinned look uses a fixed width instead of the face's current one, so the side panel does
// not affect the reference. storePosition and start must both use this value.
int WindowLook::referenceWidth() const
{
    return isSkinned() ? SkinFace::kWidth : m_face.width();
}
