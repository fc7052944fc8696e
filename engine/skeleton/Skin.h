#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite that bends and stretches with nodes as its bones. It lies unbent where the bones are at its creation.
class Skin : public Graphic {
public:
    SpritePtr sprite;
    std::vector<Ref<Node>> bones;
    /// In a chain the picture stretches evenly from each bone to the next; otherwise all bones pull, as in a jelly.
    bool isChain = true;

    void Draw(Painter& painter) const override;
    Bounds LocalBounds() const override;
    void Describe(Fields& fields) override;

protected:
    void OnAssemble() override;
    void OnCopy(const Component& original) override;

private:
    struct Pull {
        int bone;
        float weight;
        /// The knot in that bone's space.
        Vec3 point;
    };

    /// A corner of the grid over the picture.
    struct Knot {
        Vec2 uv;
        std::vector<Pull> pulls;
    };

    std::vector<Pull> ChainPulls(Vec3 point) const;
    std::vector<Pull> JellyPulls(Vec3 point) const;
    std::vector<Vec3> KnotPositions() const;

    int columns = 0;
    std::vector<Knot> knots;
};

} // namespace engine
