/*
 * Routes a seed's collider events into the drag handlers it has from ChildDragComponent, and adds
 * a vibration, a sound and a shake when OnCanDrag is called.
 */
#include "levels/tap/ui_watermelon/UIWatermelonPage.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(UIWatermelonPage);
REGISTER_COMPONENT(WatermelonController);

void WatermelonController::Describe(Fields& fields)
{
    ChildDragComponent::Describe(fields);
    fields("shakeTime", shakeTime);
    fields("shakeStrength", shakeStrength);
}

void WatermelonController::OnStart()
{
    ChildDragComponent::OnStart();
    // A shadow that is already set is kept; the search may find none, which is why OnCanDrag tests
    // it.
    if (!shadow)
        shadow = page->node->Find("shadow");
}

// The seed hears the finger on its collider, which is asked in every frame that the finger is held, moving or not.
void WatermelonController::OnColliderPress(const PointerEvent& event)
{
    if (!IsGameLevelPaused())
        OnBeginDrag(event);
}

void WatermelonController::OnColliderDrag(const PointerEvent& event)
{
    if (!IsGameLevelPaused())
        OnDrag(event);
}

void WatermelonController::OnColliderRelease(const PointerEvent& event)
{
    // Not held back by a pause, so a seed held when the level pauses can still be let go.
    OnEndDrag(event);
}

void WatermelonController::OnCanDrag()
{
    ChildDragComponent::OnCanDrag();
    Vibrate(20, 0, 1, 0.7f);
    Audio().PlayEFF("kouguazi");
    if (shadow)
        shadow->ShakeRotation(shakeTime, {.strength = Vec3(shakeStrength), .vibrato = 10, .randomness = 90});
    page->parent->ShakeRotation(shakeTime, {.strength = Vec3(shakeStrength), .vibrato = 15, .randomness = 120});
}

} // namespace game
