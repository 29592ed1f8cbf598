#pragma once

#include <QString>

// The number to dial that arrived on the command line: kept until the first
// successful login, or handled at once by the running instance.
class PendingCall
{
public:
    static QString number() { return s_number; }
    static void set(const QString &number) { s_number = number; }
    static QString take() { return std::exchange(s_number, QString()); }
    static bool isPending() { return !s_number.isEmpty(); }

private:
    static inline QString s_number;
};
