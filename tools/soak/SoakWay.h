#pragma once

#include <QString>

// How the server ends one connection: the kind of ending and the point of the
// login at which it comes. The soak rotates through all nine.
struct SoakWay
{
    enum class Ending { Close, Reset, HalfClose };
    enum class Phase { BeforeLogin, DuringLogin, AfterLogin };

    static constexpr int kCount = 9;

    Ending ending = Ending::Close;
    Phase phase = Phase::BeforeLogin;

    // The phase turns fastest, so the first three cycles already include a
    // login: the database engine loads then, and that one-off growth falls
    // into the warm-up.
    static SoakWay ofCycle(int cycle);
    // "close/before-login", "reset/after-login", ...
    QString name() const;
    // All nine in rotation order.
    static QStringList allNames();
};
