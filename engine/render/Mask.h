#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Drawable;

/// Limits where the nodes below its own are seen and catch the pointer.
class Mask : public Component {
public:
    /// What they are seen through; null for the node's rectangle.
    virtual const Drawable* Shape() const { return nullptr; }
    virtual bool ShowsShape() const { return true; }
    /// Whether the pointer gets through at a point of the node's plane.
    virtual bool Admits(Vec2 point) const { return node->LocalRect().Contains(point); }
};

} // namespace engine
