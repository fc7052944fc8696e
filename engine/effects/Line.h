#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A stroke through points, on a canvas or in the world.
class Line : public Drawable {
public:
    std::vector<Vec3> points;
    /// Whether the points are in the world rather than in the node's space.
    bool isWorld = true;
    /// In canvas units, a hundred to the world's one. It keeps its first width and colour to the end unless these are
    /// set.
    float width = 10;
    std::optional<float> endWidth;
    std::optional<Color> endColor;
    /// Round ends. Corners are always round.
    bool hasCaps = true;
    /// A darker or lighter rim inside its width.
    float rim = 0;
    Color rimColor;
    /// Laid along it from left to right: once, or again every `tileLength` canvas units if the sprite repeats.
    SpritePtr sprite;
    float tileLength = 0;

    void Draw(Painter& painter) const override;
    /// With its points in the world, the middle of their depths: a line in front of a canvas is drawn over its pictures
    /// and one behind it under them, wherever its node is.
    std::optional<Vec3> DepthPoint() const override;
    Bounds LocalBounds() const override;
    void Describe(Fields& fields) override;

private:
    void DrawStroke(Painter& painter, float unit, float inset, Color from, Color to) const;
};

} // namespace engine
