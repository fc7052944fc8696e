#pragma once

#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace playtest {

using namespace engine;

/// How far something that slides along one axis can go each way before it meets what lies across its lane.
struct Run {
    static constexpr float endless = std::numeric_limits<float>::infinity();

    /// Towards lower and higher coordinates; endless where nothing but the `ends` given stops it.
    float back = endless;
    float ahead = endless;
};

/// The run of `box` along `axis` (0 for x, 1 for y) among `others`, which leave it out: each one that overlaps its
/// lane, by more than `slack` on the other axis, stops it. `ends` are the lowest and highest coordinates that its edges
/// may reach.
Run FreeRun(Rect box, int axis, const std::vector<Rect>& others, Vec2 ends = {-Run::endless, Run::endless},
            float slack = 2);

} // namespace playtest
