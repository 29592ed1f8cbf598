#pragma once

#include "ConsoleGroup.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CallControl;
class CallEvents;
class ConsoleStore;
class ITFormConsole;
class OwnPhonesModel;
class RegistryToolbox;
class UsersDirectory;
class UsersModel;

// The operator console's model: the groups of telephone tiles with their cells,
// kept in the settings as they change; the telephones' states from the call
// events; the owners, names and presence from the users panel; dialling and
// writing to a tile's owner. It shows itself through the window interface.
class ConsoleController : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxGroups = 16;

    struct Parts
    {
        RegistryToolbox &store;
        UsersDirectory &users;
        const UsersModel &usersList;
        const OwnPhonesModel &ownPhones;
        CallControl &control;
        CallEvents &calls;
    };

    explicit ConsoleController(const Parts &parts, QObject *parent = nullptr);
    ~ConsoleController() override;

    // The logged-in user's id, and whether the softphone's handset is lifted.
    std::function<QString()> ownUserId;
    std::function<bool()> softphoneInCall;

    // The colour of a KoloryPanel index (0xRRGGBB); an index out of the table: yellow.
    static quint32 tileColour(int index);

    // The first cell no tile takes on a grid of that size, rows from the top and
    // within a row columns from the left (the window's answer to findFreeCell).
    static bool firstFreeCell(const ConsolePhonesVector &tiles, int gridWidth, int gridHeight, int &left, int &top);

    // The window, then the place, groups and current group read from the settings.
    void attach(ITFormConsole *window);

    const ConsoleGroupsVector &groups() const { return m_groups; }
    int current() const { return m_current; }
    bool isShown() const { return m_shown; }

    void ShowConsole(bool show);
    bool AddNumber(const QString &number);
    bool RemoveNumber(const QString &number);
    void SetPhoneState(const QString &number, int state);
    void SetPhonePosition(const QString &number, int left, int top);
    void SavePosition(int left, int top, int gridWidth, int gridHeight, int groupsWidth, bool groupsVisible);
    bool AddGroup(const QString &name);
    bool RenameGroup(int index, const QString &name);
    bool RemoveGroup(int index);
    bool RemoveAllGroups();
    bool SelectGroup(int index);
    bool MoveGroupUp(int index);
    bool MoveGroupDown(int index);
    bool RefreshPhones();
    bool DialNumber(const QString &number);
    bool SendMsgToOwner(const QString &number);
    void ShowGroups();
    void SetPanelColour(quint32 rgb);

signals:
    // The window was shown or hidden: the main window's check box follows.
    void shownChanged(bool shown);
    // Write a message to one user (the message windows open it).
    void writeToUser(const QString &userId, const QString &name);

private:
    void load();
    void addDefaultGroup();
    void saveAll();
    void saveCurrentIndex();
    void indexNumbers();
    bool warn(const QString &text);
    void refreshPhone(ConsolePhone &phone) const;
    void updateWindow();

    RegistryToolbox &m_registry;
    std::unique_ptr<ConsoleStore> m_store;
    UsersDirectory &m_users;
    const UsersModel &m_usersList;
    const OwnPhonesModel &m_ownPhones;
    CallControl &m_control;
    CallEvents &m_calls;
    ITFormConsole *m_window = nullptr;
    ConsoleGroupsVector m_groups;
    int m_current = -1;
    bool m_shown = false;
    // Where each number sits: (group, tile) pairs, for the state events.
    QHash<QString, std::vector<std::pair<int, int>>> m_tilesOfNumber;
};
