#pragma once

#include "framework/Framework.h"

namespace game {

/// How far a canvas piece that hangs or shoots from a node, such as a line or a tongue, reaches to a pointer.
struct PointerReach {
    /// From the node to the pointer, in screen pixels.
    Vec2 way;
    /// The length of that way with the pointer on the camera's near plane, so that the canvas's depth from the camera
    /// adds to it.
    float length = 0;

    /// The angle at which a rectangle's up axis points along `way`, or along its opposite.
    float UpAlong(bool opposite = false) const;
};

PointerReach ReachTowards(Ref<Node> from, Vec2 pointer);

} // namespace game
