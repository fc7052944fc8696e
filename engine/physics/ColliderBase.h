#pragma once

#include "engine/physics/PhysicsPart.h"
#include "engine/scene/Scene.h"

namespace engine {

/// The shortest line between two shapes; `gap` is 0 or less when they overlap.
template <class Vector>
struct Approach {
    float gap;
    Vector point;
    /// From the second shape towards the first; zero when they overlap deeply.
    Vector normal;
};

/// A shape that follows its node and collides or, as a trigger, notices overlaps. Its fields may be changed at any
/// time.
template <class BodyComponent>
class ColliderBase : public PhysicsPart {
public:
    bool isTrigger = false;
    /// Two colliders rub with the geometric mean of their frictions, and bounce with the larger bounciness.
    float friction = 0.4f;
    float bounciness = 0;

    /// The nearest live body on its node or above. Without one it stands still.
    Ref<BodyComponent> Body() const
    {
        const std::uint64_t version = Scene::Current().StructureVersion();
        if (std::exchange(bodyVersion, version) != version)
            body = FindBody();
        return body;
    }

protected:
    void DescribeSurface(auto& fields)
    {
        fields("isTrigger", isTrigger);
        fields("friction", friction);
        fields("bounciness", bounciness);
    }

private:
    Ref<BodyComponent> FindBody() const
    {
        for (Ref<Node> above = node; above; above = above->Parent())
            if (const Ref<BodyComponent> found = above->Get<BodyComponent>(); found && found->IsLive())
                return found;
        return {};
    }

    mutable Ref<BodyComponent> body;
    mutable std::uint64_t bodyVersion = 0;
};

} // namespace engine
