/*
 * Measures how far a box can slide each way along one axis, starting from the room up to the ends
 * and shrinking it for boxes in the same lane.
 */
#include "tools/playtest/play/Lanes.h"

#include <algorithm>

namespace playtest {

Run FreeRun(Rect box, int axis, const std::vector<Rect>& others, Vec2 ends, float slack)
{
    const int across = 1 - axis;
    Run run{box.min[axis] - ends[0], ends[1] - box.max[axis]};
    for (const Rect& other : others) {
        if (other.max[across] <= box.min[across] + slack || other.min[across] >= box.max[across] - slack)
            continue;
        // With a slack of 2, a box that reaches 1 past this one's lower edge still counts as
        // behind it, and `back` becomes -1.
        if (other.max[axis] <= box.min[axis] + slack)
            run.back = std::min(run.back, box.min[axis] - other.max[axis]);
        else if (other.min[axis] >= box.max[axis] - slack)
            run.ahead = std::min(run.ahead, other.min[axis] - box.max[axis]);
    }
    return run;
}

} // namespace playtest
