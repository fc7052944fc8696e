#include "levels/wipe/ui_iron/UIIronPage.h"

#include "engine/scene/Fields.h"
#include "toolkit/drag/Reach.h"

namespace game {

REGISTER_COMPONENT(UIIronPage);
REGISTER_COMPONENT(IronController);

void IronController::Describe(Fields& fields)
{
    DragComponent::Describe(fields);
    fields("dragScale", dragScale);
    fields("dragScaleAnimTime", dragScaleAnimTime);
}

void IronController::OnCreate()
{
    page = node->GetAbove<UIIronPage>();
    spine_star = page->node->Find("clothing/spine_effect");
    eraseMask = page->node->Get<EraseTransparentMask>("RawImage");
    spine_effect = node->Get<Skeleton>("spine_effect");
    eraseMask->OnEndEraseFunc.Add(this, [this] { OnEndErase(); });
    eraseMask->OnEraseFunc.Add(this, [this](float ratio) { OnErase(ratio); });
}

void IronController::OnDestroy()
{
    Audio().StopEFF("penqiduan");
}

void IronController::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    node->ScaleTo(dragScale, dragScaleAnimTime);
    DragComponent::OnBeginDrag(event);
    Audio().PlayEFF("penqiduan");
}

void IronController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    DragComponent::OnDrag(event);
    // Only drags reach the mask: it arms itself on the first, and from then on presses where the finger moves.
    eraseMask->OnDrag(event);
}

void IronController::OnEndDrag(const PointerEvent& event)
{
    DragComponent::OnEndDrag(event);
    StopSteam(1);
    // Set down, it is smaller than it was while carried: where it was kept in reach at the larger size may leave too
    // little of it clear of the corner of the hint card.
    const Vec3 carried = node->Scale();
    node->SetScale(1);
    const Vec2 settled = Reach::Nearest(node, Vec2(node->Position()));
    node->SetScale(carried);
    if (settled != Vec2(node->Position()))
        node->MoveTo(settled, dragScaleAnimTime);
}

void IronController::OnTriggerEnd(const Contact2D&)
{
    StopSteam(dragScale);
}

void IronController::StopSteam(float scale)
{
    Audio().StopAMB("yundoupenqi");
    Audio().PlayEFF("penqiduan");
    node->ScaleTo(scale, dragScaleAnimTime);
    spine_effect->ClearTrack();
    spine_effect->ResetPose();
    spine_effect->Play("End")->onComplete.Add(this, [this] {
        IsPlaying = false;
        spine_effect->node->SetActive(false);
    });
}

void IronController::OnErase(float ratio)
{
    if (ratio == lastRatio)
        return;
    lastRatio = ratio;
    if (!IsPlaying) {
        IsPlaying = true;
        node->ScaleTo(1, dragScaleAnimTime);
        spine_effect->node->SetActive(true);
        spine_effect->ClearTrack();
        spine_effect->ResetPose();
        spine_effect->Play("start");
        spine_effect->Queue("Loop", true);
        Audio().PlayAMB("yundoupenqi");
    }
    Vibrate(20, 0.2f, 0.5f, 0.5f);
}

void IronController::OnEndErase()
{
    Audio().PlayEFF("xingxing", {this, [] { Audio().PlayEFF("xingxing"); }});
    spine_star->SetActive(true);
    page->Win();
}

} // namespace game
