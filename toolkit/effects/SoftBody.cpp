/*
 * Keeps a copy of the resting mesh and one spring per vertex in world space. Each physics step
 * places the resting vertices by the node's present transform, lets the springs chase them, and
 * blends the result into the mesh by height. Since the springs live in the world, moving the node
 * is what stretches them.
 */
#include "toolkit/effects/SoftBody.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Fields.h"

namespace game {
namespace {

/// Below this a vertex comes to rest on its target.
constexpr float restSpeed = 0.001f;

} // namespace

REGISTER_COMPONENT(SoftBody);

void SoftBody::Describe(Fields& fields)
{
    fields("Intensity", Intensity);
    fields("Mass", Mass);
    fields("stiffness", stiffness);
    fields("damping", damping);
}

void SoftBody::OnStart()
{
    meshRenderer = node->Get<MeshView>();
    originalMesh = meshRenderer->mesh.vertices;
    jv.clear();
    for (int id = 0; id < std::ssize(originalMesh); ++id)
        jv.push_back({.Id = id, .Position = node->ToWorld(originalMesh[id])});
}

void SoftBody::OnPhysicsStep()
{
    if (!meshRenderer || originalMesh.empty())
        return;
    // Starts from the resting mesh rather than the last result, so the distortion never builds up.
    std::vector<Vec3> vertexArray = originalMesh;
    float top = std::numeric_limits<float>::lowest(), bottom = std::numeric_limits<float>::max();
    for (const Vec3& vertex : vertexArray) {
        const float y = node->ToWorld(vertex).y;
        top = std::max(top, y);
        bottom = std::min(bottom, y);
    }
    const float height = top - bottom;
    for (JellyVertex& vertex : jv) {
        const Vec3 target = node->ToWorld(vertexArray[vertex.Id]);
        // The weight is `Intensity` at the top and 0 at the bottom: with 1, a vertex a quarter of
        // the way down gets 0.75. A mesh with no height would divide by zero, so it takes one
        // weight throughout.
        const float weight = height > 0 ? Clamp01(Intensity * (1 - (top - target.y) / height)) : Clamp01(Intensity);
        vertex.Shake(target, Mass, stiffness, damping);
        vertexArray[vertex.Id] = Mix(vertexArray[vertex.Id], node->ToLocal(vertex.Position), weight);
    }
    meshRenderer->mesh.vertices = std::move(vertexArray);
}

// Advances by one step with no time factor, so the feel depends on the step rate; `m` must not be
// 0. With the default spring, a vertex at rest 1 away moves 0.75, then 0.75 again, overshooting by
// 0.5 before it swings back.
void SoftBody::JellyVertex::Shake(Vec3 target, float m, float s, float d)
{
    Force = (target - Position) * s;
    velocity = (velocity + Force / m) * d;
    Position += velocity;
    if (Length(velocity + Force + Force / m) < restSpeed)
        Position = target;
}

} // namespace game
