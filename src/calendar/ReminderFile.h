#pragma once

#include "ReminderList.h"

#include <QLocale>
#include <QString>

#include <array>

// The reminders file "terminarz.txt": ten lines, one a slot, each of seven fields
// followed by "&" (date, time, days byte, weekly, dated, enabled, note) and CR LF.
// The date and the time are written in the locale's short formats, the year with
// four digits and the time with its seconds, so that no century and no second is
// lost; reading tries the locale's formats first and then the common numeric ones,
// so a file survives a change of the system's date format.
class ReminderFile
{
public:
    using Slots = std::array<Reminder, ReminderList::kSlots>;

    struct Loaded
    {
        Slots entries{};
        // Slots read to their end; a damaged file stops early and keeps these.
        int slotsRead = 0;
        bool opened = false;
    };

    // The user's file: <data folder>/ostrel/terminarz.txt.
    static QString userPath();
    // Where the program once kept it: beside the program.
    static QString besideProgramPath();

    static QByteArray format(const Slots &entries, const QLocale &locale);
    static Loaded parse(const QByteArray &bytes, const QLocale &locale);

    static bool save(const QString &path, const Slots &entries, const QLocale &locale = QLocale());
    static Loaded load(const QString &path, const QLocale &locale = QLocale());

    static QString dateFormat(const QLocale &locale);
    static QString timeFormat(const QLocale &locale);
    static QDate readDate(const QString &text, const QLocale &locale);
    static QTime readTime(const QString &text, const QLocale &locale);

    // The file is short; anything beyond this is not read.
    static constexpr qint64 kMaxBytes = 256 * 1024;
};
