#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A sprite in the world, standing on its pivot, a hundred of its units to the world's one.
class SpriteView : public Drawable {
public:
    SpritePtr sprite;
    /// In world units, when it is not to be the sprite's own.
    std::optional<Vec2> size;
    bool flipX = false;
    bool flipY = false;

    void Draw(Painter& painter) const override;
    Bounds LocalBounds() const override;
    void Describe(Fields& fields) override;

    /// The rectangle that its sprite is laid over, running backwards on a flipped axis.
    Rect Placement() const;
};

} // namespace engine
