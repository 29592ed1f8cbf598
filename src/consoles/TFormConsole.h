#pragma once

#include "ITFormConsole.h"

#include <QColor>
#include <QHash>
#include <QPoint>
#include <QWidget>

#include <functional>

class ConsoleController;
class ConsoleGrid;
class QAction;
class QMenu;
class QMouseEvent;
class QPainter;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TBazaUz;
class UsersDirectory;

// The operator console ("Konsola"): a borderless window with its own task-bar
// button, the groups tree on the left and the grid of telephone tiles on the
// right, each inside a 16-pixel frame. The frames move the window; the grid's
// bottom-right corner resizes the grid, the groups frame's right edge moves the
// border between the two, the grid's top corners hide the groups panel and the
// window. While a resize is under way the edge follows the pointer and never
// overtakes it. The model drives it through ITFormConsole; every change of place
// or size goes back to the model to be saved.
class TFormConsole : public QWidget, public ITFormConsole
{
    Q_OBJECT
public:
    static constexpr int kFrame = 16;
    static constexpr int kDesignedWidth = 650;
    static constexpr int kDesignedHeight = 300;
    static constexpr int kGroupsWidth = 150;
    static constexpr int kPanelMinimum = 50;
    static constexpr int kRefreshInterval = 500;
    static constexpr int kLazyRemoveInterval = 100;

    TFormConsole(ConsoleController &controller, const UsersDirectory &users, quint32 tileRgb,
                 QWidget *parent = nullptr);
    ~TFormConsole() override;

    // Reloads the main window's users and their telephones before numbers are chosen.
    std::function<void()> reloadUsers;

    void tileDragBegin(const QString &number, Qt::MouseButton button, QPoint at) override;
    void tileDragMove(const QString &number, Qt::MouseButtons buttons, QPoint at) override;
    void tileDragEnd(const QString &number, Qt::MouseButton button, QPoint at) override;
    void tileClick(const QString &number) override;
    void tileDoubleClick(const QString &number) override;
    bool findFreeCell(int &left, int &top) override;
    void showGroups(const ConsoleGroupsVector &groups, int current) override;
    void updateStates(const ConsolePhonesVector &phones) override;
    void setTileColour(quint32 rgb) override;
    void setPosition(int left, int top, int groupsWidth, bool groupsVisible) override;
    void showWindow(bool bringToFront) override;
    void hideWindow() override;

    // Shows or hides the groups panel, keeping the grid where it is on the screen.
    void toggleGroups();
    // Hides the window through the model, so the main window's check box follows.
    void hideConsole();
    // Hands the window's place, the grid's size and the groups panel to the model.
    void savePlace();

    ConsoleGrid *grid() const { return m_grid; }
    QTreeWidget *tree() const { return m_tree; }
    QWidget *groupsPanel() const { return m_groupsPanel; }
    QWidget *buttonsPanel() const { return m_buttonsPanel; }
    // A frame picture by its name ("imgRightG", "imgBottomRightB", ...).
    QWidget *frame(const QString &name) const { return m_frames.value(name); }
    QMenu *tileMenu() const { return m_tileMenu; }
    QMenu *gridMenu() const { return m_gridMenu; }
    QMenu *groupsMenu() const { return m_groupsMenu; }
    // A menu item by its name ("DialNumber", "Remove", "AddGroup", ...).
    QAction *action(const QString &name) const;
    QTimer *phonesRefreshTimer() const { return m_phonesRefresh; }
    QTimer *lazyRemoveTimer() const { return m_lazyRemove; }
    TBazaUz &addNumberDialog();
    const QString &menuTile() const { return m_menuTile; }
    quint32 tileColour() const { return m_tileColour.rgb() & 0xFFFFFFU; }
    bool groupsVisible() const { return m_groupsVisible; }
    int groupsWidth() const { return m_groupsWidth; }
    // The group of the selected tree node, -1 when the node is not a group.
    int selectedGroup() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum class Gesture { None, Move, ResizeGrid, ResizeGroups, ToggleGroups, Hide };

    void buildGroupsPanel();
    void buildButtonsPanel();
    void buildFrame(QWidget *panel, QChar suffix);
    void buildMenus();
    void buildTileMenu();
    void buildGridMenu();
    void buildGroupsMenu();
    QAction *addItem(QMenu *menu, const QString &name, const QString &text, void (TFormConsole::*slot)());
    void layoutPanels();
    void placeFrame(QWidget *panel, QChar suffix);
    void paintFrame(QWidget *panel, QPainter &painter) const;
    void paintGlyphs(QPainter &painter, QWidget *panel) const;
    Gesture gestureOf(const QObject *handle) const;
    void mouseGesture(Gesture kind, QMouseEvent *event, bool inside);
    void gestureMove(QPoint global);
    void resizeGrid(QPoint global);
    void resizeGroups(QPoint global);
    void refreshPhones();
    void groupClicked(QTreeWidgetItem *item);
    void menuRequested(const QString &number, QPoint globalPos);
    void updateMenus();

    void dialTile();
    void sendMsgToTile();
    void removeTile();
    void addNumber();
    void addGroup();
    void renameGroup();
    void removeGroup();
    void removeAllGroups();
    void moveGroupUp();
    void moveGroupDown();

    ConsoleController &m_controller;
    const UsersDirectory &m_users;
    QColor m_tileColour;
    QWidget *m_groupsPanel = nullptr;
    QWidget *m_buttonsPanel = nullptr;
    QTreeWidget *m_tree = nullptr;
    QTreeWidgetItem *m_root = nullptr;
    ConsoleGrid *m_grid = nullptr;
    QHash<QString, QWidget *> m_frames;
    QMenu *m_tileMenu = nullptr;
    QMenu *m_gridMenu = nullptr;
    QMenu *m_groupsMenu = nullptr;
    QTimer *m_phonesRefresh = nullptr;
    QTimer *m_lazyRemove = nullptr;
    TBazaUz *m_bazaUz = nullptr;
    int m_groupsWidth = kGroupsWidth;
    bool m_groupsVisible = true;
    int m_current = -1;
    int m_groupCount = 0;
    // The mouse gesture under way and the pointer's last screen position.
    Gesture m_gesture = Gesture::None;
    QPoint m_lastPointer;
    // A tile drag under way, and the grid point where it began.
    bool m_tileDrag = false;
    QPoint m_dragStart;
    QString m_menuTile;
};
