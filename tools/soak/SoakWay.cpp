/*
 * Maps a cycle number to one of the nine ways and gives each a printable name built from its
 * ending and phase.
 */
#include "SoakWay.h"

#include <QStringList>

namespace {

QString endingName(SoakWay::Ending ending)
{
    switch (ending) {
    case SoakWay::Ending::Close: return QStringLiteral("close");
    case SoakWay::Ending::Reset: return QStringLiteral("reset");
    case SoakWay::Ending::HalfClose: return QStringLiteral("half-close");
    }
    return {};
}

QString phaseName(SoakWay::Phase phase)
{
    switch (phase) {
    case SoakWay::Phase::BeforeLogin: return QStringLiteral("before-login");
    case SoakWay::Phase::DuringLogin: return QStringLiteral("during-login");
    case SoakWay::Phase::AfterLogin: return QStringLiteral("after-login");
    }
    return {};
}

} // namespace

SoakWay SoakWay::ofCycle(int cycle)
{
    const int way = cycle % kCount;
    // Both casts rely on the declared order of the enumerators: cycle 5 gives 5 / 3 = 1, Reset,
    // and 5 % 3 = 2, AfterLogin. Cycle 9 starts the rotation again.
    return {Ending(way / 3), Phase(way % 3)};
}

QString SoakWay::name() const
{
    return endingName(ending) + QLatin1Char('/') + phaseName(phase);
}

QStringList SoakWay::allNames()
{
    QStringList names;
    for (int way = 0; way < kCount; ++way)
        names << ofCycle(way).name();
    return names;
}
