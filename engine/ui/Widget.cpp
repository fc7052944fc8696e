/*
 * Answers whether a control can be operated from its own switch, its live state and its groups
 * together.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Group.h"

namespace engine {

bool Widget::IsInteractable() const
{
    return interactable && IsLive() && Group::IsInteractable(node);
}

void Widget::Describe(Fields& fields)
{
    fields("interactable", interactable);
}

} // namespace engine
