#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A picture with a size and a pivot. Lengths are canvas units; see docs/formats/sheets.md.
struct Sprite {
    static constexpr std::string_view assetKind = "sprite";
    static std::shared_ptr<Sprite> Decode(const AssetData& data, std::string_view path);
    /// The whole texture, at one texel to the unit.
    static std::shared_ptr<Sprite> Of(TexturePtr texture);

    /// The same sprite on a texture of its own, exactly as large as the picture, which may be written to.
    std::shared_ptr<Sprite> WritableCopy() const;

    /// The rectangle around its pivot.
    Rect Bounds() const { return {-pivot * size, (1.f - pivot) * size}; }
    /// Whether a point, from the pivot, lies inside the outline, or inside the rectangle when there is none.
    bool Covers(Vec2 point) const;
    /// How far a point lies outside the outline.
    float DistanceTo(Vec2 point) const;

    /// The last part of its path.
    std::string name;
    Picture picture;
    Vec2 size;
    Vec2 pivot{0.5f};
    /// Left, bottom, right, top.
    Vec4 border;
    /// Where the pivot lay on the sheet, from the middle of the screen.
    Vec2 place;
    std::vector<std::vector<Vec2>> outline;
    /// The convex polygon that is drawn, in texture coordinates of the picture; empty for the whole rectangle.
    std::vector<Vec2> hull;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace engine
