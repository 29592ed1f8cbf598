#pragma once

#include <QString>

#include <array>

// What the user sees of the current call: 13 text values. The program keeps one
// record for calls reported by the CTI server and one for VoIP mode.
struct CallInfo
{
    enum Slot {
        Number = 0,    // the other party's number
        Name = 1,      // the other party's name or a state text
        OwnNumber = 2, // the user's telephone involved
        Line = 3,      // trunk line
        PostalCode = 4,
        City = 5,
        Street = 6,
        Spare = 7,
        Description = 8,       // group or description
        SecondDescription = 9, // forwarding and presence text
        SipAddress = 10,
        SipStatus = 11,
        Note = 12,
        SlotCount = 13
    };

    std::array<QString, SlotCount> values;

    QString &operator[](Slot s) { return values[size_t(s)]; }
    const QString &operator[](Slot s) const { return values[size_t(s)]; }
    void clear() { values.fill(QString()); }

    // Postal code, city and street joined with single spaces, empty ones left out.
    QString address() const;
    // Longer than `longerThan`: the first `keep` characters and "...".
    static QString cut(const QString &text, int longerThan, int keep);
    QString descriptionLabel() const { return cut(values[Description], 48, 47); }
    QString sipLabel() const { return cut(values[SipAddress], 40, 39); }
    QString sipStatusLabel() const { return cut(values[SipStatus], 40, 39); }
};
