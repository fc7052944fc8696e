/*
 * Applies a group's alpha and pointer blocking to the draw scope, while interactability is looked
 * up on demand through the parents.
 */
#include "engine/ui/Group.h"

#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(Group);

bool Group::IsInteractable(Ref<Node> node)
{
    // An enabled group that allows interaction does not end the walk, so one higher up can still
    // forbid it.
    for (; node; node = node->Parent())
        if (const Ref<Group> group = node->Get<Group>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return true;
}

Tween Group::FadeTo(float to, float seconds)
{
    return TweenValue(
        this, [this] { return alpha; }, [this](float value) { alpha = value; }, to, seconds);
}

void Group::Modify(DrawScope& scope) const
{
    scope.alpha *= Clamp01(alpha);
    // A group can clear this flag but not set it again.
    scope.catchesPointer &= blocksRays;
}

void Group::Describe(Fields& fields)
{
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRays", blocksRays);
}

} // namespace engine
