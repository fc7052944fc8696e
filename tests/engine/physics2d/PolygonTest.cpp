/*
 * Cuts awkward outlines into convex parts of at most eight corners, and checks that the parts'
 * areas add up to the expected one.
 */
#include "engine/physics2d/Polygon.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ConvexParts, CoverTheOutlineExactly)
{
    Polygon star;
    for (int i = 0; i < 60; ++i)
        star.push_back(Direction(i * 6) * (i % 2 ? 100.f : 300.f));
    // The areas are what is covered, not what the winding sums to: the bow tie's two triangles
    // wind opposite ways and would cancel to 0, yet cover 1 + 1 = 2.
    const std::tuple<const char*, Polygon, float> cases[] = {
        {"clockwise, with repeats", {{0, 0}, {0, 1}, {0, 2}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}, 4},
        {"cup", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 7},
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 2},
        {"ring with a slit", {{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}}, 8},
        {"squares sharing a corner", {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, 2},
        {"line", {{0, 0}, {1, 1}, {2, 2}}, 0},
        {"star", star, SignedArea(star)},
    };
    for (const auto& [name, outline, area] : cases) {
        float covered = 0;
        for (const Polygon& part : ConvexParts(outline, 8)) {
            covered += SignedArea(part);
            const size_t count = part.size();
            EXPECT_LE(count, 8u) << name;
            // No corner may turn clockwise; straight ones pass.
            for (size_t i = 0; i < count; ++i)
                EXPECT_GE(Cross(part[(i + 1) % count] - part[i], part[(i + 2) % count] - part[i]), 0) << name;
        }
        EXPECT_NEAR(covered, area, area * 1e-4f) << name;
    }
}

} // namespace
} // namespace engine
