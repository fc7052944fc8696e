/*
 * Lays the node's positions into the inherited points, newest first, and drops old ones from the
 * end. The times stand at the same indices as the points, so both lists must change together.
 */
#include "engine/effects/Trail.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"

namespace engine {

REGISTER_COMPONENT(Trail);

void Trail::Describe(Fields& fields)
{
    Line::Describe(fields);
    fields("seconds", seconds);
    fields("isEmitting", isEmitting);
}

void Trail::Clear()
{
    points.clear();
    times.clear();
}

void Trail::OnLateUpdate()
{
    constexpr float leastStep = 0.1f;
    // The points are public and may have changed elsewhere; times added here are 0.
    times.resize(points.size());
    while (!times.empty() && times.back() < Time::Now() - seconds) {
        times.pop_back();
        points.pop_back();
    }
    if (isEmitting && (points.empty() || Distance(points.front(), node->Position()) > leastStep)) {
        points.insert(points.begin(), node->Position());
        times.insert(times.begin(), Time::Now());
    }
}

} // namespace engine
