/*
 * Registers both masks and lets a ShapeMask take its shape and hit test from its own node, falling
 * back to the base test without a graphic.
 */
#include "engine/ui/Masks.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Graphic.h"

namespace engine {

REGISTER_COMPONENT(RectMask);
REGISTER_COMPONENT(ShapeMask);

const Drawable* ShapeMask::Shape() const
{
    return node->Get<Drawable>().Get();
}

bool ShapeMask::Admits(Vec2 point) const
{
    const Ref<Graphic> graphic = node->Get<Graphic>();
    return graphic ? graphic->Contains(point) : Mask::Admits(point);
}

void ShapeMask::Describe(Fields& fields)
{
    fields("showGraphic", showGraphic);
}

} // namespace engine
