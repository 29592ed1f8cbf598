#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <cstdint>

// One slot of the reminders list. The days byte keeps the weekday mask in its
// low seven bits (Monday 64 … Sunday 1) and "in use" in bit 7, as the file holds it.
struct Reminder
{
    static constexpr std::uint8_t kInUse = 0x80;
    static constexpr std::uint8_t kDayMask = 0x7F;
    static constexpr int kNoteLength = 255;

    std::uint8_t daysByte = 0;
    bool weekly = false;
    bool dated = false;
    bool enabled = false;
    QDate date;
    QTime time;
    QString note;
    // The minute a weekly reminder last fired; it fires once per minute of its day.
    QDateTime firedAt;

    bool inUse() const { return (daysByte & kInUse) != 0; }
    std::uint8_t days() const { return daysByte & kDayMask; }
    // The bit of a weekday, 1 Monday … 7 Sunday (QDate::dayOfWeek).
    static std::uint8_t dayBit(int dayOfWeek) { return std::uint8_t(0x80 >> dayOfWeek); }
};
