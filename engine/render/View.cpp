/*
 * Converts points between the world, the eye's space, clip space and the screen, whose middle lies
 * at half its size. ScreenToWorld and WorldToScreen both scale by HalfHeightAt, so they undo each
 * other at the same distance, and ScreenRay and ScreenToPlane build on the former. ScreenBounds
 * goes through clip space instead, with a matrix from the caller.
 */
#include "engine/render/View.h"

#include "engine/core/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>

namespace engine {
namespace {

constexpr float aspect = Screen::width / Screen::height;
constexpr float nearest = 0.3f;
constexpr float farthest = 1000;
constexpr float tiny = 1e-6f;

Vec2 ClipToScreen(Vec4 clip)
{
    return (Vec2(clip) / (std::abs(clip.w) > tiny ? clip.w : tiny) + 1.f) * Screen::size / 2.f;
}

} // namespace

Mat4 View::ToEye() const
{
    // The conjugate undoes a rotation only while the quaternion has length 1. The translation is
    // applied first.
    return glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Mat4 View::Projection() const
{
    if (fieldOfView > 0)
        return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearest, farthest);
    // What is moved to the pointer often lands on the camera's own plane, and is still to be seen.
    return glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, -farthest, farthest);
}

float View::HalfHeightAt(float distance) const
{
    return fieldOfView > 0 ? distance * std::tan(Radians(fieldOfView) / 2) : size;
}

Vec3 View::ScreenToWorld(Vec2 point, float distance) const
{
    const Vec2 offset = (point - Screen::size / 2.f) * (2 * HalfHeightAt(distance) / Screen::height);
    return position + rotation * Vec3(offset, distance);
}

Vec2 View::WorldToScreen(Vec3 point) const
{
    const Vec3 seen = glm::conjugate(rotation) * (point - position);
    const float halfHeight = HalfHeightAt(seen.z);
    return Screen::size / 2.f + Vec2(seen) * (Screen::height / 2 / (std::abs(halfHeight) > tiny ? halfHeight : tiny));
}

Ray View::ScreenRay(Vec2 point) const
{
    // In a perspective view, distance 0 is the eye itself, as the half height there is 0. In an
    // orthographic one the origin moves with the point and the rays run parallel.
    const Vec3 origin = ScreenToWorld(point, 0);
    return {origin, Normalized(ScreenToWorld(point, farthest) - origin)};
}

std::optional<Vec2> View::ScreenToPlane(Vec2 point, const Mat4& toWorld) const
{
    const Ray ray = ScreenRay(point);
    // Solves origin + t * direction = corner + x * right + y * up for x and y by Cramer's rule; t
    // drops out, so the plane may also be met behind the origin.
    const Vec3 across = glm::cross(ray.direction, Vec3(toWorld[1]));
    const Vec3 up = glm::cross(Vec3(toWorld[0]), ray.direction);
    const float area = glm::dot(Vec3(toWorld[0]), across);
    if (std::abs(area) < tiny * tiny)
        return std::nullopt;
    const Vec3 offset = ray.origin - Vec3(toWorld[3]);
    return Vec2(glm::dot(offset, across), glm::dot(offset, up)) / area;
}

bool IsUpright(const Mat4& toClip)
{
    constexpr float tolerance = 1e-4f;
    // Adds up how far x leaks into y, y into x, and both into w, where they would change the scale
    // across the shape. Measured against the x scale, so that zoom does not matter.
    const float slant = std::abs(toClip[0].y) + std::abs(toClip[1].x) + std::abs(toClip[0].w) + std::abs(toClip[1].w);
    return slant <= tolerance * std::abs(toClip[0].x);
}

std::optional<Rect> ScreenBounds(const Bounds& box, const Mat4& toClip)
{
    constexpr float huge = std::numeric_limits<float>::max();
    // Bit 4 of the corner's number picks z, so a flat box is done after the first 4.
    const int corners = box.min.z == box.max.z ? 4 : 8;
    Rect bounds{Vec2(huge), Vec2(-huge)};
    int behind = 0;
    for (int corner = 0; corner < corners; ++corner) {
        const Vec4 clip = toClip * Vec4(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                        corner & 4 ? box.max.z : box.min.z, 1);
        const Vec2 point = ClipToScreen(clip);
        if (!std::isfinite(point.x + point.y))
            return std::nullopt;
        // A point with w below 0 projects mirrored, so a rectangle around it would not enclose
        // what is seen.
        behind += clip.w <= 0;
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    if (behind == corners)
        return std::nullopt;
    return behind > 0 ? Rect{{}, Screen::size} : bounds;
}

} // namespace engine
