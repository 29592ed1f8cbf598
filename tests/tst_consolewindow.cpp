// The operator console's window offscreen over a real model and client: tile
// drags (cells, the grid's edges, exchanges written to the settings), the grid
// and groups-panel resizes with the edge following the pointer, the groups panel
// shown and hidden around a grid that stays put, moving and hiding the window,
// the tiles' looks and repaints, the lazy removal, the menus, and the two dialogs.

#include "consoles/ConsoleController.h"
#include "consoles/ConsoleGrid.h"
#include "consoles/ConsolePhonePanel.h"
#include "consoles/ConsoleStore.h"
#include "consoles/TBazaUz.h"
#include "consoles/TFormConsole.h"
#include "consoles/TInputForm.h"
#include "consoles/UsersDirectory.h"
#include "core/Klient.h"
#include "link/OwnPhonesModel.h"
#include "support/RecordingMessageBoxes.h"

#include <QAction>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Points = QList<QPoint>;

// Counts the grid's paint events and the areas they cover.
class PaintSpy : public QObject
{
public:
    // Qt drops the filter when the spy is destroyed, so a spy local to a test needs no removal of
    // its own.
    explicit PaintSpy(QWidget *widget) { widget->installEventFilter(this); }
    QList<QRect> areas;

protected:
    // Returning false passes each event on, so the widget paints as usual while it is watched.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            areas.append(static_cast<QPaintEvent *>(event)->rect());
        return false;
    }
};

// The position on the widget is worked out at the moment of sending, which matters when an earlier
// event has moved the widget. button is the one that changed, buttons those still held: a move has
// no changed button, a release has none held. sendEvent runs the handler before it returns.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, widget->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A left-button gesture on a widget: press at (8, 8), the middle of a frame
// picture's width, then the moves (each a change of the pointer), release;
// `check` runs after every move.
void gesture(QWidget *widget, const Points &moves, const std::function<void(QPoint)> &check = {})
{
    // The pointer is kept in global coordinates and each move is added to it. A handle that
    // travels with the window during the gesture therefore still sees the pointer where a real
    // mouse would be.
    QPoint pointer = widget->mapToGlobal(QPoint(8, 8));
    sendMouse(widget, QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton);
    for (const QPoint &move : moves) {
        pointer += move;
        sendMouse(widget, QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
        if (check)
            check(pointer);
    }
    sendMouse(widget, QEvent::MouseButtonRelease, pointer, Qt::LeftButton, Qt::NoButton);
}

// A press and a release at the same point with no move between them, which the window's handles
// can tell from a drag.
void click(QWidget *widget)
{
    gesture(widget, {});
}

// Runs `act` on the next modal dialog of type T to open.
template <typename T>
void onModal(const std::function<void(T *)> &act)
{
    // Has to be called before the dialog is opened, because opening it blocks the test. The zero
    // timer fires in the dialog's own event loop. act is captured by copy, since the function
    // object passed in may be a temporary that is gone by then.
    QTimer::singleShot(0, qApp, [act] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        // QVERIFY returns from the lambda alone, which is enough to keep act from running on a
        // null dialog.
        QVERIFY(dialog);
        act(dialog);
    });
}

} // namespace

// Drives the real window with synthetic mouse events over a controller and a client built afresh
// for each case. Results are checked in the window, in the controller's groups and in the
// settings, so a gesture that changed only the display would fail. The owning members are declared
// in the order in which they are built, and each depends on those before it.
class tst_ConsoleWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tileDrag_data();
    void tileDrag();
    void gridResize_data();
    void gridResize();
    void groupsResize_data();
    void groupsResize();
    void groupsPanelToggle();
    void moveWindow_data();
    void moveWindow();
    void hiding_data();
    void hiding();
    void statusText_data();
    void statusText();
    void tileStates_data();
    void tileStates();
    void repaintsOnlyChangedTiles();
    void doubleClickDials();
    void removeIsLazy();
    void freeCells();
    void treeSelectsGroups();
    void menusEnabling_data();
    void menusEnabling();
    void groupNameDialog_data();
    void groupNameDialog();
    void addNumberEdit_data();
    void addNumberEdit();
    void addNumberDialog();

private:
    void addTiles(const QStringList &numbers);
    QPoint tilePlace(const QString &number) const;
    QPoint storedPlace(const QString &number) const;
    QPoint gridCorner() const;

    QTemporaryDir m_dir;
    // Counts the cases so that each gets a settings directory of its own.
    int m_case = 0;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<Klient> m_klient;
    std::unique_ptr<ConsoleController> m_controller;
    std::unique_ptr<TFormConsole> m_window;
};

void tst_ConsoleWindow::initTestCase()
{
    // The settings of all cases lie below this directory; if it could not be created, Qt Test runs
    // none of them.
    QVERIFY(m_dir.isValid());
}

void tst_ConsoleWindow::init()
{
    // Each case starts from empty settings: one group "Wszyscy", 450 x 200.
    qputenv("OSTREL_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings-%1").arg(++m_case)).toLocal8Bit());
    // The recorder comes first, so a box raised while the client or the controller is being built
    // would be recorded rather than shown.
    m_boxes = std::make_unique<RecordingMessageBoxes>();
    m_klient = std::make_unique<Klient>();
    std::vector<S_USER> users(3);
    // The columns go to userId, groupName, userName and userLastName in that order.
    // addNumberDialog depends on this: it expects "101 Nowak", with the name from the third
    // column.
    const char *const names[][4] = {
        {"1", "Zarząd", "Nowak", "Anna"}, {"2", "Serwis", "Kowalski", "Jan"}, {"3", "Serwis", "Wójcik", "Ewa"}};
    for (size_t i = 0; i < users.size(); ++i) {
        users[i].userId = QString::fromUtf8(names[i][0]);
        users[i].groupName = QString::fromUtf8(names[i][1]);
        users[i].userName = QString::fromUtf8(names[i][2]);
        users[i].userLastName = QString::fromUtf8(names[i][3]);
    }
    // 999 belongs to nobody the records know.
    m_klient->usersDirectory().take(
        std::move(users), {{"1", "101", {}}, {"2", "201", {}}, {"2", "202", {}}, {"3", "301", {}}, {"77", "999", {}}});
    // A second controller, built from the client's own parts instead of using the client's
    // console. It works on the same registry, users and call events, so the client has to outlive
    // it.
    m_controller = std::make_unique<ConsoleController>(
        ConsoleController::Parts{m_klient->registry(), m_klient->usersDirectory(), m_klient->usersModel(),
                                 m_klient->ownPhones(), m_klient->callControl(), m_klient->calls()});
    m_window =
        std::make_unique<TFormConsole>(*m_controller, m_klient->usersDirectory(), ConsoleController::tileColour(0));
    // The controller needs its window before ShowConsole can show it; the case then waits until
    // the window is really on the screen.
    m_controller->attach(m_window.get());
    m_window->move(300, 200);
    m_controller->ShowConsole(true);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The pixel figures in the data tables below start from this size. If the default changed,
    // this line would fail first and point to the cause.
    QCOMPARE(m_window->grid()->size(), QSize(450, 200));
}

// Takes things down in the reverse order of init: the window refers to the controller, and the
// controller to the client's parts.
void tst_ConsoleWindow::cleanup()
{
    m_window.reset();
    m_controller.reset();
    m_klient.reset();
    m_boxes.reset();
}

// Adds through the controller, so the cells are the ones it picks: row by row from (0, 0). The
// count check assumes a grid that was empty before the call.
void tst_ConsoleWindow::addTiles(const QStringList &numbers)
{
    for (const QString &number : numbers)
        QVERIFY(m_controller->AddNumber(number));
    QCOMPARE(int(m_window->grid()->tiles().size()), int(numbers.size()));
}

// Reads the place from the grid as drawn, not from the model. (-1, -1) stands for a missing tile,
// as no cell has negative coordinates.
QPoint tst_ConsoleWindow::tilePlace(const QString &number) const
{
    const ConsolePhonePanel *tile = m_window->grid()->tile(number);
    return tile ? tile->rect().topLeft() : QPoint(-1, -1);
}

// Where the settings hold the tile, read by a store of its own.
QPoint tst_ConsoleWindow::storedPlace(const QString &number) const
{
    // Reads group 0 alone, so it fits the cases that keep their tiles in the first group.
    const ConsoleGroupsVector groups = ConsoleStore(m_klient->registry()).readGroups();
    for (const ConsolePhone &phone : groups.at(0).phones) {
        if (phone.number == number)
            return {phone.TX, phone.TY};
    }
    // The same marker as in tilePlace; removeIsLazy relies on it to see that a tile has left the
    // settings.
    return {-1, -1};
}

QPoint tst_ConsoleWindow::gridCorner() const
{
    return m_window->grid()->mapToGlobal(QPoint(0, 0));
}

void tst_ConsoleWindow::tileDrag_data()
{
    // Each expected cell is that of the last point of the path inside the 450 x 200 grid. For
    // (300, 100) that is column 300 / 150 = 2 and row 100 / 50 = 2, so the cell at (300, 100).
    QTest::addColumn<Points>("path");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");
    // Tiles 101 at (0, 0) and 201 at (150, 0); the press lands at (60, 8) on 101's name.
    QTest::newRow("to a free cell") << Points{{70, 40}, {300, 100}} << QPoint(300, 100) << QPoint(150, 0);
    // Both (460, 60) and (700, 60) are outside, so (300, 60) decides: column 2, row 1, the cell at
    // (300, 50).
    QTest::newRow("past the right edge") << Points{{300, 60}, {460, 60}, {700, 60}} << QPoint(300, 50)
                                         << QPoint(150, 0);
    QTest::newRow("past the bottom edge")
        << Points{{10, 120}, {10, 170}, {10, 260}} << QPoint(0, 150) << QPoint(150, 0);
    // Leaving on the left does not pull the tile into column 0. It stays in the cell of (160, 60),
    // which is (150, 50).
    QTest::newRow("left of the grid") << Points{{160, 60}, {-40, 60}} << QPoint(150, 50) << QPoint(150, 0);
    // (180, 20) is within 201's cell at (150, 0). The two tiles trade places, so 201 ends up at
    // (0, 0), where 101 came from.
    QTest::newRow("onto another tile") << Points{{100, 10}, {180, 20}} << QPoint(150, 0) << QPoint(0, 0);
    QTest::newRow("back to its own cell") << Points{{300, 100}, {20, 20}} << QPoint(0, 0) << QPoint(150, 0);
}

void tst_ConsoleWindow::tileDrag()
{
    QFETCH(Points, path);
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    addTiles({QStringLiteral("101"), QStringLiteral("201")});
    ConsoleGrid *grid = m_window->grid();
    // Pressed directly on the grid, since the tiles are areas of it and not widgets that could
    // take the event themselves.
    QTest::mousePress(grid, Qt::LeftButton, {}, QPoint(60, 8));
    for (const QPoint &point : path)
        QTest::mouseMove(grid, point);
    // The release comes at the last point of the path even when that is outside the grid, as
    // happens with a button held past the edge.
    QTest::mouseRelease(grid, Qt::LeftButton, {}, path.last());
    QCOMPARE(tilePlace(QStringLiteral("101")), first);
    QCOMPARE(tilePlace(QStringLiteral("201")), second);
    // Both places are in the model and in the settings at once.
    const ConsolePhonesVector &phones = m_controller->groups().at(0).phones;
    // An exchange swaps the places and not the entries: 101 remains first in the list and 201
    // second.
    QCOMPARE(QPoint(phones.at(0).TX, phones.at(0).TY), first);
    QCOMPARE(QPoint(phones.at(1).TX, phones.at(1).TY), second);
    QCOMPARE(storedPlace(QStringLiteral("101")), first);
    QCOMPARE(storedPlace(QStringLiteral("201")), second);
}

void tst_ConsoleWindow::gridResize_data()
{
    QTest::addColumn<Points>("tiles");
    QTest::addColumn<Points>("moves");
    QTest::addColumn<QSize>("grid");
    // The press lands 8 pixels inside the window's bottom-right corner.
    QTest::newRow("grows with the pointer past the corner")
        << Points{} << Points{{20, 30}, {10, 10}} << QSize(472, 232);
    // Moves of 5 and 7 do not use up the 8 pixels between pointer and corner, so nothing grows.
    QTest::newRow("no growth while inside") << Points{} << Points{{5, 7}} << QSize(450, 200);
    // Inwards the whole move counts: 450 - 60 = 390 and 200 - 20 = 180.
    QTest::newRow("shrinks with the pointer") << Points{} << Points{{-60, -20}} << QSize(390, 180);
    // Growth starts again once the pointer passes the edge, so the end depends on where the
    // pointer is. It starts at 442 of the width and ends at 442 - 60 + 30 + 40 = 452; for the
    // height, 192 - 20 + 10 + 20 = 202.
    QTest::newRow("shrinks and grows back") << Points{} << Points{{-60, -20}, {30, 10}, {40, 20}} << QSize(452, 202);
    QTest::newRow("empty grid down to PanelButtons' minimum") << Points{} << Points{{-1000, -1000}} << QSize(18, 18);
    // The tile at (300, 0) reaches to 300 + 150 = 450 and the one at (0, 100) to 100 + 50 = 150,
    // so the grid cannot get smaller than 450 x 150.
    QTest::newRow("tiles keep it wide and tall")
        << Points{{300, 0}, {0, 100}} << Points{{-400, -400}} << QSize(450, 150);
    // The tile at (150, 50) stops the edges at 300 x 100 while the pointer goes on. On the way
    // back the pointer reaches 442 - 400 + 300 = 342, past the right edge, but only 192 - 400 +
    // 300 = 92 in height, so the bottom edge still waits at 100.
    QTest::newRow("a lagging edge waits for the pointer")
        << Points{{150, 50}} << Points{{-400, -400}, {300, 300}} << QSize(342, 100);
}

void tst_ConsoleWindow::gridResize()
{
    QFETCH(Points, tiles);
    QFETCH(Points, moves);
    QFETCH(QSize, grid);
    // Works on a copy that goes straight to the window. The tiles can then stand in any cell the
    // row asks for, without the controller placing them.
    ConsoleGroup group = m_controller->groups().at(0);
    for (const QPoint &place : tiles) {
        ConsolePhone phone;
        // The list grows by one with each pass, so the numbers run 100, 101 and so on without
        // repeating.
        phone.number = QString::number(group.phones.size() + 100);
        phone.TX = place.x();
        phone.TY = place.y();
        group.phones.push_back(phone);
    }
    m_window->showGroups({group}, 0);
    // Taken before the gesture to show afterwards that resizing at the bottom right leaves the
    // grid's top-left corner where it was on the screen.
    const QPoint gridPlace = gridCorner();
    QWidget *handle = m_window->frame(QStringLiteral("imgBottomRightB"));
    QCOMPARE(handle->cursor().shape(), Qt::SizeFDiagCursor);
    QSize last = m_window->grid()->size();
    // Runs after each move and compares with the size at the previous one, so it also catches an
    // overshoot that a later move would have corrected. A failed check leaves the lambda alone, so
    // the gesture still ends with its release.
    gesture(handle, moves, [&](QPoint pointer) {
        // The edge moves towards the pointer and never past it.
        const QSize now = m_window->grid()->size();
        const QPoint corner = m_window->mapToGlobal(QPoint(m_window->width(), m_window->height()));
        if (now.width() > last.width())
            QVERIFY(corner.x() <= pointer.x());
        if (now.width() < last.width())
            QVERIFY(corner.x() >= pointer.x());
        if (now.height() > last.height())
            QVERIFY(corner.y() <= pointer.y());
        if (now.height() < last.height())
            QVERIFY(corner.y() >= pointer.y());
        last = now;
    });
    QCOMPARE(m_window->grid()->size(), grid);
    QCOMPARE(gridCorner(), gridPlace);
    // The release saved the size as the group's.
    QCOMPARE(m_controller->groups().at(0).width, grid.width());
    QCOMPARE(m_controller->groups().at(0).height, grid.height());
}

// The window's width stays fixed, so what the groups panel gains the grid loses: 632 - 2 * 16 of
// frame leaves 600 to share, 150 for the panel and 450 for the grid.
void tst_ConsoleWindow::groupsResize_data()
{
    QTest::addColumn<bool>("tile");
    QTest::addColumn<Points>("moves");
    QTest::addColumn<int>("groups");
    // The window is 632 wide with the groups panel at 150; the press lands 8 pixels inside its edge.
    QTest::newRow("wider with the pointer past the edge") << false << Points{{30, 0}} << 172;
    QTest::newRow("no change while inside") << false << Points{{6, 0}} << 150;
    QTest::newRow("narrower") << false << Points{{-40, 0}} << 110;
    QTest::newRow("not below its minimum") << false << Points{{-300, 0}} << 50;
    // The panel stops at 50 while the pointer runs on. From 142 the pointer goes to -158, then to
    // -8, which is still short of the edge, and then to 92, where the edge follows it.
    QTest::newRow("back out only past the edge") << false << Points{{-300, 0}, {150, 0}, {100, 0}} << 92;
    // The limit on this side is what the grid needs: 600 - 581 leaves it 19 pixels, one more than
    // the 18 it can be shrunk to in gridResize.
    QTest::newRow("PanelButtons keeps its minimum") << false << Points{{1000, 0}} << 581;
    // The tile ends at 150 + 150 = 300. The grid keeps 600 - 299 = 301 pixels, so it stays just
    // wider than that.
    QTest::newRow("the rightmost tile stays inside") << true << Points{{200, 0}} << 299;
}

void tst_ConsoleWindow::groupsResize()
{
    QFETCH(bool, tile);
    QFETCH(Points, moves);
    QFETCH(int, groups);
    if (tile) {
        // A tile in the second column: the grid must stay wider than 300.
        QVERIFY(m_controller->AddNumber(QStringLiteral("101")));
        // The controller would put the first tile into column 0. It is moved to the second column,
        // and ShowGroups then passes the new place to the window.
        m_controller->SetPhonePosition(QStringLiteral("101"), 150, 0);
        m_controller->ShowGroups();
    }
    const int width = m_window->width();
    QWidget *handle = m_window->frame(QStringLiteral("imgRightG"));
    QCOMPARE(handle->cursor().shape(), Qt::SizeHorCursor);
    int last = m_window->groupsWidth();
    gesture(handle, moves, [&](QPoint pointer) {
        const int now = m_window->groupsWidth();
        // The panel's right edge on the screen is worked out from its new width and compared with
        // the pointer, as gridResize does with the window's corner.
        const int edge = m_window->groupsPanel()->mapToGlobal(QPoint(now, 0)).x();
        if (now > last)
            QVERIFY(edge <= pointer.x());
        if (now < last)
            QVERIFY(edge >= pointer.x());
        last = now;
    });
    QCOMPARE(m_window->groupsWidth(), groups);
    QCOMPARE(m_window->width(), width);
    QCOMPARE(m_window->groupsPanel()->width(), groups);
    // The grid takes whatever the panel and the two frames leave, which is the other half of
    // keeping the window's width.
    QCOMPARE(m_window->grid()->width(), width - groups - 2 * TFormConsole::kFrame);
    const auto place = ConsoleStore(m_klient->registry()).readPlace();
    QVERIFY(place.has_value());
    QCOMPARE(place->groupsWidth, groups);
}

// Hiding the panel takes its width off the window while the grid stays put on the screen, so the
// window's left edge has to move as well. Showing the panel again must undo both exactly, or the
// window would creep with every click.
void tst_ConsoleWindow::groupsPanelToggle()
{
    const QPoint gridPlace = gridCorner();
    const QSize size = m_window->size();
    QWidget *toggle = m_window->frame(QStringLiteral("imgTopLeftB"));
    click(toggle);
    QVERIFY(!m_window->groupsVisible());
    QVERIFY(m_window->groupsPanel()->isHidden());
    QCOMPARE(m_window->width(), size.width() - TFormConsole::kGroupsWidth);
    QCOMPARE(gridCorner(), gridPlace);
    auto place = ConsoleStore(m_klient->registry()).readPlace();
    QVERIFY(place.has_value());
    QVERIFY(!place->groupsVisible);
    // The stored left edge is the one after the shift. Saving the old one would bring the window
    // back in the wrong place at the next start.
    QCOMPARE(place->left, m_window->x());
    click(toggle);
    QVERIFY(m_window->groupsVisible());
    QVERIFY(m_window->groupsPanel()->isVisible());
    QCOMPARE(m_window->size(), size);
    QCOMPARE(gridCorner(), gridPlace);
    place = ConsoleStore(m_klient->registry()).readPlace();
    QVERIFY(place->groupsVisible);
    // A release without its press does nothing.
    sendMouse(toggle, QEvent::MouseButtonRelease, toggle->mapToGlobal(QPoint(8, 8)), Qt::LeftButton, Qt::NoButton);
    QVERIFY(m_window->groupsVisible());
}

void tst_ConsoleWindow::moveWindow_data()
{
    QTest::addColumn<QString>("by");
    QTest::addColumn<bool>("moves");
    // The names serve both as row titles and as keys for frame(); "PanelGrid" is the exception and
    // is looked up differently in the test.
    for (const char *name :
         {"imgTopB", "imgLeftB", "imgBottomB", "imgBottomLeftB", "imgTopG", "imgLeftG", "imgBottomRightG", "PanelGrid"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    // The control row: the same gesture on a resizing handle must leave the window's position
    // alone.
    QTest::newRow("imgRightG resizes instead") << QStringLiteral("imgRightG") << false;
}

void tst_ConsoleWindow::moveWindow()
{
    QFETCH(QString, by);
    QFETCH(bool, moves);
    // The grid is not one of the frame pictures, so it is fetched by its own accessor. It has no
    // tiles here, so the press at (8, 8) lands on empty ground and drags the window.
    QWidget *handle = by == QLatin1String("PanelGrid") ? m_window->grid() : m_window->frame(by);
    QVERIFY(handle);
    const QPoint start = m_window->pos();
    gesture(handle, {{10, 5}, {20, 15}});
    // The two moves add up to (10 + 20, 5 + 15) = (30, 20). A window that lagged behind or counted
    // its own movement twice would miss this figure.
    QCOMPARE(m_window->pos() - start, moves ? QPoint(30, 20) : QPoint(0, 0));
    // The place is written on release in the resizing row too, so it is expected there with the
    // position unchanged.
    const auto place = ConsoleStore(m_klient->registry()).readPlace();
    QVERIFY(place.has_value());
    QCOMPARE(QPoint(place->left, place->top), m_window->pos());
}

void tst_ConsoleWindow::hiding_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("top-right corner") << false;
    QTest::newRow("Zamknij") << true;
}

// Both ways of closing have to end in the same state: window hidden, the controller told, one
// shownChanged signal with false, and the periodic refresh stopped.
void tst_ConsoleWindow::hiding()
{
    QFETCH(bool, byMenu);
    addTiles({QStringLiteral("101")});
    QSignalSpy shown(m_controller.get(), &ConsoleController::shownChanged);
    if (byMenu)
        m_window->action(QStringLiteral("Close"))->trigger();
    else
        click(m_window->frame(QStringLiteral("imgTopRightB")));
    QVERIFY(m_window->isHidden());
    QVERIFY(!m_controller->isShown());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).toBool(), false);
    QVERIFY(!m_window->phonesRefreshTimer()->isActive());
    // Hiding keeps the tiles.
    QVERIFY(m_window->grid()->tile(QStringLiteral("101")));
    // Showing the console again has to restart the refresh timer that hiding stopped, or the
    // owners on the tiles would no longer be refreshed on time.
    m_controller->ShowConsole(true);
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->phonesRefreshTimer()->isActive());
    QCOMPARE(m_window->phonesRefreshTimer()->interval(), TFormConsole::kRefreshInterval);
}

void tst_ConsoleWindow::statusText_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("whole");
    QTest::newRow("empty") << 0 << true;
    // These two rows hold the boundary: 26 characters are shown whole, and 27 are cut to the first
    // 25 followed by three dots.
    QTest::newRow("26 characters") << 26 << true;
    QTest::newRow("27 characters") << 27 << false;
    QTest::newRow("40 characters") << 40 << false;
}

void tst_ConsoleWindow::statusText()
{
    QFETCH(int, length);
    QFETCH(bool, whole);
    addTiles({QStringLiteral("101")});
    QString status;
    // Repeats the alphabet, so the text has no spaces and a cut at the wrong character shows in
    // the comparison.
    for (int i = 0; i < length; ++i)
        status += QChar(u'a' + i % 26);
    // The status is set on a copy given to the window alone; the controller's tile keeps its own.
    // status() must still return the full text even when statusShown() is cut.
    ConsolePhonesVector phones = m_controller->groups().at(0).phones;
    phones.at(0).status = status;
    m_window->updateStates(phones);
    const ConsolePhonePanel *tile = m_window->grid()->tile(QStringLiteral("101"));
    QCOMPARE(tile->status(), status);
    QCOMPARE(tile->statusShown(), whole ? status : status.left(25) + QStringLiteral("..."));
    if (length == 0)
        return;
    // The hint over the status label holds the whole text.
    QHelpEvent hint(QEvent::ToolTip, QPoint(20, 20), m_window->grid()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(m_window->grid(), &hint);
    QTRY_COMPARE(QToolTip::text(), status);
    // Clears the hint, so the text of this row cannot satisfy the comparison in the next one.
    QToolTip::hideText();
}

// The states are 0 on hook, 1 ringing and 2 off hook. Ringing is the one that blinks, and on hook
// is the one that takes the adjustable tile colour.
void tst_ConsoleWindow::tileStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("blinks");
    const QColor idle(0xFF, 0xFF, 0xCC);
    QTest::newRow("on hook") << 0 << false << idle << false << false;
    QTest::newRow("ringing") << 1 << true << QColor(Qt::white) << true << true;
    QTest::newRow("off hook") << 2 << false << QColor(255, 0, 0) << true << false;
}

void tst_ConsoleWindow::tileStates()
{
    QFETCH(int, state);
    QFETCH(bool, online);
    QFETCH(QColor, colour);
    QFETCH(bool, icon);
    QFETCH(bool, blinks);
    addTiles({QStringLiteral("101"), QStringLiteral("201")});
    // Through the model, as the call events deliver them.
    m_controller->SetPhoneState(QStringLiteral("101"), state);
    ConsolePhonesVector phones = m_controller->groups().at(0).phones;
    phones.at(0).online = online;
    m_window->updateStates(phones);
    const ConsolePhonePanel *tile = m_window->grid()->tile(QStringLiteral("101"));
    QCOMPARE(tile->state(), state);
    QCOMPARE(tile->online(), online);
    QCOMPARE(tile->colour(), colour);
    QCOMPARE(tile->iconShown(), icon);
    QCOMPARE(m_window->grid()->blinking(), blinks);
    // The icon is on when the state arrives, so blinking shows itself by the icon going off within
    // a second.
    if (blinks)
        QTRY_COMPARE_WITH_TIMEOUT(tile->iconShown(), false, 1000);
    // A new tile colour takes the idle tiles alone.
    m_window->setTileColour(ConsoleController::tileColour(2));
    QCOMPARE(m_window->grid()->tile(QStringLiteral("201"))->colour(), QColor(0xCC, 0xFF, 0xFF));
    QCOMPARE(tile->colour(), state == 0 ? QColor(0xCC, 0xFF, 0xFF) : colour);
    // Back on hook: the tile takes the tile colour and the blinking stops.
    m_controller->SetPhoneState(QStringLiteral("101"), 0);
    QCOMPARE(tile->colour(), QColor(0xCC, 0xFF, 0xFF));
    QVERIFY(!tile->iconShown());
    QVERIFY(!m_window->grid()->blinking());
}

// Counts paint events to keep busy telephones from repainting the whole grid: a burst has to merge
// into very few, and a steady stream is held to the frame rate.
void tst_ConsoleWindow::repaintsOnlyChangedTiles()
{
    addTiles({QStringLiteral("101"), QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("301")});
    ConsoleGrid *grid = m_window->grid();
    // Paints still pending from adding the tiles have to be over before the spy starts counting,
    // hence the wait after the grid is visible.
    QTRY_VERIFY(!grid->visibleRegion().isEmpty());
    QTest::qWait(50);
    PaintSpy paints(grid);
    // The event loop does not run during these calls, so the updates can pile up and merge. The
    // state alternates between 0 and 2, which makes each pass a real change.
    for (int i = 0; i < 50; ++i)
        m_controller->SetPhoneState(QStringLiteral("202"), i % 2 ? 2 : 0);
    m_controller->SetPhoneState(QStringLiteral("202"), 2);
    QTRY_VERIFY(!paints.areas.isEmpty());
    QTest::qWait(50);
    // The burst became few paints, each of the changed tile alone.
    QVERIFY2(paints.areas.size() <= 2, qPrintable(QString::number(paints.areas.size())));
    for (const QRect &area : paints.areas)
        QCOMPARE(area, grid->tile(QStringLiteral("202"))->rect());
    // Events spread over 200 ms paint at most once a frame (60 a second offscreen).
    paints.areas.clear();
    QElapsedTimer clock;
    clock.start();
    // The short wait in each pass lets the event loop paint between changes, unlike the burst
    // above. The state cycles through 0, 1 and 2, so the ringing look is included.
    for (int i = 0; clock.elapsed() < 200; ++i) {
        m_controller->SetPhoneState(QStringLiteral("301"), i % 3);
        QTest::qWait(1);
    }
    QTest::qWait(50);
    // Without this check a grid that stopped painting altogether would pass the upper limit below.
    QVERIFY(!paints.areas.isEmpty());
    // 200 ms of events and 50 ms of waiting at 16 ms a frame give 250 / 16 = 15 in whole numbers,
    // plus one for a frame already begun.
    QVERIFY2(paints.areas.size() <= 250 / 16 + 1, qPrintable(QString::number(paints.areas.size())));
}

void tst_ConsoleWindow::doubleClickDials()
{
    addTiles({QStringLiteral("101")});
    // This client has no telephone of its own, so the controller's refusal is the proof that the
    // double click reached DialNumber.
    QTest::mouseDClick(m_window->grid(), Qt::LeftButton, {}, QPoint(60, 8));
    // No own telephone: the model refuses with its box.
    QCOMPARE(m_boxes->boxes.size(), 1);
    QVERIFY(m_boxes->boxes.at(0).text.startsWith(QStringLiteral("Nie posiadasz przypisanego numeru telefonu.")));
    // The number label takes no gesture at all.
    m_boxes->boxes.clear();
    // (8, 38) is on the number label in the lower left of the tile. The box list was cleared
    // before, so an empty list means that no dialling was tried.
    QTest::mouseDClick(m_window->grid(), Qt::LeftButton, {}, QPoint(8, 38));
    QVERIFY(m_boxes->boxes.isEmpty());
}

void tst_ConsoleWindow::removeIsLazy()
{
    addTiles({QStringLiteral("101"), QStringLiteral("201")});
    ConsoleGrid *grid = m_window->grid();
    // (20, 10) is inside 101's tile. The window has to remember that tile, because the menu's
    // actions are triggered later without a position.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(20, 10), grid->mapToGlobal(QPoint(20, 10)));
    QApplication::sendEvent(grid, &menu);
    QCOMPARE(m_window->menuTile(), QStringLiteral("101"));
    QTRY_VERIFY(m_window->tileMenu()->isVisible());
    QElapsedTimer clock;
    // Started before the removal, so the measured time cannot come out shorter than the timer's
    // real delay.
    clock.start();
    m_window->action(QStringLiteral("Remove"))->trigger();
    // Triggering an action from code does not close the menu as a click would, so it is closed by
    // hand.
    m_window->tileMenu()->hide();
    // Out of the model and the settings at once, off the grid only at the timer.
    QCOMPARE(int(m_controller->groups().at(0).phones.size()), 1);
    QCOMPARE(storedPlace(QStringLiteral("101")), QPoint(-1, -1));
    // For a while the grid shows a tile the model no longer has. Code that takes a number from the
    // grid has to be ready for the model not to find it.
    QVERIFY(grid->tile(QStringLiteral("101")));
    QVERIFY(m_window->lazyRemoveTimer()->isActive());
    QCOMPARE(m_window->lazyRemoveTimer()->interval(), TFormConsole::kLazyRemoveInterval);
    QTRY_VERIFY(!grid->tile(QStringLiteral("101")));
    // The 5 ms allow for a timer that fires slightly early; without them the check could fail now
    // and then.
    QVERIFY(clock.elapsed() >= TFormConsole::kLazyRemoveInterval - 5);
    QVERIFY(!m_window->lazyRemoveTimer()->isActive());
    // Only the removed tile may go when the timer fires; its neighbour stays.
    QVERIFY(grid->tile(QStringLiteral("201")));
}

void tst_ConsoleWindow::freeCells()
{
    // 450 x 200 takes 12 tiles in row-major order; the 13th finds no cell.
    QStringList numbers;
    for (int i = 0; i < 12; ++i)
        numbers << QString::number(500 + i);
    addTiles(numbers);
    QCOMPARE(tilePlace(QStringLiteral("502")), QPoint(300, 0));
    QCOMPARE(tilePlace(QStringLiteral("503")), QPoint(0, 50));
    int left = -1;
    int top = -1;
    // Asks the window directly first, then through AddNumber, so a failure shows whether the
    // search or the controller's use of it is wrong.
    QVERIFY(!m_window->findFreeCell(left, top));
    QVERIFY(!m_controller->AddNumber(QStringLiteral("600")));
    QCOMPARE(m_boxes->boxes.size(), 1);
    // One column more: the first free cell is the first row's new one.
    gesture(m_window->frame(QStringLiteral("imgBottomRightB")), {{20, 0}, {150, 0}});
    QCOMPARE(m_window->grid()->width(), 612);
    QVERIFY(m_window->findFreeCell(left, top));
    QCOMPARE(QPoint(left, top), QPoint(450, 0));
}

void tst_ConsoleWindow::treeSelectsGroups()
{
    // The added group becomes current, so the caption and the tree's selection have to follow
    // without a click.
    QVERIFY(m_controller->AddGroup(QStringLiteral("Serwis")));
    QTreeWidget *tree = m_window->tree();
    // This pointer is used again after the groups change, down to the empty list at the end, so
    // the window must refill the children and keep the root item itself.
    QTreeWidgetItem *root = tree->topLevelItem(0);
    QCOMPARE(root->text(0), QStringLiteral("Grupy"));
    QCOMPARE(root->childCount(), 2);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Konsola - grupa: Serwis"));
    QCOMPARE(tree->currentItem(), root->child(1));
    const QRect first = tree->visualItemRect(root->child(0));
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the tree.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, first.center());
    QTRY_COMPARE(m_controller->current(), 0);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Konsola - grupa: Wszyscy"));
    // The root cannot be closed.
    tree->collapseItem(root);
    QVERIFY(root->isExpanded());
    // No group at all: the caption says so.
    m_window->showGroups({}, -1);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Konsola - brak grup"));
    QCOMPARE(root->childCount(), 0);
}

void tst_ConsoleWindow::menusEnabling_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<bool>>("enabled"); // rename, remove, up, down
    // The root is not a group, so none of the four group actions applies. For a group, the two
    // move actions depend on having a neighbour on that side.
    QTest::newRow("the root") << -1 << QList<bool>{false, false, false, false};
    QTest::newRow("first group") << 0 << QList<bool>{true, true, false, true};
    QTest::newRow("middle group") << 1 << QList<bool>{true, true, true, true};
    QTest::newRow("last group") << 2 << QList<bool>{true, true, true, false};
}

void tst_ConsoleWindow::menusEnabling()
{
    QFETCH(int, selected);
    QFETCH(QList<bool>, enabled);
    QVERIFY(m_controller->AddGroup(QStringLiteral("B")));
    QVERIFY(m_controller->AddGroup(QStringLiteral("C")));
    QTreeWidgetItem *root = m_window->tree()->topLevelItem(0);
    m_window->tree()->setCurrentItem(selected < 0 ? root : root->child(selected));
    // The actions are switched when the menu is about to open. Emitting the signal runs that step
    // without a menu popping up and holding the pointer.
    emit m_window->groupsMenu()->aboutToShow();
    const QStringList names{QStringLiteral("RenameGroup"), QStringLiteral("RemoveGroup"),
                            QStringLiteral("moveUpAction"), QStringLiteral("moveDownAction")};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(m_window->action(names.at(i))->isEnabled(), enabled.at(i));
    // These actions do not depend on the selected item, so they are expected to be enabled in the
    // root row too.
    QVERIFY(m_window->action(QStringLiteral("AddGroup"))->isEnabled());
    QVERIFY(m_window->action(QStringLiteral("RemoveAll"))->isEnabled());
    QVERIFY(m_window->action(QStringLiteral("AddNumber"))->isEnabled());
    QCOMPARE(m_window->action(QStringLiteral("AddNumber"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    // With no group shown there is nowhere to add a number.
    m_window->showGroups({}, -1);
    QVERIFY(!m_window->action(QStringLiteral("AddNumber"))->isEnabled());
}

void tst_ConsoleWindow::groupNameDialog_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("groups");
    const QString all = QStringLiteral("Wszyscy");
    // A cleared name counts as no answer: the group keeps "Wszyscy". An empty name when adding
    // likewise adds nothing.
    QTest::newRow("rename, cleared") << "RenameGroup" << QString() << false << QStringList{all};
    QTest::newRow("rename") << "RenameGroup"
                            << "Serwis" << false << QStringList{"Serwis"};
    QTest::newRow("add, empty") << "AddGroup" << QString() << false << QStringList{all};
    QTest::newRow("add") << "AddGroup"
                         << "Zarząd" << false << QStringList{all, "Zarząd"};
    // Of the 26 letters typed, the edit keeps the first 20, a to t, and the group gets that
    // shorter name.
    QTest::newRow("add, 20 characters kept")
        << "AddGroup"
        << "abcdefghijklmnopqrstuvwxyz" << false << QStringList{all, "abcdefghijklmnopqrst"};
    // The caller takes the edit's text however the dialog closed.
    QTest::newRow("add, Anuluj") << "AddGroup"
                                 << "Magazyn" << true << QStringList{all, "Magazyn"};
}

void tst_ConsoleWindow::groupNameDialog()
{
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(bool, cancel);
    QFETCH(QStringList, groups);
    QString shown;
    // Set up before the action is triggered, because trigger() does not return until the dialog
    // closes. For the same reason the lambda may use the test's locals by reference.
    onModal<TInputForm>([&](TInputForm *form) {
        shown = form->edit()->text();
        QCOMPARE(form->windowTitle(), QStringLiteral("Wprowadź nazwę grupy"));
        form->edit()->clear();
        // insert() is subject to the edit's maximum length, so the 20-character row tests the edit
        // and not a later cut.
        form->edit()->insert(typed);
        if (cancel)
            form->cancelButton()->click();
        else
            QTest::keyClick(form->edit(), Qt::Key_Return);
    });
    m_window->action(action)->trigger();
    // Renaming starts from the current name, adding from an empty edit. The text was read before
    // the lambda cleared it.
    QCOMPARE(shown, action == QLatin1String("RenameGroup") ? QStringLiteral("Wszyscy") : QString());
    QStringList names;
    for (const ConsoleGroup &group : m_controller->groups())
        names << group.name;
    QCOMPARE(names, groups);
    // An empty name is passed over silently, without a box.
    QVERIFY(m_boxes->boxes.isEmpty());
}

void tst_ConsoleWindow::addNumberEdit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("digits") << "1234"
                            << "1234";
    // Letters are dropped one by one and the digits around them stay, so "1a2b3" becomes "123"
    // instead of being refused as a whole.
    QTest::newRow("letters dropped") << "1a2b3"
                                     << "123";
    QTest::newRow("dialling characters") << "*9#,.1"
                                         << "*9#,.1";
    // The eighth and ninth digits are ignored while typing; the first seven stay as they are.
    QTest::newRow("seven at most") << "123456789"
                                   << "1234567";
    QTest::newRow("spaces and signs dropped") << "1 2-3+4"
                                              << "1234";
}

void tst_ConsoleWindow::addNumberEdit()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    TBazaUz &dialog = m_window->addNumberDialog();
    // Shown without blocking, so the test can type directly and does not need onModal.
    dialog.show();
    // Choosing the other kind of entry swaps the two inputs: the edit appears and the list of
    // users' telephones goes.
    dialog.otherChoice()->click();
    QVERIFY(dialog.numberEdit()->isVisible());
    QVERIFY(!dialog.list()->isVisible());
    // Typed key by key, as the filter works on input; the text has to be right before Enter passes
    // it on.
    QTest::keyClicks(dialog.numberEdit(), typed);
    QCOMPARE(dialog.numberEdit()->text(), kept);
    // Enter adds it and clears the edit.
    QTest::keyClick(dialog.numberEdit(), Qt::Key_Return);
    QVERIFY(dialog.numberEdit()->text().isEmpty());
    QCOMPARE(m_controller->groups().at(0).phones.at(0).number, kept);
    QVERIFY(m_window->grid()->tile(kept));
    dialog.close();
}

void tst_ConsoleWindow::addNumberDialog()
{
    int reloads = 0;
    // Counts the requests for fresh users. The dialog must find the count at 1, which shows that
    // the reload is asked for before it opens and once only.
    m_window->reloadUsers = [&reloads] { ++reloads; };
    QStringList listed;
    onModal<TBazaUz>([&](TBazaUz *dialog) {
        QCOMPARE(reloads, 1);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Dodawanie numerów do konsoli"));
        QVERIFY(dialog->listChoice()->isChecked());
        QTableWidget *list = dialog->list();
        for (int row = 0; row < list->rowCount(); ++row)
            listed << list->item(row, TBazaUz::Phone)->text() + u' ' + list->item(row, TBazaUz::Name)->text();
        // Nothing selected: nothing added.
        dialog->addButton()->click();
        QVERIFY(m_controller->groups().at(0).phones.empty());
        // Row 2 is 202, the second telephone of user 2. Rows stand for telephones and not for
        // users, so one owner can appear more than once.
        list->selectRow(2);
        dialog->addButton()->click();
        // A double click adds its row too; the dialog stays open for more.
        const QRect second = list->visualRect(list->model()->index(1, TBazaUz::Phone));
        // The single click selects row 1, which is 201, and the double click then adds it. Its
        // place after 202 in the expected list shows that tiles follow the order of adding and not
        // that of the list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QVERIFY(dialog->isVisible());
        dialog->otherChoice()->click();
        QTest::keyClicks(dialog->numberEdit(), QStringLiteral("777"));
        dialog->addButton()->click();
        QVERIFY(dialog->numberEdit()->text().isEmpty());
        // Ends the modal loop, so the trigger() below returns and the collected rows can be
        // compared.
        dialog->closeButton()->click();
    });
    m_window->action(QStringLiteral("AddNumber"))->trigger();
    // The telephone of an owner missing from the records is not listed.
    QCOMPARE(listed, (QStringList{"101 Nowak", "201 Kowalski", "202 Kowalski", "301 Wójcik"}));
    QStringList added;
    for (const ConsolePhone &phone : m_controller->groups().at(0).phones)
        added << phone.number;
    QCOMPARE(added, (QStringList{"202", "201", "777"}));
    // A header click sorts, a second one reverses, and the sort outlives a refill.
    TBazaUz &dialog = m_window->addNumberDialog();
    dialog.show();
    // Emits the header's signal in place of a mouse click. The list starts in ascending order of
    // numbers, so 301 on top after the second emission means descending.
    emit dialog.list()->horizontalHeader()->sectionClicked(TBazaUz::Phone);
    emit dialog.list()->horizontalHeader()->sectionClicked(TBazaUz::Phone);
    // Refilling inserts the rows anew. 301 must still be first, so the chosen column and direction
    // have to be applied again after the fill.
    dialog.fillList();
    QCOMPARE(dialog.list()->item(0, TBazaUz::Phone)->text(), QStringLiteral("301"));
    // The id column is in the table with a width of 0, so it takes part in the data without being
    // seen.
    QCOMPARE(dialog.list()->columnWidth(TBazaUz::Id), 0);
    dialog.close();
}

QTEST_MAIN(tst_ConsoleWindow)
#include "tst_consolewindow.moc"
