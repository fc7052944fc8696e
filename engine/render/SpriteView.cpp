/*
 * Lays a sprite over a rectangle around its pivot for drawing, and reports the same rectangle, its
 * corners put in order, as the local bounds.
 */
#include "engine/render/SpriteView.h"

#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(SpriteView);

void SpriteView::Draw(Painter& painter) const
{
    if (sprite)
        painter.DrawSprite(*sprite, Placement());
}

Bounds SpriteView::LocalBounds() const
{
    const Rect rect = sprite ? Placement() : Rect();
    return Bounds::Of({glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)});
}

void SpriteView::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields("sprite", sprite);
    fields("size", size);
    fields("flipX", flipX);
    fields("flipY", flipY);
}

Rect SpriteView::Placement() const
{
    // Needs a sprite even when `size` is set. A width of 2 with pivot 0.25 spans -0.5 to 1.5, or
    // 0.5 to -1.5 when flipped.
    const Vec2 extent = size.value_or(sprite->size / canvasUnitsPerWorldUnit) * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    return {-sprite->pivot * extent, (1.f - sprite->pivot) * extent};
}

} // namespace engine
