/*
 * Shows the operator console's window: a tree of groups on the left, a grid of telephone tiles on
 * the right, and a drawn frame whose parts serve as handles. User actions go to the controller,
 * and the controller's changes come back through showGroups, updateStates and the other calls that
 * redraw the view. Moving and resizing run through one gesture state shared by the frame handles
 * and the bare grid, and end with the place being saved. The tiles' drags are separate: they snap
 * to cells and store positions for each number. A timer asks for fresh telephone states while the
 * window is visible. The panels have to be built before the menus, since the menu state is read
 * from the tree.
 */
#include "TFormConsole.h"

#include "ConsoleController.h"
#include "ConsoleGrid.h"
#include "TBazaUz.h"
#include "TInputForm.h"

#include "foundation/MessageBoxService.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace {

constexpr int kCellWidth = ConsoleGroup::kCellWidth;
constexpr int kCellHeight = ConsoleGroup::kCellHeight;

// The order is shared with frameRect, and paintGlyphs picks pictures by the same positions: 3 is
// the right edge, 4 and 5 are the upper corners and 7 is the lower right one. Reordering the names
// means changing all three places.
const char *const kFrameNames[] = {"imgTop",     "imgBottom",   "imgLeft",       "imgRight",
                                   "imgTopLeft", "imgTopRight", "imgBottomLeft", "imgBottomRight"};

// Where each frame picture lies in a panel of the given size.
QRect frameRect(int index, QSize size)
{
    // The corners are squares with side k, and the edges fill what lies between them, so the eight
    // rectangles meet without overlapping.
    const int k = TFormConsole::kFrame;
    const int w = size.width();
    const int h = size.height();
    const QRect rects[] = {
        {k, 0, w - 2 * k, k}, {k, h - k, w - 2 * k, k}, {0, k, k, h - 2 * k}, {w - k, k, k, h - 2 * k},
        {0, 0, k, k},         {w - k, 0, k, k},         {0, h - k, k, k},     {w - k, h - k, k, k}};
    return rects[index];
}

// Integer division rounding down, so that a point left of or above the grid
// falls into the cell before the first.
int cellOf(int coordinate, int cell)
{
    // With a cell of 50, coordinate 49 gives 0, while -1 and -50 give -1 and -51 gives -2. Plain
    // division would turn -1 into 0 and accept a point outside the grid.
    return coordinate >= 0 ? coordinate / cell : -((-coordinate + cell - 1) / cell);
}

// The size an edge takes for the pointer's travel `delta`: it moves towards the
// pointer by at most that travel and never past the pointer, and shrinks no
// further than `minimum`.
int followEdge(int size, int delta, int pointer, int edge, int minimum)
{
    // With size 200, edge 300, pointer 304 and travel 10, the result is 204, so the edge ends
    // under the pointer. Travel towards the right while the pointer is still left of the edge
    // changes nothing.
    if (delta > 0 && pointer > edge)
        return size + std::min(delta, pointer - edge);
    // Shrinking stops at the minimum, but a size already below it is kept as it is and not pushed
    // up: size 80 with a minimum of 100 stays 80.
    if (delta < 0 && pointer < edge)
        return std::max(size + std::max(delta, pointer - edge), std::min(minimum, size));
    return size;
}

} // namespace

TFormConsole::TFormConsole(ConsoleController &controller, const UsersDirectory &users, quint32 tileRgb, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_controller(controller)
    , m_users(users)
    , m_tileColour(QRgb(tileRgb))
{
    setObjectName(QStringLiteral("FormConsole"));
    setWindowTitle(tr("Konsola"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // Both panels come before the menus, because buildMenus ends in updateMenus, which reads the
    // selection from the tree.
    buildGroupsPanel();
    buildButtonsPanel();
    buildMenus();
    m_phonesRefresh = new QTimer(this);
    m_phonesRefresh->setObjectName(QStringLiteral("TimerPhonesRefresh"));
    m_phonesRefresh->setInterval(kRefreshInterval);
    connect(m_phonesRefresh, &QTimer::timeout, this, &TFormConsole::refreshPhones);
    m_lazyRemove = new QTimer(this);
    m_lazyRemove->setObjectName(QStringLiteral("TimerLazyRemove"));
    m_lazyRemove->setInterval(kLazyRemoveInterval);
    // The timer repeats by itself, so it is stopped at its first tick; the rebuild then happens
    // once for each start.
    connect(m_lazyRemove, &QTimer::timeout, this, [this] {
        m_lazyRemove->stop();
        m_controller.ShowGroups();
    });
    resize(kDesignedWidth, kDesignedHeight);
    // A hidden window gets its resize event only when it is shown, so the first layout is made
    // directly.
    layoutPanels();
}

TFormConsole::~TFormConsole() = default;

void TFormConsole::buildGroupsPanel()
{
    m_groupsPanel = new QWidget(this);
    m_groupsPanel->setObjectName(QStringLiteral("PanelGroups"));
    // The panel's paint events go through eventFilter, which draws the frame in place of the
    // panel's own painting.
    m_groupsPanel->installEventFilter(this);
    m_tree = new QTreeWidget(m_groupsPanel);
    m_tree->setObjectName(QStringLiteral("TreeViewGroups"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setIndentation(19);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setItemsExpandable(false);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setFrameShape(QFrame::NoFrame);
    QPalette palette = m_tree->palette();
    palette.setColor(QPalette::Base, ConsoleGrid::background());
    m_tree->setPalette(palette);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The root is the only top-level item. Every group hangs below it, and its child index is the
    // group index passed to the controller.
    m_root = new QTreeWidgetItem(m_tree, {tr("Grupy")});
    m_root->setExpanded(true);
    // The root stays open: its children are the groups.
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        if (item == m_root)
            m_tree->expandItem(m_root);
    });
    connect(m_tree, &QTreeWidget::itemClicked, this, &TFormConsole::groupClicked);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &TFormConsole::updateMenus);
    // The menu is looked up when the request comes, so it does not matter that m_groupsMenu is
    // created after this connection.
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this,
            [this](QPoint at) { m_groupsMenu->popup(m_tree->viewport()->mapToGlobal(at)); });
    buildFrame(m_groupsPanel, u'G');
    m_frames.value(QStringLiteral("imgRightG"))->setCursor(Qt::SizeHorCursor);
}

void TFormConsole::buildButtonsPanel()
{
    m_buttonsPanel = new QWidget(this);
    m_buttonsPanel->setObjectName(QStringLiteral("PanelButtons"));
    m_buttonsPanel->installEventFilter(this);
    m_grid = new ConsoleGrid(*this, m_buttonsPanel);
    // A press on the bare grid moves the window like most of the frame does. The position test
    // matters only for the two click gestures, so true is passed here.
    connect(m_grid, &ConsoleGrid::backgroundMouse, this,
            [this](QMouseEvent *event) { mouseGesture(Gesture::Move, event, true); });
    connect(m_grid, &ConsoleGrid::menuRequested, this, &TFormConsole::menuRequested);
    buildFrame(m_buttonsPanel, u'B');
    m_frames.value(QStringLiteral("imgBottomRightB"))->setCursor(Qt::SizeFDiagCursor);
    m_frames.value(QStringLiteral("imgTopLeftB"))->setCursor(Qt::PointingHandCursor);
    m_frames.value(QStringLiteral("imgTopRightB"))->setCursor(Qt::PointingHandCursor);
}

// The frame pictures are bare widgets over the panel, which draws the frame
// itself; they only take the mouse and show their cursors.
void TFormConsole::buildFrame(QWidget *panel, QChar suffix)
{
    // The suffix tells the two panels apart: "imgRight" becomes "imgRightG" on the groups panel
    // and "imgRightB" on the buttons panel. These full names are the keys of m_frames and the
    // basis for gestureOf.
    for (const char *name : kFrameNames) {
        auto *picture = new QWidget(panel);
        picture->setObjectName(QLatin1String(name) + suffix);
        picture->installEventFilter(this);
        m_frames.insert(picture->objectName(), picture);
    }
}

QAction *TFormConsole::addItem(QMenu *menu, const QString &name, const QString &text, void (TFormConsole::*slot)())
{
    QAction *item = menu->addAction(text);
    // The object name is the key by which action() finds the item again, so it must be unique
    // across the three menus.
    item->setObjectName(name);
    connect(item, &QAction::triggered, this, slot);
    return item;
}

void TFormConsole::buildMenus()
{
    // All three menus must exist before updateMenus runs, because action() walks through each of
    // them.
    buildTileMenu();
    buildGridMenu();
    buildGroupsMenu();
    updateMenus();
}

void TFormConsole::buildTileMenu()
{
    m_tileMenu = new QMenu(this);
    m_tileMenu->setObjectName(QStringLiteral("PopupMenuPanel"));
    addItem(m_tileMenu, QStringLiteral("DialNumber"), tr("Wybierz numer"), &TFormConsole::dialTile);
    addItem(m_tileMenu, QStringLiteral("SendMsg"), tr("Wyślij wiadomość"), &TFormConsole::sendMsgToTile);
    addItem(m_tileMenu, QStringLiteral("Remove"), tr("Usuń"), &TFormConsole::removeTile);
}

void TFormConsole::buildGridMenu()
{
    m_gridMenu = new QMenu(this);
    m_gridMenu->setObjectName(QStringLiteral("PopupMenuGrid"));
    QAction *add = addItem(m_gridMenu, QStringLiteral("AddNumber"), tr("Dodaj numer"), &TFormConsole::addNumber);
    add->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // The shortcut works wherever the window has the focus, not only in the open menu.
    addAction(add);
    addItem(m_gridMenu, QStringLiteral("Close"), tr("Zamknij"), &TFormConsole::hideConsole);
    connect(m_gridMenu, &QMenu::aboutToShow, this, &TFormConsole::updateMenus);
}

void TFormConsole::buildGroupsMenu()
{
    m_groupsMenu = new QMenu(this);
    m_groupsMenu->setObjectName(QStringLiteral("PopupMenuGroups"));
    addItem(m_groupsMenu, QStringLiteral("AddGroup"), tr("Dodaj grupę"), &TFormConsole::addGroup);
    addItem(m_groupsMenu, QStringLiteral("RenameGroup"), tr("Zmień nazwę grupy"), &TFormConsole::renameGroup);
    addItem(m_groupsMenu, QStringLiteral("RemoveGroup"), tr("Usuń grupę"), &TFormConsole::removeGroup);
    addItem(m_groupsMenu, QStringLiteral("RemoveAll"), tr("Usuń wszystko"), &TFormConsole::removeAllGroups);
    addItem(m_groupsMenu, QStringLiteral("moveUpAction"), tr("Przenieś wyżej"), &TFormConsole::moveGroupUp);
    addItem(m_groupsMenu, QStringLiteral("moveDownAction"), tr("Przenieś niżej"), &TFormConsole::moveGroupDown);
    connect(m_groupsMenu, &QMenu::aboutToShow, this, &TFormConsole::updateMenus);
}

QAction *TFormConsole::action(const QString &name) const
{
    // Returns null for an unknown name. updateMenus uses the result without a test, so a name
    // changed in one of the build methods has to be changed there as well.
    for (const QMenu *menu : {m_tileMenu, m_gridMenu, m_groupsMenu}) {
        for (QAction *item : menu->actions()) {
            if (item->objectName() == name)
                return item;
        }
    }
    return nullptr;
}

// The group items need a group node; a group moves only where there is room.
void TFormConsole::updateMenus()
{
    // With three groups, the first can only move down, the last (index 2) only up, since 2 < 3 - 1
    // is false. With nothing selected the index is -1 and all four group items are disabled.
    const int group = selectedGroup();
    action(QStringLiteral("RenameGroup"))->setEnabled(group >= 0);
    action(QStringLiteral("RemoveGroup"))->setEnabled(group >= 0);
    action(QStringLiteral("moveUpAction"))->setEnabled(group >= 1);
    action(QStringLiteral("moveDownAction"))->setEnabled(group >= 0 && group < m_groupCount - 1);
    // This item depends on the group on show, not on the tree's selection, because the number is
    // added to the current group.
    action(QStringLiteral("AddNumber"))->setEnabled(m_current >= 0);
}

TBazaUz &TFormConsole::addNumberDialog()
{
    // Made on first use and then kept, so the dialog's chosen sort column lasts from one opening
    // to the next.
    if (!m_bazaUz)
        m_bazaUz = new TBazaUz(m_controller, m_users, this);
    return *m_bazaUz;
}

int TFormConsole::selectedGroup() const
{
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    // The root itself can be selected too; it has no parent, so it gives -1 like an empty
    // selection.
    if (selected.isEmpty() || selected.first()->parent() != m_root)
        return -1;
    return m_root->indexOfChild(selected.first());
}

// --- Layout and frames ---

void TFormConsole::layoutPanels()
{
    // A hidden groups panel takes no width, but m_groupsWidth keeps its value for the time it is
    // shown again.
    const int groups = m_groupsVisible ? m_groupsWidth : 0;
    m_groupsPanel->setVisible(m_groupsVisible);
    m_groupsPanel->setGeometry(0, 0, groups, height());
    m_buttonsPanel->setGeometry(groups, 0, width() - groups, height());
    placeFrame(m_groupsPanel, u'G');
    placeFrame(m_buttonsPanel, u'B');
    // Grid and tree lie inside the frame, one frame width in from each side, and leave the border
    // free for the handles.
    const QRect inside(kFrame, kFrame, m_buttonsPanel->width() - 2 * kFrame, height() - 2 * kFrame);
    m_grid->setGeometry(inside);
    // With the groups hidden, groups is 0 and the subtraction would give a negative width, hence
    // the lower bound.
    m_tree->setGeometry(kFrame, kFrame, std::max(0, groups - 2 * kFrame), height() - 2 * kFrame);
}

void TFormConsole::placeFrame(QWidget *panel, QChar suffix)
{
    for (int index = 0; index < int(std::size(kFrameNames)); ++index)
        m_frames.value(QLatin1String(kFrameNames[index]) + suffix)->setGeometry(frameRect(index, panel->size()));
}

void TFormConsole::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPanels();
}

void TFormConsole::paintFrame(QWidget *panel, QPainter &painter) const
{
    const QRect area = panel->rect();
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0.0, QColor(118, 134, 92));
    fill.setColorAt(1.0, QColor(78, 92, 58));
    painter.fillRect(area, fill);
    painter.setPen(QColor(44, 54, 32));
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
    // height, so the right and bottom sides are drawn in by one.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(150, 166, 122));
    painter.drawRect(area.adjusted(1, 1, -2, -2));
    painter.setPen(QColor(216, 226, 198));
    // This light line runs directly around the content: its left side is at kFrame - 1 and its
    // right side at width - kFrame, the pixels next to the grid or the tree.
    painter.drawRect(area.adjusted(kFrame - 1, kFrame - 1, -kFrame, -kFrame));
    paintGlyphs(painter, panel);
}

// The frame's controls: the groups toggle, the close cross, the size grip and
// the groups panel's border grip.
void TFormConsole::paintGlyphs(QPainter &painter, QWidget *panel) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(236, 242, 224), 1.5));
    painter.setBrush(QColor(236, 242, 224));
    if (panel == m_buttonsPanel) {
        const QRectF toggle = frameRect(4, panel->size()).adjusted(5, 4, -5, -4);
        // The arrow points left while the groups are shown, the way they will fold away, and right
        // while they are hidden.
        const qreal tip = m_groupsVisible ? toggle.left() : toggle.right();
        const qreal base = m_groupsVisible ? toggle.right() : toggle.left();
        const QPointF arrow[] = {{tip, toggle.center().y()}, {base, toggle.top()}, {base, toggle.bottom()}};
        painter.drawPolygon(arrow, 3);
        const QRectF cross = frameRect(5, panel->size()).adjusted(4, 4, -4, -4);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
        const QRectF grip = frameRect(7, panel->size()).adjusted(3, 3, -3, -3);
        // The strokes grow from the corner: step 0 is a dot, step 1 spans 4 pixels each way and
        // step 2 spans 8.
        for (int step = 0; step < 3; ++step)
            painter.drawLine(QPointF(grip.right() - step * 4, grip.bottom()),
                             QPointF(grip.right(), grip.bottom() - step * 4));
        return;
    }
    // Only the groups panel gets here. Its right edge carries two upright bars, 4 pixels apart and
    // 20 high, centred on the height.
    const QRect border = frameRect(3, panel->size());
    const int middle = border.center().y();
    painter.drawLine(QPointF(border.left() + 6, middle - 10), QPointF(border.left() + 6, middle + 10));
    painter.drawLine(QPointF(border.left() + 10, middle - 10), QPointF(border.left() + 10, middle + 10));
}

// --- Mouse gestures on the frames and the bare grid ---

TFormConsole::Gesture TFormConsole::gestureOf(const QObject *handle) const
{
    const QString name = handle->objectName();
    // Four handles have a task of their own. The other twelve, including the groups panel's
    // corners, fall through to moving the window.
    if (name == QLatin1String("imgTopLeftB"))
        return Gesture::ToggleGroups;
    if (name == QLatin1String("imgTopRightB"))
        return Gesture::Hide;
    if (name == QLatin1String("imgBottomRightB"))
        return Gesture::ResizeGrid;
    if (name == QLatin1String("imgRightG"))
        return Gesture::ResizeGroups;
    return Gesture::Move;
}

bool TFormConsole::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends the handling of the event, so nothing else paints over the frame. The
    // children receive paint events of their own.
    if (event->type() == QEvent::Paint && (watched == m_groupsPanel || watched == m_buttonsPanel)) {
        auto *panel = static_cast<QWidget *>(watched);
        QPainter painter(panel);
        paintFrame(panel, painter);
        return true;
    }
    const QEvent::Type type = event->type();
    const bool mouse =
        type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    auto *handle = qobject_cast<QWidget *>(watched);
    // The panels share this filter but are not in m_frames, so the lookup gives null for them and
    // their mouse events pass on. For a handle the event is consumed here.
    if (mouse && handle && m_frames.value(handle->objectName()) == handle) {
        auto *mouseEvent = static_cast<QMouseEvent *>(event);
        // The handle that was pressed keeps receiving the mouse until release, even outside its
        // area, so the position has to be tested for the click gestures.
        mouseGesture(gestureOf(handle), mouseEvent, handle->rect().contains(mouseEvent->position().toPoint()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Left button down starts the gesture, moves carry it on, button up ends it: a
// click hides the groups panel or the window, a move or resize saves the place.
void TFormConsole::mouseGesture(Gesture kind, QMouseEvent *event, bool inside)
{
    const QPoint global = event->globalPosition().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() == Qt::LeftButton) {
            m_gesture = kind;
            m_lastPointer = global;
        }
        return;
    case QEvent::MouseMove:
        // A move counts only after a left press has begun a gesture and while that button is still
        // down.
        if (m_gesture != Gesture::None && (event->buttons() & Qt::LeftButton))
            gestureMove(global);
        return;
    case QEvent::MouseButtonRelease: break;
    default: return;
    }
    if (event->button() != Qt::LeftButton || m_gesture == Gesture::None)
        return;
    // The gesture is reset before its action runs. Pressing the toggle or the cross and releasing
    // elsewhere does nothing, while the other gestures save the place even if the pointer did not
    // move.
    const Gesture ended = m_gesture;
    m_gesture = Gesture::None;
    if (ended == Gesture::ToggleGroups) {
        if (inside)
            toggleGroups();
    } else if (ended == Gesture::Hide) {
        if (inside)
            hideConsole();
    } else {
        savePlace();
    }
}

void TFormConsole::gestureMove(QPoint global)
{
    switch (m_gesture) {
    case Gesture::Move:
        // Screen coordinates are used because the window moves under the pointer; positions
        // relative to the window would shift with each step.
        move(pos() + (global - m_lastPointer));
        m_lastPointer = global;
        break;
    case Gesture::ResizeGrid: resizeGrid(global); break;
    case Gesture::ResizeGroups: resizeGroups(global); break;
    default: break;
    }
}

// The grid keeps every tile inside it (and PanelButtons its minimum size); it
// grows only while the pointer is past the window's edge.
void TFormConsole::resizeGrid(QPoint global)
{
    const QPoint delta = global - m_lastPointer;
    m_lastPointer = global;
    // The window's lower right corner on the screen, which is the edge the pointer is compared
    // with in both directions.
    const QPoint corner = mapToGlobal(QPoint(width(), height()));
    // The smallest grid for which the panel, with a frame on both sides, still has its minimum
    // size. The tiles may demand more than this.
    const int least = kPanelMinimum - 2 * kFrame;
    const int gridWidth = m_grid->width();
    const int gridHeight = m_grid->height();
    const int newWidth =
        followEdge(gridWidth, delta.x(), global.x(), corner.x(), std::max(least, m_grid->tilesRight() + 1));
    const int newHeight =
        followEdge(gridHeight, delta.y(), global.y(), corner.y(), std::max(least, m_grid->tilesBottom()));
    if (newWidth == gridWidth && newHeight == gridHeight)
        return;
    // The window changes by the same amount as the grid, so frames and groups panel keep their
    // sizes: a grid going from 300 to 310 takes a window from 400 to 410.
    resize(width() + newWidth - gridWidth, height() + newHeight - gridHeight);
    layoutPanels();
}

// The border between the panels moves within the window's width: the groups
// panel keeps its minimum, PanelButtons stays wider than its own and the grid
// wider than the rightmost tile reaches.
void TFormConsole::resizeGroups(QPoint global)
{
    const int delta = global.x() - m_lastPointer.x();
    m_lastPointer = global;
    // QRect's right() is the last pixel inside, so one is added to get the border itself.
    const int edge = mapToGlobal(QPoint(m_groupsPanel->geometry().right() + 1, 0)).x();
    int wanted = followEdge(m_groupsWidth, delta, global.x(), edge, kPanelMinimum);
    const int buttonsLeast = std::max(kPanelMinimum + 1, m_grid->tilesRight() + 1 + 2 * kFrame);
    // Growth is limited by the room the buttons panel needs, but the limit does not shrink the
    // groups panel. With 150 now, 155 wanted, a window of 400 and 260 needed for the buttons, min
    // gives 140 and max brings it back to 150.
    if (wanted > m_groupsWidth)
        wanted = std::max(m_groupsWidth, std::min(wanted, width() - buttonsLeast));
    if (wanted == m_groupsWidth)
        return;
    m_groupsWidth = wanted;
    layoutPanels();
}

void TFormConsole::toggleGroups()
{
    // The window's left edge moves by the groups' width so that the grid stays where it is on the
    // screen. At x 100, width 500 and groups 150, hiding gives x 250 and width 350; showing again
    // restores 100 and 500.
    const int shift = m_groupsVisible ? m_groupsWidth : -m_groupsWidth;
    m_groupsVisible = !m_groupsVisible;
    setGeometry(x() + shift, y(), width() - shift, height());
    layoutPanels();
    // The buttons panel keeps its size here, so it would not need repainting by itself, yet its
    // arrow has to turn.
    m_buttonsPanel->update();
    savePlace();
}

void TFormConsole::hideConsole()
{
    // The cross, the menu's "Zamknij" and closeEvent all come through here and ask the controller,
    // instead of hiding the window directly.
    m_controller.ShowConsole(false);
}

void TFormConsole::savePlace()
{
    // The grid's size is stored, not the window's, so the saved values do not depend on whether
    // the groups are shown. showGroups works the window size out again from the grid size.
    m_controller.SavePosition(x(), y(), m_grid->width(), m_grid->height(), m_groupsWidth, m_groupsVisible);
}

// --- The tiles' gestures ---

void TFormConsole::tileDragBegin(const QString &number, Qt::MouseButton button, QPoint at)
{
    const ConsolePhonePanel *tile = m_grid->tile(number);
    if (button != Qt::LeftButton || !tile)
        return;
    m_tileDrag = true;
    // The pointer position comes relative to the tile, so the tile's corner is added to get a
    // point in the grid. It stays fixed during the drag and later tells which cell the drag began
    // in.
    m_dragStart = tile->rect().topLeft() + at;
    m_grid->raiseTile(number);
}

void TFormConsole::tileDragMove(const QString &number, Qt::MouseButtons buttons, QPoint at)
{
    const ConsolePhonePanel *tile = m_grid->tile(number);
    if (!m_tileDrag || !(buttons & Qt::LeftButton) || !tile)
        return;
    // The tile's present corner is used because the tile has perhaps already jumped to another
    // cell during this drag.
    const QPoint point = tile->rect().topLeft() + at;
    const int column = cellOf(point.x(), kCellWidth);
    const int row = cellOf(point.y(), kCellHeight);
    // The whole cell must lie inside the grid. In a grid two and a half cells wide, columns 0 and
    // 1 are allowed and the half column is not; the tile then stays in its last fitting cell.
    const bool fits = column >= 0 && row >= 0 && column * kCellWidth + kCellWidth <= m_grid->width() &&
                      row * kCellHeight + kCellHeight <= m_grid->height();
    if (fits)
        m_grid->moveTile(number, QPoint(column * kCellWidth, row * kCellHeight));
}

// The tile stays in its cell; a tile already there goes to the cell the drag
// began in, so a drop on an occupied cell exchanges the two.
void TFormConsole::tileDragEnd(const QString &number, Qt::MouseButton button, QPoint at)
{
    const ConsolePhonePanel *tile = m_grid->tile(number);
    if (!m_tileDrag || button != Qt::LeftButton || !tile)
        return;
    m_tileDrag = false;
    const QPoint place = tile->rect().topLeft();
    const QPoint drop = place + at;
    // The place is stored after each left release that ends a drag, also when the tile has not
    // left its cell.
    m_controller.SetPhonePosition(number, place.x(), place.y());
    // The dragged tile lies under the pointer as well, so its own number is passed along with the
    // point to find a different one.
    const QString other = m_grid->tileUnder(drop, number);
    if (other.isEmpty())
        return;
    // The starting point is rounded to its cell's corner, since the press may have been anywhere
    // within the tile.
    const QPoint start(cellOf(m_dragStart.x(), kCellWidth) * kCellWidth,
                       cellOf(m_dragStart.y(), kCellHeight) * kCellHeight);
    m_grid->moveTile(other, start);
    m_controller.SetPhonePosition(other, start.x(), start.y());
}

void TFormConsole::tileClick(const QString &number)
{
    // A single click has no effect here; dialling takes a double click.
    Q_UNUSED(number)
}

void TFormConsole::tileDoubleClick(const QString &number)
{
    m_controller.DialNumber(number);
}

// --- What the model asks ---

bool TFormConsole::findFreeCell(int &left, int &top)
{
    // Only whole cells count, so a remainder at the right or bottom edge is not offered. When
    // there is no free cell, the method returns false and leaves left and top unchanged.
    const int columns = m_grid->width() / kCellWidth;
    const int rows = m_grid->height() / kCellHeight;
    if (columns <= 0 || rows <= 0)
        return false;
    std::vector<bool> taken(size_t(columns) * size_t(rows), false);
    for (const ConsolePhonePanel &tile : m_grid->tiles()) {
        const int column = tile.rect().left() / kCellWidth;
        const int row = tile.rect().top() / kCellHeight;
        // A tile outside the present grid takes up none of its cells, and its index would lie
        // outside the vector or in a wrong row.
        if (column >= 0 && column < columns && row >= 0 && row < rows)
            taken[size_t(row) * size_t(columns) + size_t(column)] = true;
    }
    const auto free = std::find(taken.cbegin(), taken.cend(), false);
    if (free == taken.cend())
        return false;
    // Cells are numbered row by row, so the first gap from the top left is found. With three
    // columns and cells 0 to 3 taken, cell 4 is column 1 in row 1.
    const int cell = int(free - taken.cbegin());
    left = (cell % columns) * kCellWidth;
    top = (cell / columns) * kCellHeight;
    return true;
}

void TFormConsole::showGroups(const ConsoleGroupsVector &groups, int current)
{
    // Drawing is paused while the items are replaced, so the half-built tree is not shown; it has
    // to be switched on again on both paths.
    m_tree->setUpdatesEnabled(false);
    qDeleteAll(m_root->takeChildren());
    m_grid->clear();
    // The tiles a drag referred to are gone, so a release that comes later must not store a
    // position.
    m_tileDrag = false;
    const bool valid = current >= 0 && current < int(groups.size());
    // Both values are set before setCurrentItem below, because the selection signal it sends runs
    // updateMenus, which reads them.
    m_current = valid ? current : -1;
    m_groupCount = valid ? int(groups.size()) : 0;
    if (!valid) {
        setWindowTitle(tr("Konsola - brak grup"));
    } else {
        const ConsoleGroup &group = groups[size_t(current)];
        setWindowTitle(tr("Konsola - grupa: ") + group.name);
        // The group's stored size is that of its grid, so the window changes by the difference: a
        // grid of 300 and a group of 360 widen a window of 420 to 480.
        resize(width() + group.width - m_grid->width(), height() + group.height - m_grid->height());
        // The layout is made here because a hidden window would not get its resize event yet, and
        // the tiles should meet the grid in its final size.
        layoutPanels();
        for (const ConsoleGroup &each : groups)
            new QTreeWidgetItem(m_root, {each.name});
        m_tree->setCurrentItem(m_root->child(current));
        m_grid->setTiles(group.phones, m_tileColour);
        updateStates(group.phones);
    }
    m_tree->expandItem(m_root);
    m_tree->setUpdatesEnabled(true);
    updateMenus();
}

void TFormConsole::updateStates(const ConsolePhonesVector &phones)
{
    // Nothing is painted for a hidden window; showEvent asks the controller for a refresh when it
    // appears again.
    if (isVisible())
        m_grid->updateStates(phones, m_tileColour);
}

void TFormConsole::setTileColour(quint32 rgb)
{
    // The former colour is kept for the grid's recolouring, which receives both. Later calls of
    // showGroups and updateStates pass on the new one.
    const QColor old = m_tileColour;
    m_tileColour = QColor(QRgb(rgb));
    m_grid->recolour(old, m_tileColour);
}

void TFormConsole::setPosition(int left, int top, int groupsWidth, bool groupsVisible)
{
    move(left, top);
    // A stored width below the minimum, such as 0, is raised to it, so the panel still has a
    // border to grab. The window's size is not set here but comes with the group in showGroups.
    m_groupsWidth = std::max(kPanelMinimum, groupsWidth);
    m_groupsVisible = groupsVisible;
    layoutPanels();
}

void TFormConsole::showWindow(bool bringToFront)
{
    show();
    if (bringToFront) {
        raise();
        activateWindow();
    }
}

void TFormConsole::hideWindow()
{
    hide();
}

void TFormConsole::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_phonesRefresh->start();
    // The first tick comes only after a full interval, so the states are asked for at once. The
    // timer runs just while the window is shown.
    refreshPhones();
}

void TFormConsole::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_phonesRefresh->stop();
}

void TFormConsole::closeEvent(QCloseEvent *event)
{
    // Closing only hides: the console and its tiles live on.
    event->ignore();
    // The event is refused above, so the window's fate lies with the controller, as with the
    // cross.
    hideConsole();
}

void TFormConsole::refreshPhones()
{
    if (isVisible())
        m_controller.RefreshPhones();
}

// --- The tree and the menus ---

void TFormConsole::groupClicked(QTreeWidgetItem *item)
{
    if (!item || item->parent() != m_root)
        return;
    // The index is worked out now, because the item may have been deleted by a rebuild before the
    // queued call runs.
    const int index = m_root->indexOfChild(item);
    // Selecting rebuilds the tree, so not under the tree's own click.
    QMetaObject::invokeMethod(
        this, [this, index] { m_controller.SelectGroup(index); }, Qt::QueuedConnection);
}

void TFormConsole::menuRequested(const QString &number, QPoint globalPos)
{
    // popup() returns at once, so the number is kept for the menu entry that is chosen later. An
    // empty number means the bare grid and brings up the other menu.
    m_menuTile = number;
    (number.isEmpty() ? m_gridMenu : m_tileMenu)->popup(globalPos);
}

void TFormConsole::dialTile()
{
    if (!m_menuTile.isEmpty())
        m_controller.DialNumber(m_menuTile);
}

void TFormConsole::sendMsgToTile()
{
    if (!m_menuTile.isEmpty())
        m_controller.SendMsgToOwner(m_menuTile);
}

// The tile leaves the model now and the grid at the next rebuild, not under its own menu.
void TFormConsole::removeTile()
{
    // If the controller refuses, the grid is left alone. Another removal while the timer is
    // running starts the interval again, so several quick ones share one rebuild.
    if (!m_menuTile.isEmpty() && m_controller.RemoveNumber(m_menuTile))
        m_lazyRemove->start();
}

void TFormConsole::addNumber()
{
    // The callback may be unset. It has to run before the dialog opens, because the dialog fills
    // its list from the directory as it is shown.
    if (reloadUsers)
        reloadUsers();
    addNumberDialog().exec();
}

void TFormConsole::addGroup()
{
    const QString name = TInputForm::askName(QString(), this);
    // An empty answer adds no group.
    if (!name.isEmpty())
        m_controller.AddGroup(name);
}

void TFormConsole::renameGroup()
{
    const int group = selectedGroup();
    if (group < 0)
        return;
    // The present name is passed in as the starting text, and an empty answer leaves the group as
    // it was.
    const QString name = TInputForm::askName(m_root->child(group)->text(0), this);
    if (!name.isEmpty())
        m_controller.RenameGroup(group, name);
}

void TFormConsole::removeGroup()
{
    const int group = selectedGroup();
    // A single group goes without a question, unlike the removal of all groups below.
    if (group >= 0)
        m_controller.RemoveGroup(group);
}

void TFormConsole::removeAllGroups()
{
    const auto answer = MessageBoxService::ask(tr("Uwaga"), tr("Usunąć wszystkie grupy?"),
                                               MessageBoxService::Icon::Question, MessageBoxService::Buttons::YesNo);
    // Whatever the answer, only Yes leads to the removal.
    if (answer == MessageBoxService::Answer::Yes)
        m_controller.RemoveAllGroups();
}

void TFormConsole::moveGroupUp()
{
    const int group = selectedGroup();
    // The selection is checked again here, while the upper and lower ends of the list are covered
    // by updateMenus, which disables the entry there.
    if (group >= 0)
        m_controller.MoveGroupUp(group);
}

void TFormConsole::moveGroupDown()
{
    const int group = selectedGroup();
    if (group >= 0)
        m_controller.MoveGroupDown(group);
}
