/*
 * Accepts points within the node's rectangle grown by hitPadding, and adds its two pointer
 * settings to the fields of Drawable.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine {

bool Graphic::Contains(Vec2 point) const
{
    return node->LocalRect().Grown(hitPadding).Contains(point);
}

void Graphic::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields("catchesPointer", catchesPointer);
    fields("hitPadding", hitPadding);
}

} // namespace engine
