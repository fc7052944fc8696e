/*
 * Changes a trigger when a finger presses it or sweeps onto it. A press acts at once, while an
 * entering pointer acts only if the field's `IsDown` is set, which FollowFinger keeps up to date.
 * Both paths end in TriggerFunc, which works once for each trigger and then has the page check for
 * a win.
 */
#include "toolkit/sweep/DragTriggerComponent.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(DragTriggerComponent);

void SweepField::FollowFinger()
{
    if (Input::WasPressed())
        IsDown = true;
    if (Input::WasReleased())
        IsDown = false;
}

void DragTriggerComponent::Describe(Fields& fields)
{
    fields("tirggerSprite", tirggerSprite);
    fields("tirggerSound", tirggerSound);
    fields("IsShake", IsShake);
}

void DragTriggerComponent::OnStart()
{
    if (!page)
        page = node->GetAbove<SweepField>();
    image = node->Get<Image>();
}

void DragTriggerComponent::OnPointerDown(const PointerEvent&)
{
    if (!IsGameLevelPaused())
        TriggerFunc();
}

void DragTriggerComponent::OnPointerEnter(const PointerEvent&)
{
    if (!IsGameLevelPaused() && page && page->IsDown)
        TriggerFunc();
}

Ref<Node> DragTriggerComponent::PageNode() const
{
    // SweepField is not a component itself, so its node is reached by a cast across to Component;
    // a page that is not one gives an empty node, and no shake.
    const auto* component = dynamic_cast<const Component*>(page.Get());
    return component ? component->node : Ref<Node>();
}

void DragTriggerComponent::TriggerFunc()
{
    if (isTrigger)
        return;
    // Set before CheckWin runs, so that a page which looks at the flag there finds this trigger
    // done.
    isTrigger = true;
    image->sprite = tirggerSprite;
    if (!tirggerSound.empty())
        Audio().PlayEFF(tirggerSound);
    if (IsShake && PageNode())
        Plugins().ShakeScreen(PageNode(), 0.5f, 1, 10);
    if (page)
        page->CheckWin();
}

} // namespace game
