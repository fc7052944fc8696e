#pragma once

#include "tools/playtest/play/Play.h"

#include <algorithm>
#include <functional>

namespace playtest {

/// Something flying straight, as seen: where it is, how far it goes in a frame, and how big it is.
struct Flier {
    Vec2 at;
    Vec2 velocity;
    float radius = 0;
};

/// Tells how things fly from where they were first seen. Things that move only in physics steps stand still in some
/// frames, so the way since the first sighting is steadier than the last frame's.
class FlightWatch {
public:
    /// Call once a frame. `guess` is the velocity of a thing not yet seen to move.
    std::vector<Flier> Look(const std::vector<Seen>& things, const std::function<Vec2(const Seen&)>& guess,
                            const std::function<float(const Seen&)>& radius)
    {
        std::vector<Flier> fliers;
        std::vector<Sighting> seen;
        for (const Seen& thing : things) {
            const auto before = std::ranges::find(first, thing, &Sighting::thing);
            const Sighting sighting = before == first.end() ? Sighting{thing, thing.Position(), frame} : *before;
            seen.push_back(sighting);
            const int frames = frame - sighting.frame;
            const Vec2 velocity = frames > 2 ? (thing.Position() - sighting.at) / float(frames) : guess(thing);
            fliers.push_back({thing.Position(), velocity, radius(thing)});
        }
        first = std::move(seen);
        ++frame;
        return fliers;
    }

private:
    struct Sighting {
        Seen thing;
        Vec2 at;
        int frame;
    };
    std::vector<Sighting> first;
    int frame = 0;
};

/// The least gap between a round thing at `spot` and each flier along its straight path over the next `frames`.
inline float Clearance(Vec2 spot, float radius, const std::vector<Flier>& fliers, float frames)
{
    float least = 1e9f;
    for (const Flier& flier : fliers) {
        const float speed2 = glm::dot(flier.velocity, flier.velocity);
        const float t = speed2 > 0 ? std::clamp(glm::dot(spot - flier.at, flier.velocity) / speed2, 0.f, frames) : 0;
        least = std::min(least, Distance(flier.at + flier.velocity * t, spot) - radius - flier.radius);
    }
    return least;
}

} // namespace playtest
