#pragma once

#include "Phone.h"

#include <memory>
#include <vector>

// The user's telephones: a main one (the default telephone, may be absent) and
// the others in the order added. Events reach the main telephone first. The
// telephones are shared with the calls on them, so a call outlives a reload of
// the telephones intact.
class PhonesList
{
public:
    // A telephone marked as main takes the place of the current main one, which
    // goes to the end of the others.
    void add(std::shared_ptr<Phone> phone, bool isMain);
    void clear();
    const std::shared_ptr<Phone> &main() const { return m_main; }
    int count() const { return int(m_others.size()) + (m_main ? 1 : 0); }
    // The telephone with that own number, or null.
    std::shared_ptr<Phone> find(const QString &number) const;

    // Calls `event` on the main telephone, then on the others in order.
    template <typename Event>
    void forEach(const Event &event) const
    {
        if (m_main)
            event(*m_main);
        for (const std::shared_ptr<Phone> &phone : m_others)
            event(*phone);
    }

private:
    std::shared_ptr<Phone> m_main;
    std::vector<std::shared_ptr<Phone>> m_others;
};
