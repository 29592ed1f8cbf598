#pragma once

#include "ConsoleGroup.h"

#include <optional>

class RegistryToolbox;

// The operator console in the settings: the window's place, the current group,
// and each group n under the subkey "Grupa" + n with its name, grid size and the
// numbers and cells of its tiles ("Num" + i, "TX" + i, "TY" + i, i below 64).
// What the file holds is not trusted: cells are snapped to the grid and sizes
// kept within what 64 tiles can fill.
class ConsoleStore
{
public:
    struct Place
    {
        int left = 0;
        int top = 0;
        int groupsWidth = 0;
        bool groupsVisible = true;
    };

    explicit ConsoleStore(RegistryToolbox &registry)
        : m_registry(registry)
    {
    }

    // The place, when all four values are there.
    std::optional<Place> readPlace() const;
    void savePlace(const Place &place);

    // Groups up to the first missing one or one without a name.
    ConsoleGroupsVector readGroups() const;
    // KonsolaGActive within the groups read: 0 when out of range, -1 without groups.
    int readCurrent(int groupCount) const;
    void saveCurrent(int index);

    void saveGroup(int index, const ConsoleGroup &group);
    // Name and grid size only.
    void saveGroupSize(int index, const ConsoleGroup &group);
    // Every group, and the later subkeys' names emptied to end the list there.
    void saveAll(const ConsoleGroupsVector &groups);

    static QString groupKey(int index) { return QStringLiteral("Grupa") + QString::number(index + 1); }

private:
    RegistryToolbox &m_registry;
};
