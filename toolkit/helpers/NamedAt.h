#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/ui/Picking.h"

namespace game {

/// The frontmost node at a screen point whose picture catches the pointer and whose name is one of these; empty when
/// there is none. A place that only its name marks, such as a drop area, is found under what lies over it.
inline Ref<Node> NamedAt(Vec2 screenPoint, std::initializer_list<std::string_view> names)
{
    for (const Ref<Graphic>& graphic : GraphicsAt(screenPoint))
        for (std::string_view name : names)
            if (graphic->node->name == name)
                return graphic->node;
    return {};
}

} // namespace game
