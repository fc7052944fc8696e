#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/render/View.h"
#include "engine/scene/Node.h"

namespace engine {

class Painter;

/// The base of everything that is drawn, on a canvas or in the world.
class Drawable : public Component {
public:
    /// Multiplies whatever it draws.
    Color color;
    Material material;

    Tween ColorTo(Color to, float seconds);
    Tween FadeTo(float alpha, float seconds);

    /// Hands its triangles to the painter. This may be called any number of times in a frame, or never, and must not
    /// change the scene.
    virtual void Draw(Painter& painter) const = 0;
    /// Opaque bodies hide things by depth. In the world they are drawn before all else of their layer and order.
    virtual bool HasSolids() const { return false; }
    virtual void DrawSolids(Painter&) const {}
    /// Glass sorts by its nearest point instead of its pivot, so that it is drawn over what it holds.
    virtual bool HasGlass() const { return false; }
    /// The world point whose depth it is sorted by, when that is not its node's (on a canvas, not that of the canvas):
    /// a line through points in the world lies at their depth.
    virtual std::optional<Vec3> DepthPoint() const { return std::nullopt; }
    /// The box around what it draws, in its node's space.
    virtual Bounds LocalBounds() const { return Bounds::Of(node->LocalRect()); }
    /// Whether that box is in its camera's view.
    bool IsOnScreen() const;

    void Describe(Fields& fields) override;
};

} // namespace engine
