#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace engine {

int FramePacer::Advance(double seconds)
{
    // A refresh is never measured exactly. Taking a near miss as a hit keeps a 60 Hz display at two frames each
    // time, not one and three by turns; the difference stays owed, so no time is lost.
    constexpr double nearMiss = 0.2;
    const double passed = seconds / frameSeconds;
    owedFrames = std::min<double>(owedFrames + passed, maxCatchUp);
    const double steady = std::round(passed);
    const bool keepsStep = std::abs(passed - steady) < nearMiss && std::abs(owedFrames - steady) < 1;
    const int due = std::clamp<int>(keepsStep ? steady : std::floor(owedFrames), 0, maxCatchUp);
    owedFrames -= due;
    return due;
}

} // namespace engine
