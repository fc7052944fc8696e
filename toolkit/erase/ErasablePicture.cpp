/*
 * Gives a graphic its own writable texture, then maps points to texels and changes their alpha.
 * Take must come first, since the other methods work on the `image` and `copy` it sets. Texel
 * positions are counted from the picture's centre.
 */
#include "toolkit/erase/ErasablePicture.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace game {

void ErasablePicture::Take(Ref<Graphic> graphic)
{
    image = graphic;
    // The node's component must be the very graphic passed in, not merely one of that type beside
    // it. Copying keeps erasure out of a texture that others may show.
    if (const Ref<RawImage> raw = image->node->Get<RawImage>(); raw && raw == image) {
        if (raw->texture)
            raw->texture = raw->texture->Copy();
        else if (raw->sprite)
            raw->texture = raw->sprite->WritableCopy()->picture.texture;
        else
            throw std::logic_error(raw->node->Path() + " has no picture to erase");
        copy = raw->texture;
    } else if (const Ref<Image> plain = image->node->Get<Image>(); plain && plain == image) {
        copy = plain->MakeWritable();
    } else {
        throw std::logic_error(image->node->Path() + " has no image to erase");
    }
}

std::optional<Vec2> ErasablePicture::Under(Vec2 screenPoint) const
{
    return At(ScreenToLocal(image->node, screenPoint));
}

std::optional<Vec2> ErasablePicture::At(Vec2 localPoint) const
{
    const Rect rect = image->node->LocalRect();
    if (rect.Size().x <= 0 || rect.Size().y <= 0)
        return std::nullopt;
    // Scales from rectangle to texture: with a rectangle 200 wide and a texture 400 wide, 50 right
    // of the centre is texel 100. The outermost edge itself counts as a miss.
    const Vec2 texels = (localPoint - rect.Centre()) * copy->Size() / rect.Size();
    const Vec2 half = copy->Size() / 2.f;
    if (!(-half.x < texels.x && texels.x < half.x && -half.y < texels.y && texels.y < half.y))
        return std::nullopt;
    return texels;
}

int ErasablePicture::CountVisible() const
{
    int count = 0;
    for (const Texel& texel : copy->Texels())
        count += texel.a != 0;
    return count;
}

float ErasablePicture::SetAlpha(int i, int j, float alpha)
{
    // Shifts from centred to corner-based places: in a picture 400 wide, -200 is column 0.
    copy->SetAlpha(i + Width() / 2, j + Height() / 2, alpha);
    return Alpha(i, j);
}

} // namespace game
