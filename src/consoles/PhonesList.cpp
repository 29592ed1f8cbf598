/*
 * Keeps the main telephone apart from the others, so a lookup by number tries it first and then
 * takes the earliest match among the rest.
 */
#include "PhonesList.h"

void PhonesList::add(std::shared_ptr<Phone> phone, bool isMain)
{
    if (!isMain) {
        m_others.push_back(std::move(phone));
        return;
    }
    // Without this move the former main telephone would drop out of the list.
    if (m_main)
        m_others.push_back(std::move(m_main));
    m_main = std::move(phone);
}

void PhonesList::clear()
{
    m_main.reset();
    m_others.clear();
}

std::shared_ptr<Phone> PhonesList::find(const QString &number) const
{
    if (m_main && m_main->number() == number)
        return m_main;
    for (const std::shared_ptr<Phone> &phone : m_others)
        if (phone->number() == number)
            return phone;
    return nullptr;
}
