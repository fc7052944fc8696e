#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace game {

using namespace engine;

/// A writable copy of an image's picture, shown by the image in place of the source, which stays whole for the next
/// visit to the level. Points on it are measured in texels from its middle, whatever size the image is drawn at.
class ErasablePicture {
public:
    /// Copies the picture of an `Image` or a `RawImage` and shows the copy.
    void Take(Ref<Graphic> image);
    bool IsTaken() const { return copy != nullptr; }

    /// The point of the picture under a screen point, when it lies strictly inside the picture.
    std::optional<Vec2> Under(Vec2 screenPoint) const;
    /// The same for a point already in the image's own space.
    std::optional<Vec2> At(Vec2 localPoint) const;

    int Width() const { return copy->Width(); }
    int Height() const { return copy->Height(); }
    /// Texels whose alpha is not 0.
    int CountVisible() const;

    /// A texel by its offset from the middle, as the brushes count it; false outside the picture.
    bool Contains(int i, int j) const { return copy->Contains(i + Width() / 2, j + Height() / 2); }
    float Alpha(int i, int j) const { return copy->Alpha(i + Width() / 2, j + Height() / 2); }
    /// Keeps the colour, and returns the alpha as it is stored, which may round to 0 before the value given does.
    float SetAlpha(int i, int j, float alpha);

private:
    Ref<Graphic> image;
    TexturePtr copy;
};

} // namespace game
