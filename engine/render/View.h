#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {

/// A half-line, with a direction of length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An upright box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Of(Rect rect) { return {{rect.min, 0}, {rect.max, 0}}; }
    Bounds Including(Vec3 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) / 2.f; }
};

/// What a camera sees at one moment. By default, what the main camera sees at the start.
struct View {
    static constexpr float defaultSize = 15.6f;
    static constexpr float defaultZ = -100;

    Vec3 position{0, 0, defaultZ};
    Quat rotation{1, 0, 0, 0};
    /// Half the height that an orthographic view shows.
    float size = defaultSize;
    /// The vertical angle of a perspective view; 0 for an orthographic one.
    float fieldOfView = 0;

    /// From the world to the space in which the eye is at the origin and looks along z.
    Mat4 ToEye() const;
    /// From there to clip space.
    Mat4 Projection() const;
    /// Half the height shown at that distance.
    float HalfHeightAt(float distance) const;
    float DistanceTo(Vec3 point) const { return glm::dot(point - position, rotation * Vec3(0, 0, 1)); }

    Vec3 ScreenToWorld(Vec2 point, float distance) const;
    Vec2 WorldToScreen(Vec3 point) const;
    Ray ScreenRay(Vec2 point) const;
    /// The point of the x-y plane of a space that is seen at a screen point; nothing when the plane is seen edge on.
    std::optional<Vec2> ScreenToPlane(Vec2 point, const Mat4& toWorld) const;
};

/// Whether the x and y axes of a space run along those of the screen.
bool IsUpright(const Mat4& toClip);
/// The screen rectangle around a box. All of the screen when it reaches behind the eye; nothing when it is all behind.
std::optional<Rect> ScreenBounds(const Bounds& box, const Mat4& toClip);

} // namespace engine
