#pragma once

#include "engine/physics/Layers.h"
#include "engine/physics3d/Contact3D.h"

namespace engine {

/// Where a ray met a collider.
struct RayHit3D {
    Ref<Node> node;
    Ref<Collider3D> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The scene's 3D world. Rays see the live colliders, triggers too, where they are at this moment.
namespace Physics3D {

inline const Vec3 defaultGravity{0, -9.81f, 0};
inline constexpr float endless = std::numeric_limits<float>::infinity();

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// One hit for each collider, the nearest first. A collider around the origin is hit at distance 0.
std::vector<RayHit3D> CastRayAll(const Ray& ray, float length = endless, const LayerFilter& layers = {});
std::optional<RayHit3D> CastRay(const Ray& ray, float length = endless, const LayerFilter& layers = {});
std::optional<RayHit3D> CastRayAt(Collider3D& collider, const Ray& ray, float length = endless);

std::vector<Ref<Collider3D>> Colliders();
int BodyCount();

} // namespace Physics3D
} // namespace engine
