/*
 * Reads and writes the console's place, current group and groups through RegistryToolbox, one
 * subkey per group. Reading turns missing or malformed numbers into defaults and brings sizes and
 * cells into range, so the groups returned have a name and each tile has a number. An empty name
 * ends the list of groups, while an empty number only skips a slot; saveAll() and saveGroup()
 * blank leftovers to suit these two rules.
 */
#include "ConsoleStore.h"

#include "ConsoleController.h"

#include "foundation/RegistryToolbox.h"

namespace {

// These names are the stored format: changing one leaves the values already saved under it unread.
const QString kLeft = QStringLiteral("KonsolaLeft");
const QString kTop = QStringLiteral("KonsolaTop");
const QString kGroupsWidth = QStringLiteral("KonsolaGWidth");
const QString kGroupsVisible = QStringLiteral("KonsolaGVisible");
const QString kActive = QStringLiteral("KonsolaGActive");
const QString kName = QStringLiteral("Nazwa");
const QString kWidth = QStringLiteral("SzerokoscKonS");
const QString kHeight = QStringLiteral("WysokoscKonS");

// 64 cells in a row make 9600 pixels, and 64 in a column 3200.
constexpr int kMaxWidth = ConsoleGroup::kCellWidth * ConsoleGroup::kMaxPhones;
constexpr int kMaxHeight = ConsoleGroup::kCellHeight * ConsoleGroup::kMaxPhones;

std::optional<int> integerOf(const RegistryToolbox &key, const QString &name)
{
    bool ok = false;
    // Text that is empty, not a whole number or too large for an int gives no value, leaving the
    // default to the caller; spaces around a number are allowed.
    const int value = key.rawValue(name).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int snapped(int value, int cell, int limit)
{
    // Rounds down to a cell's edge after limiting: with cells of 150 and a limit of 9600, 170
    // becomes 150, -20 becomes 0 and 12000 becomes 9450, the last cell that fits.
    return qBound(0, value, limit - cell) / cell * cell;
}

ConsolePhonesVector readPhones(const RegistryToolbox &key)
{
    ConsolePhonesVector phones;
    for (int i = 0; i < ConsoleGroup::kMaxPhones; ++i) {
        // Empty slots are passed over rather than ending the loop, so tiles after a gap are still
        // read, in slot order. Cells are limited by the 64-tile bounds, not by the size of the
        // group.
        const QString number = key.rawValue(QStringLiteral("Num") + QString::number(i));
        if (number.isEmpty())
            continue;
        ConsolePhone phone;
        phone.number = number;
        phone.TX = snapped(integerOf(key, QStringLiteral("TX") + QString::number(i)).value_or(0),
                           ConsoleGroup::kCellWidth, kMaxWidth);
        phone.TY = snapped(integerOf(key, QStringLiteral("TY") + QString::number(i)).value_or(0),
                           ConsoleGroup::kCellHeight, kMaxHeight);
        phones.push_back(phone);
    }
    return phones;
}

} // namespace

std::optional<ConsoleStore::Place> ConsoleStore::readPlace() const
{
    const auto left = integerOf(m_registry, kLeft);
    const auto top = integerOf(m_registry, kTop);
    const auto width = integerOf(m_registry, kGroupsWidth);
    const auto visible = integerOf(m_registry, kGroupsVisible);
    if (!left || !top || !width || !visible)
        return std::nullopt;
    // Left and top pass unchanged, negative ones included, as a screen left of or above the
    // primary one has such coordinates.
    return Place{*left, *top, qMax(0, *width), *visible != 0};
}

void ConsoleStore::savePlace(const Place &place)
{
    m_registry.writeInteger(kLeft, place.left);
    m_registry.writeInteger(kTop, place.top);
    m_registry.writeInteger(kGroupsWidth, place.groupsWidth);
    m_registry.writeBool(kGroupsVisible, place.groupsVisible);
}

ConsoleGroupsVector ConsoleStore::readGroups() const
{
    ConsoleGroupsVector groups;
    const QStringList present = m_registry.subKeyNames();
    for (int n = 0; n < ConsoleController::kMaxGroups; ++n) {
        if (!present.contains(groupKey(n)))
            break;
        const RegistryToolbox key = m_registry.openSubKey(groupKey(n));
        ConsoleGroup group;
        group.name = key.rawValue(kName);
        if (group.name.isEmpty())
            break;
        // The size is limited but not snapped: a width of 500 stays 500 and gives 3 columns.
        group.width =
            qBound(ConsoleGroup::kCellWidth, integerOf(key, kWidth).value_or(ConsoleGroup::kDefaultWidth), kMaxWidth);
        group.height = qBound(ConsoleGroup::kCellHeight, integerOf(key, kHeight).value_or(ConsoleGroup::kDefaultHeight),
                              kMaxHeight);
        group.phones = readPhones(key);
        groups.push_back(std::move(group));
    }
    return groups;
}

int ConsoleStore::readCurrent(int groupCount) const
{
    if (groupCount <= 0)
        return -1;
    const auto active = integerOf(m_registry, kActive);
    // With 3 groups a stored 2 is kept, while 5, -1 or unreadable text selects group 0.
    return active && *active >= 0 && *active < groupCount ? *active : 0;
}

void ConsoleStore::saveCurrent(int index)
{
    m_registry.writeInteger(kActive, index);
}

void ConsoleStore::saveGroupSize(int index, const ConsoleGroup &group)
{
    RegistryToolbox key = m_registry.openSubKey(groupKey(index));
    key.writeString(kName, group.name);
    key.writeInteger(kWidth, group.width);
    key.writeInteger(kHeight, group.height);
}

void ConsoleStore::saveGroup(int index, const ConsoleGroup &group)
{
    saveGroupSize(index, group);
    RegistryToolbox key = m_registry.openSubKey(groupKey(index));
    // Tiles are packed from slot 0, closing gaps left by removed ones. Three tiles fill Num0 to
    // Num2, and Num3 to Num63 must then be emptied, because readPhones() visits every slot and
    // would bring old numbers back.
    int slot = 0;
    for (const ConsolePhone &phone : group.phones) {
        if (slot >= ConsoleGroup::kMaxPhones)
            break;
        const QString i = QString::number(slot++);
        key.writeString(QStringLiteral("Num") + i, phone.number);
        key.writeInteger(QStringLiteral("TX") + i, phone.TX);
        key.writeInteger(QStringLiteral("TY") + i, phone.TY);
    }
    // Slots left over are emptied; their cells stay as they were.
    for (; slot < ConsoleGroup::kMaxPhones; ++slot)
        key.writeString(QStringLiteral("Num") + QString::number(slot), QString());
}

void ConsoleStore::saveAll(const ConsoleGroupsVector &groups)
{
    for (int index = 0; index < int(groups.size()); ++index)
        saveGroup(index, groups[size_t(index)]);
    // After going from 3 groups to 2, Grupa3 would otherwise be read again as a group. Its tiles
    // stay stored, but the nameless key hides them, and saveGroup() rewrites the number slots if
    // the key is used again. The current index isn't touched here; saveCurrent() stores it.
    for (int index = int(groups.size()); index < ConsoleController::kMaxGroups; ++index)
        m_registry.openSubKey(groupKey(index)).writeString(kName, QString());
}
