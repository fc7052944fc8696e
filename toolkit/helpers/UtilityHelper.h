#pragma once

#include <vector>

#include "framework/Framework.h"

namespace game {

/// Arithmetic on angles and curves.
class UtilityHelper {
public:
    /// The angle brought into [0, 360).
    static float GetAngle(float angle) { return Wrap(angle, 360); }
    /// The smaller angle between the two, in [0, 180].
    static float CheckAngle(float angle1, float angle2) { return std::abs(DeltaAngle(angle1, angle2)); }

    /// `segments` + 1 points of the quadratic curve from `mid` to `end`. The control point, `start`, comes first.
    template <class Point>
    static std::vector<Point> Bezier(Point start, Point mid, Point end, int segments)
    {
        std::vector<Point> points{mid};
        for (int i = 1; i <= segments; ++i) {
            const float t = static_cast<float>(i) / segments;
            points.push_back(Mix(Mix(mid, start, t), Mix(start, end, t), t));
        }
        return points;
    }

    /// `percent` is a fraction, and may lie beyond 0 and 1.
    static Vec3 GetBetweenPointByPercent(Vec3 start, Vec3 end, float percent) { return Mix(start, end, percent); }
};

} // namespace game
