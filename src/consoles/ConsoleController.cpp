/*
 * Holds the console's groups of telephone tiles in m_groups and keeps the store, the window and
 * the number index in step with them. An edit changes m_groups first, and where positions shift
 * the index is rebuilt before anything is saved or shown. Telephone events come in from CallEvents
 * and reach their tiles through that index, without touching the store. The window is optional:
 * groups are loaded and states tracked without one, and attach() shows what has gathered. Tile
 * edits work on the current group, m_current, where a negative value means none.
 */
#include "ConsoleController.h"

#include "ConsoleStore.h"
#include "ITFormConsole.h"
#include "UsersDirectory.h"
#include "UsersModel.h"

#include "foundation/LogInfo.h"
#include "foundation/MessageBoxService.h"
#include "link/OwnPhonesModel.h"
#include "telephony/CallControl.h"
#include "telephony/CallEvents.h"

#include <algorithm>
#include <array>

namespace {

// Looks the text up in the "TFormConsole" context at run time. QT_TRANSLATE_NOOP around the
// literals only marks them for the translation tools, so both are needed and their contexts must
// agree.
QString consoleText(const char *text)
{
    return QCoreApplication::translate("TFormConsole", text);
}
QString consoleCaption()
{
    return consoleText(QT_TRANSLATE_NOOP("TFormConsole", "Konsola CTI"));
}

} // namespace

ConsoleController::ConsoleController(const Parts &parts, QObject *parent)
    : QObject(parent)
    , m_registry(parts.store)
    , m_store(std::make_unique<ConsoleStore>(parts.store))
    , m_users(parts.users)
    , m_usersList(parts.usersList)
    , m_ownPhones(parts.ownPhones)
    , m_control(parts.control)
    , m_calls(parts.calls)
{
    connect(&parts.calls, &CallEvents::telephoneStateChanged, this,
            [this](const QString &number, CallEvents::PhoneState state) {
                // A state that is neither ringing nor off hook is taken as on hook.
                SetPhoneState(number, state == CallEvents::PhoneState::Ringing   ? ConsolePhone::Ringing
                                      : state == CallEvents::PhoneState::OffHook ? ConsolePhone::OffHook
                                                                                 : ConsolePhone::OnHook);
            });
    connect(&parts.calls, &CallEvents::usersChanged, this, [this] { RefreshPhones(); });
    load();
}

ConsoleController::~ConsoleController() = default;

// An index outside 0 to 4 gives the first colour, so a bad index still yields a usable one.
quint32 ConsoleController::tileColour(int index)
{
    static constexpr std::array<quint32, 5> kColours{0xFFFFCC, 0xFFCCCC, 0xCCFFFF, 0xCCFFCC, 0xFFFFFF};
    return index >= 0 && index < int(kColours.size()) ? kColours[size_t(index)] : kColours[0];
}

// Marks the cells that hold a tile's top left corner, then takes the first free one, row by row
// from the left. Were a cell 100 wide, a tile at 250 would take column 2. When all cells are taken
// it returns false and leaves left and top as they were.
bool ConsoleController::firstFreeCell(const ConsolePhonesVector &tiles, int gridWidth, int gridHeight, int &left,
                                      int &top)
{
    // Only whole cells count, so a grid narrower than one cell has no columns and therefore no
    // free cell.
    const int columns = qMax(0, gridWidth / ConsoleGroup::kCellWidth);
    const int rows = qMax(0, gridHeight / ConsoleGroup::kCellHeight);
    std::vector<bool> taken(size_t(columns) * size_t(rows), false);
    for (const ConsolePhone &tile : tiles) {
        const int column = tile.TX / ConsoleGroup::kCellWidth;
        const int row = tile.TY / ConsoleGroup::kCellHeight;
        // A tile beyond the grid's present size takes no cell; the check also keeps the index
        // inside the vector.
        if (column >= 0 && column < columns && row >= 0 && row < rows)
            taken[size_t(row) * size_t(columns) + size_t(column)] = true;
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!taken[size_t(row) * size_t(columns) + size_t(column)]) {
                left = column * ConsoleGroup::kCellWidth;
                top = row * ConsoleGroup::kCellHeight;
                return true;
            }
        }
    }
    return false;
}

// Null detaches the window. With a stored place the window is positioned first and filled
// afterwards; without one it keeps its own position.
void ConsoleController::attach(ITFormConsole *window)
{
    m_window = window;
    if (!m_window)
        return;
    if (const auto place = m_store->readPlace())
        m_window->setPosition(place->left, place->top, place->groupsWidth, place->groupsVisible);
    ShowGroups();
}

void ConsoleController::load()
{
    m_groups = m_store->readGroups();
    // The number of groups just read is handed over along with the request, so the groups must be
    // read first.
    m_current = m_store->readCurrent(int(m_groups.size()));
    // An empty store gives one default group, so there is a group to work on from the start. It is
    // not written back here.
    if (m_groups.empty())
        addDefaultGroup();
    indexNumbers();
}

void ConsoleController::addDefaultGroup()
{
    ConsoleGroup all;
    all.name = consoleText(QT_TRANSLATE_NOOP("TFormConsole", "Wszyscy"));
    m_groups.push_back(all);
    m_current = 0;
}

// Maps a number to all its (group, tile) positions, since the same number may stand in several
// groups. The positions are plain indexes and go stale when a tile or group is removed or moved:
// after tile 0 of group 1 goes, the pair (1, 2) must become (1, 1). Every such change has to be
// followed by a call to this.
void ConsoleController::indexNumbers()
{
    m_tilesOfNumber.clear();
    for (int g = 0; g < int(m_groups.size()); ++g) {
        const ConsolePhonesVector &phones = m_groups[size_t(g)].phones;
        for (int t = 0; t < int(phones.size()); ++t)
            m_tilesOfNumber[phones[size_t(t)].number].emplace_back(g, t);
    }
}

void ConsoleController::saveAll()
{
    m_store->saveAll(m_groups);
}
void ConsoleController::saveCurrentIndex()
{
    m_store->saveCurrent(m_current);
}

// Returns false so that a refusing method can show its message and return in one statement.
bool ConsoleController::warn(const QString &text)
{
    MessageBoxService::ask(consoleCaption(), text, MessageBoxService::Icon::Warning);
    return false;
}

void ConsoleController::ShowGroups()
{
    if (m_window)
        m_window->showGroups(m_groups, m_current);
}

// Passes on the current group's tiles alone; changes in other groups become visible when they are
// selected.
void ConsoleController::updateWindow()
{
    if (m_window && m_current >= 0)
        m_window->updateStates(m_groups[size_t(m_current)].phones);
}

void ConsoleController::ShowConsole(bool show)
{
    // Kept even without a window, and the signal below is sent in that case too.
    m_shown = show;
    if (m_window) {
        if (show) {
            m_window->showWindow(true);
            ShowGroups();
        } else {
            m_window->hideWindow();
        }
    }
    emit shownChanged(show);
}

// Refuses, with a message, a full group, a number already in this group, and a console without a
// free cell. The same number in another group is no obstacle.
bool ConsoleController::AddNumber(const QString &number)
{
    if (m_current < 0)
        return false;
    ConsoleGroup &group = m_groups[size_t(m_current)];
    if (int(group.phones.size()) >= ConsoleGroup::kMaxPhones)
        return warn(consoleText(QT_TRANSLATE_NOOP("TFormConsole", "Przekroczono maksymalną ilość wpisów.")));
    const bool present = std::any_of(group.phones.cbegin(), group.phones.cend(),
                                     [&number](const ConsolePhone &phone) { return phone.number == number; });
    if (present)
        return warn(consoleText(QT_TRANSLATE_NOOP("TFormConsole", "Numer już jest przypisany do wybranej grupy.")));
    int left = 0;
    int top = 0;
    // The free cell depends on the window's grid, so without a window the number is refused as if
    // there were no room.
    if (!m_window || !m_window->findFreeCell(left, top))
        return warn(consoleText(
            QT_TRANSLATE_NOOP("TFormConsole", "Brak wolnego miejsca na konsoli.\nProszę powiększyć rozmiar konsoli")));
    ConsolePhone phone;
    phone.number = number;
    phone.TX = left;
    phone.TY = top;
    // Owner, name and presence are filled in before the tile is stored and shown, so it does not
    // first appear without them.
    refreshPhone(phone);
    group.phones.push_back(phone);
    indexNumbers();
    m_store->saveGroup(m_current, group);
    ShowGroups();
    return true;
}

// Works on the current group only; the number stays in other groups that have it. False means
// there was nothing to remove, and then nothing is saved.
bool ConsoleController::RemoveNumber(const QString &number)
{
    if (m_current < 0)
        return false;
    ConsoleGroup &group = m_groups[size_t(m_current)];
    const auto found = std::find_if(group.phones.begin(), group.phones.end(),
                                    [&number](const ConsolePhone &phone) { return phone.number == number; });
    if (found == group.phones.end())
        return false;
    group.phones.erase(found);
    indexNumbers();
    m_store->saveGroup(m_current, group);
    return true;
}

// Updates the number's tiles in every group, so a group selected later already shows the right
// state. A number without a tile is ignored.
void ConsoleController::SetPhoneState(const QString &number, int state)
{
    const auto found = m_tilesOfNumber.constFind(number);
    if (found == m_tilesOfNumber.cend())
        return;
    bool inCurrent = false;
    for (const auto &[group, tile] : *found) {
        m_groups[size_t(group)].phones[size_t(tile)].state = std::uint8_t(state);
        inCurrent = inCurrent || group == m_current;
    }
    // The window is told once after the loop, and only if a tile of the current group changed.
    if (inCurrent)
        updateWindow();
}

// The order of the tiles stays the same, so the number index needs no rebuilding.
void ConsoleController::SetPhonePosition(const QString &number, int left, int top)
{
    if (m_current < 0)
        return;
    ConsoleGroup &group = m_groups[size_t(m_current)];
    for (ConsolePhone &phone : group.phones) {
        if (phone.number == number) {
            phone.TX = left;
            phone.TY = top;
            break;
        }
    }
    m_store->saveGroup(m_current, group);
}

// The grid's size belongs to the current group, while the window's place and the group panel are
// kept once for the whole console.
void ConsoleController::SavePosition(int left, int top, int gridWidth, int gridHeight, int groupsWidth,
                                     bool groupsVisible)
{
    if (m_current >= 0) {
        ConsoleGroup &group = m_groups[size_t(m_current)];
        group.width = gridWidth;
        group.height = gridHeight;
        m_store->saveGroupSize(m_current, group);
    }
    m_store->savePlace({left, top, groupsWidth, groupsVisible});
}

// The new group becomes the current one. It goes at the end and has no tiles, so the positions in
// the number index stay valid.
bool ConsoleController::AddGroup(const QString &name)
{
    if (int(m_groups.size()) >= kMaxGroups)
        return warn(consoleText(QT_TRANSLATE_NOOP("TFormConsole", "Przekroczono liczbę dostępnych grup.")));
    const bool exists = std::any_of(m_groups.cbegin(), m_groups.cend(),
                                    [&name](const ConsoleGroup &group) { return group.name == name; });
    if (exists)
        return warn(consoleText(QT_TRANSLATE_NOOP("TFormConsole", "Istnieje grupa o podanej nazwie.")));
    ConsoleGroup group;
    group.name = name;
    m_groups.push_back(group);
    m_current = int(m_groups.size()) - 1;
    ShowGroups();
    saveAll();
    return true;
}

// The number index refers to groups by position, so a new name does not affect it.
bool ConsoleController::RenameGroup(int index, const QString &name)
{
    if (index < 0 || index >= int(m_groups.size()))
        return false;
    m_groups[size_t(index)].name = name;
    ShowGroups();
    saveAll();
    return true;
}

bool ConsoleController::RemoveGroup(int index)
{
    // Checked before the index and before the question, so the last group is refused whatever
    // index is given.
    if (m_groups.size() <= 1) {
        MessageBoxService::ask(consoleCaption(),
                               consoleText(QT_TRANSLATE_NOOP("TFormConsole", "Wymagana jest co najmniej jedna grupa.")),
                               MessageBoxService::Icon::Warning);
        return false;
    }
    if (index < 0 || index >= int(m_groups.size()))
        return false;
    if (MessageBoxService::ask(consoleText(QT_TRANSLATE_NOOP("TFormConsole", "Uwaga")),
                               consoleText(QT_TRANSLATE_NOOP("TFormConsole", "Usunąć grupę?")),
                               MessageBoxService::Icon::Question,
                               MessageBoxService::Buttons::YesNo) != MessageBoxService::Answer::Yes)
        return false;
    // With groups 0, 1 and 2 and group 2 current, removing group 0 makes the current index 1,
    // which is still the same group. Without that shift the index would point past the end.
    m_groups.erase(m_groups.begin() + index);
    // The current group stays current when another one goes; when it goes itself,
    // the first group takes over.
    if (index == m_current)
        m_current = m_groups.empty() ? -1 : 0;
    else if (index < m_current)
        --m_current;
    // Both the index and the saved current group depend on m_current and the positions being
    // settled by now.
    indexNumbers();
    saveCurrentIndex();
    saveAll();
    ShowGroups();
    return true;
}

// Asks no question of its own. The default group is put in at once, so the console is not left
// without a group.
bool ConsoleController::RemoveAllGroups()
{
    m_groups.clear();
    addDefaultGroup();
    indexNumbers();
    saveCurrentIndex();
    saveAll();
    ShowGroups();
    return true;
}

bool ConsoleController::SelectGroup(int index)
{
    if (index < 0 || index >= int(m_groups.size()))
        return false;
    m_current = index;
    // Selecting changes no group, so only the index is written.
    saveCurrentIndex();
    ShowGroups();
    return true;
}

// The first group has no neighbour above and is refused. The moved group becomes current,
// whichever was current before.
bool ConsoleController::MoveGroupUp(int index)
{
    if (index < 1 || index >= int(m_groups.size()))
        return false;
    std::swap(m_groups[size_t(index)], m_groups[size_t(index) - 1]);
    m_current = index - 1;
    // The two groups changed places, so the pairs of all their tiles now name the wrong group
    // until this has run.
    indexNumbers();
    saveCurrentIndex();
    saveAll();
    ShowGroups();
    return true;
}

bool ConsoleController::MoveGroupDown(int index)
{
    // The size is cast before the subtraction, because an unsigned size below 2 would wrap to a
    // huge limit. With one group the limit is -1, so index 0 is refused.
    if (index < 0 || index > int(m_groups.size()) - 2)
        return false;
    std::swap(m_groups[size_t(index)], m_groups[size_t(index) + 1]);
    m_current = index + 1;
    indexNumbers();
    saveCurrentIndex();
    saveAll();
    ShowGroups();
    return true;
}

// Owner from the users' telephones, name from the users' records, presence and
// status from the users panel's list as it is shown (its filter applies).
void ConsoleController::refreshPhone(ConsolePhone &phone) const
{
    const S_USER *owner = m_users.findByPhone(phone.number);
    // Without an owner the tile gets the id for none and is set offline below; its name and status
    // stay as they were.
    phone.userId = owner ? owner->userId : ConsolePhone::noOwner();
    if (owner)
        phone.name = owner->userName + QLatin1Char(' ') + owner->userLastName;
    // A user the panel's filter hides has no row, so the tile shows as offline although the owner
    // and name are known.
    const int row = owner ? m_usersList.rowOfUser(phone.userId) : -1;
    if (row < 0) {
        phone.online = false;
        return;
    }
    phone.online = m_usersList.data(m_usersList.index(row, UsersModel::Online)).toString() == QLatin1String("ONLINE");
    phone.status = m_usersList.data(m_usersList.index(row, UsersModel::Status)).toString();
}

// Goes through all groups, not just the current one, so their tiles are up to date when selected.
// Nothing is saved, and telephone states are left alone.
bool ConsoleController::RefreshPhones()
{
    for (ConsoleGroup &group : m_groups)
        for (ConsolePhone &phone : group.phones)
            refreshPhone(phone);
    updateWindow();
    return true;
}

// Needs at least one own telephone. True means the number was handed to the call control, not that
// a call came about.
bool ConsoleController::DialNumber(const QString &number)
{
    if (m_ownPhones.count() == 0) {
        MessageBoxService::ask(
            consoleText(QT_TRANSLATE_NOOP("TFormConsole", "Ostrel")),
            QCoreApplication::translate(
                "CallControl", "Nie posiadasz przypisanego numeru telefonu.\nSkontaktuj się z administratorem"),
            MessageBoxService::Icon::Warning);
        return false;
    }
    // Refused only when all of these hold: a dialling window is open, no own telephone is off hook
    // and the softphone is in a call. The hook softphoneInCall may be unset, so it is tested
    // before it is called.
    if (m_control.isDialogOpen() && !m_calls.ownPhoneOffHook() && softphoneInCall && softphoneInCall()) {
        MessageBoxService::ask(consoleText(QT_TRANSLATE_NOOP("TFormConsole", "Ostrel")),
                               consoleText(QT_TRANSLATE_NOOP("TFormConsole", "Proszę odłożyć słuchawkę.")),
                               MessageBoxService::Icon::Information);
        return false;
    }
    // The dialling road closes a dialling window still open and puts "," before
    // the number while an own telephone is off hook.
    m_control.dial(number);
    return true;
}

// Looks for the number in the current group only. The owner is taken from the tile as last
// refreshed, not looked up anew.
bool ConsoleController::SendMsgToOwner(const QString &number)
{
    if (m_current < 0)
        return false;
    const ConsolePhonesVector &phones = m_groups[size_t(m_current)].phones;
    const auto tile = std::find_if(phones.cbegin(), phones.cend(),
                                   [&number](const ConsolePhone &phone) { return phone.number == number; });
    if (tile == phones.cend())
        return false;
    // With ownUserId unset this check is skipped, as calling an empty function would throw.
    if (ownUserId && tile->userId == ownUserId()) {
        MessageBoxService::ask(
            consoleText(QT_TRANSLATE_NOOP("TFormConsole", "Ostrel")),
            consoleText(QT_TRANSLATE_NOOP("TFormConsole", "Nie możesz wysłać wiadomości do samego siebie")),
            MessageBoxService::Icon::Information);
        return false;
    }
    // A tile still bearing the placeholder name has no known user to write to.
    if (tile->name == ConsolePhone::unknownName()) {
        MessageBoxService::ask(
            consoleText(QT_TRANSLATE_NOOP("TFormConsole", "Ostrel")),
            consoleText(QT_TRANSLATE_NOOP("TFormConsole",
                                          "Nie możesz wysłać wiadomości do osoby nie będącej na liscie użytkowników")),
            MessageBoxService::Icon::Information);
        return false;
    }
    logInfo("wybrany numer=%s %s", tile->userId, tile->name);
    emit writeToUser(tile->userId, tile->name);
    return true;
}

// The colour is only passed on, not kept, so a window attached later does not get it from here.
void ConsoleController::SetPanelColour(quint32 rgb)
{
    if (m_window)
        m_window->setTileColour(rgb);
}
