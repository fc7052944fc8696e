#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Lets the sprite on its node, in the world or on a canvas, be broken into fragments.
class Fracture : public Component {
public:
    int pieces = 12;
    /// How fast the fragments fly apart, in world units a second.
    float speed = 6;

    /// Replaces the node with fragments that fall, touch nothing, and are destroyed after `lifetime` seconds.
    void Break(float lifetime, float gravityScale);

    void Describe(Fields& fields) override;
};

} // namespace engine
