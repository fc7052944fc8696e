/*
 * Holds the precomputed shapes that position, rotation and scale tweens follow. Both kinds do
 * their work in the constructor and are then sampled by a share from 0 to 1, which At clamps. A
 * path stores the distance walked up to each point, so equal shares cover equal lengths, while a
 * wobble stores offsets that are evenly spaced in time.
 */
#include "engine/tween/Curves.h"

#include "engine/core/Random.h"

namespace engine {
namespace {

// Passes through b at t = 0 and c at t = 1; a and d just shape the bend.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t)
{
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

std::vector<Vec3> Smoothed(const std::vector<Vec3>& points, bool isClosed)
{
    constexpr int samplesPerSpan = 16;
    const int last = std::ssize(points) - 1;
    // A closed way ends with a copy of its first point, so indices wrap over `last` distinct
    // points: with 4 stored points, -1 gives the third and 4 the second. An open way repeats its
    // end points instead.
    const auto at = [&](int i) { return points[isClosed ? (i + last) % last : std::clamp(i, 0, last)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i)
        for (int sample = 0; sample < samplesPerSpan; ++sample)
            curve.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), 1.f * sample / samplesPerSpan));
    curve.push_back(points.back());
    return curve;
}

int SwingCount(int vibrato, float seconds)
{
    return std::max(2, static_cast<int>(vibrato * seconds));
}

} // namespace

Path::Path(std::vector<Vec3> waypoints, PathStyle style) : points(std::move(waypoints)), distances{0}
{
    if (points.empty())
        points.emplace_back();
    if (style.isClosed)
        points.push_back(points.front());
    // Comes after closing, so a way that already ends at its start doesn't get that point twice in
    // a row.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (style.isSmooth)
        points = Smoothed(points, style.isClosed);
    for (std::size_t i = 1; i < points.size(); ++i)
        distances.push_back(distances.back() + Length(points[i] - points[i - 1]));
}

Vec3 Path::At(float share) const
{
    const float distance = Clamp01(share) * TotalLength();
    // The first distance is 0, so `next` is at least 1. With distances 0, 10 and 40, a share of
    // 0.5 is 20 along, a third of the way from the second point to the third.
    const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (next == points.size())
        return points.back();
    return Mix(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], distance));
}

Wobble::Wobble(Shake shake, float seconds)
{
    const int count = SwingCount(shake.vibrato, seconds);
    float heading = Random::Float(0, 360);
    for (int i = 0; i < count - 1; ++i) {
        // Each swing heads roughly opposite to the one before, off by up to `randomness` degrees.
        heading += 180 + Random::Float(-shake.randomness, shake.randomness);
        const Vec3 direction(Direction(heading), (i % 2 == 0 ? 1 : -1) * Random::Float(0.5f, 1));
        offsets.push_back(direction * shake.strength * (shake.fadeOut ? 1 - 1.f * i / count : 1));
    }
    offsets.emplace_back();
}

Wobble::Wobble(Punch punch, float seconds)
{
    const int count = SwingCount(punch.vibrato, seconds);
    // Swings fade out, and the backward ones are also scaled by the elasticity. An offset of 10
    // with 4 swings and an elasticity of 0.5 gives 10, -3.75, 5 and then 0.
    for (int i = 0; i < count - 1; ++i)
        offsets.push_back(punch.offset * (1 - 1.f * i / count) * (i % 2 == 0 ? 1 : -Clamp01(punch.elasticity)));
    offsets.emplace_back();
}

Vec3 Wobble::At(float share) const
{
    const int spans = std::ssize(offsets) - 1;
    const float place = Clamp01(share) * spans;
    // At a share of 1 this stays in the last span and reaches its end, so offsets[span + 1]
    // exists.
    const int span = std::min(static_cast<int>(place), spans - 1);
    return Mix(offsets[span], offsets[span + 1], Eased(Ease::OutQuad, place - span));
}

} // namespace engine
