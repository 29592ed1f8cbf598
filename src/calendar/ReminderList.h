#pragma once

#include "Reminder.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <array>

// The ten reminder entries in list order: the entries in use are always the first
// ones, so a line of the list is its slot. Adding, removing, ticking, changing a
// note and the due check (Termin) are rules without a clock or a window.
class ReminderList
{
public:
    static constexpr int kSlots = 10;
    // A one-time weekday reminder fires within the eight days that begin with the
    // day it was added.
    static constexpr int kWeekdayWindowDays = 8;

    enum class AddResult { Added, ListFull, NoWeekday };

    // What the tab's controls hold when "Dodaj powiadomienie" is pressed.
    struct Draft
    {
        bool dated = true;
        QDate date;
        QTime time;
        std::uint8_t days = 0;
        bool weekly = false;
        QString note;
    };

    int count() const;
    const Reminder &at(int slot) const { return m_slots.at(std::size_t(slot)); }
    Reminder &at(int slot) { return m_slots.at(std::size_t(slot)); }
    // `today` is the creation day a weekday reminder keeps.
    AddResult add(const Draft &draft, const QDate &today);
    // Moves the later entries up and clears the last; false for a line that does not exist.
    bool remove(int line);
    bool setEnabled(int line, bool enabled);
    bool setNote(int line, const QString &note);
    // A note as the list keeps it: without "&" (the file's separator), at most 255 characters.
    static QString cleanNote(const QString &note);

    // The reminders due at `now`, in slot order; each is marked fired (weekly) or
    // disabled (the others), and an empty note gets `emptyNote`.
    QList<int> Termin(const QDateTime &now, const QString &emptyNote);
    static bool isDue(const Reminder &reminder, const QDateTime &now);

    // The line of the list for a slot in use.
    static QString lineText(const Reminder &reminder, const QLocale &locale);

    // Replaces every slot; entries in use move up so they come first.
    void assign(const std::array<Reminder, kSlots> &entries);
    const std::array<Reminder, kSlots> &entries() const { return m_slots; }

private:
    std::array<Reminder, kSlots> m_slots{};
};
