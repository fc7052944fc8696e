#pragma once

#include <vector>

#include "engine/render/MeshView.h"
#include "framework/Framework.h"

namespace game {

/// Makes its node's mesh wobble like jelly when the node moves: the upper vertices lag and spring back, the lower
/// part stays firm. It suits meshes of few vertices, which it rewrites every physics step.
class SoftBody : public Controller {
public:
    /// How far down the object the wobble reaches.
    float Intensity = 1;
    /// The spring of every vertex.
    float Mass = 1;
    float stiffness = 1;
    float damping = 0.75f;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    /// One vertex, which follows where the mesh would put it on a spring.
    struct JellyVertex {
        int Id = 0;
        /// In the world.
        Vec3 Position;
        Vec3 velocity;
        Vec3 Force;

        void Shake(Vec3 target, float m, float s, float d);
    };

    std::vector<Vec3> originalMesh;
    Ref<MeshView> meshRenderer;
    std::vector<JellyVertex> jv;
};

} // namespace game
