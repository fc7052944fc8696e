#pragma once

#include "engine/physics/Layers.h"
#include "engine/physics2d/Contact2D.h"

namespace engine {

/// Where a ray met a collider.
struct RayHit2D {
    Ref<Node> node;
    Ref<Collider2D> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// The scene's 2D world. Queries see the live colliders, triggers too, where they are at this moment.
namespace Physics2D {

inline const Vec2 defaultGravity{0, -9.81f};
inline constexpr float endless = std::numeric_limits<float>::infinity();

Vec2 Gravity();
void SetGravity(Vec2 gravity);

/// One hit for each collider, the nearest first. A collider around the origin is hit at distance 0.
std::vector<RayHit2D> CastRayAll(Vec2 origin, Vec2 direction, float length = endless, const LayerFilter& layers = {});
std::optional<RayHit2D> CastRay(Vec2 origin, Vec2 direction, float length = endless, const LayerFilter& layers = {});

/// The colliders that overlap a shape, such as `Convex::Circle(centre, radius)`, the lowest z first.
std::vector<Ref<Collider2D>> Overlapping(const Convex& shape, const LayerFilter& layers = {});
std::vector<Ref<Collider2D>> CollidersAt(Vec2 point, const LayerFilter& layers = {});

std::vector<Ref<Collider2D>> Colliders();
int BodyCount();

} // namespace Physics2D
} // namespace engine
