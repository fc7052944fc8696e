/*
 * Draws a window of a texture, or of a sprite's picture when there is no texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(RawImage);

void RawImage::SetNativeSize()
{
    if (texture || sprite)
        node->SetSize((texture ? texture->Size() : sprite->size) * uvSize);
}

void RawImage::Draw(Painter& painter) const
{
    const Picture whole = texture || !sprite ? Picture{texture} : sprite->picture;
    // The window is relative to the picture's area: an area from 0.5, 0.25 wide, with offset 0.5
    // starts at 0.5 + 0.125 = 0.625.
    const Vec2 corner = whole.area.min + uvOffset * whole.area.Size();
    painter.LoneQuad({whole.texture, {corner, corner + uvSize * whole.area.Size()}}, node->LocalRect());
}

void RawImage::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("texture", texture);
    fields("uvOffset", uvOffset);
    fields("uvSize", uvSize);
}

} // namespace engine
