/*
 * A finger stroke becomes damage to slimes, and the level runs from one big slime to four small
 * ones. While the finger is down, the page moves a marker with a trail, and the marker's trigger
 * callbacks judge each stroke and report a long enough one to the page. A hit takes one point off
 * the slime's slider at once, but what follows waits for the animations: back to idle, or fade,
 * death and removal. The big slime's death brings on the small ones, and the level is won when the
 * last of those is gone.
 */
#include "levels/cut/slime/UISlimePage.h"

#include "engine/core/Random.h"
#include "engine/effects/Trail.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

/// The marker's depth, in front of everything.
constexpr float pointerZ = -10;
/// In world units: a shorter stroke through a slime does not count.
constexpr float leastSlash = 3;
constexpr float mixSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(UISlimePage);
[[maybe_unused]] static const bool isPointerMonoRegistered =
    RegisterComponent("UISlimePointerMono", &MakeComponent<UISlimePage::PointerMono>);

void UISlimePage::OnCreate()
{
    pool = node->Find("pool");
    slime_big = node->Get<Skeleton>("slime_big");
    slime_small1 = node->Get<Skeleton>("slime_small1");
    slime_small2 = node->Get<Skeleton>("slime_small2");
    slime_small3 = node->Get<Skeleton>("slime_small3");
    slime_small4 = node->Get<Skeleton>("slime_small4");
    pointer = node->Find("pointer");
    pointer->Add<PointerMono>();
}

void UISlimePage::OnUpdate()
{
    if (IsGameLevelPaused())
        return;
    const Ref<Trail> trail = pointer->Get<Trail>();
    const Vec3 at(Input::WorldPosition(), pointerZ);
    if (Input::WasPressed()) {
        // Off while it jumps, so that no streak joins the old place and the new.
        trail->SetEnabled(false);
        pointer->SetPosition(at);
        trail->SetEnabled(true);
    } else if (Input::IsHeld()) {
        pointer->SetPosition(at);
    }
}

void UISlimePage::HitSlime(Ref<Node> slimeNode)
{
    const Ref<Skeleton> slime = slimeNode->Get<Skeleton>();
    const Ref<Slider> slider = slimeNode->Get<Slider>("Slider");
    // A slime takes hits only while its slider shows and has points left, so one still making its
    // debut or already dying ignores strokes.
    if (!slider->node->IsActiveInTree() || slider->Value() <= 0)
        return;
    Audio().PlayEFF("jiankan");

    const Ref<Skeleton> attack = GetAttack();
    const Vec2 size = slimeNode->Size();
    const Vec2 own = attack->node->Size();
    // Keeps the effect well inside the slime. With a slime 500 by 400 and an effect 100 by 100, y
    // falls between 20 and 380, and x between -80 and 80.
    const float y = Random::Float(own.y / 5, size.y - own.y / 5);
    const float x = Random::Float(own.x / 5 - size.x / 5, size.x / 5 - own.x / 5);
    attack->node->SetParent(slimeNode);
    attack->node->SetLocalPosition(Vec3(x, y, 0));
    attack->node->SetActive(true);
    SpineHelper::PlayAnimation(attack, 0, "animation", false)->onComplete.Add(this, [this, attack] {
        attack->node->SetActive(false);
        attack->node->SetParent(pool);
    });

    SpineHelper::PlayAnimation(slime, 0, "idle", "BeAttack", mixSeconds, false)
        ->onComplete.Add(this, [this, slime, slider] { AfterHit(slime, slider); });
    ReduceBlood(slider);
}

Ref<Skeleton> UISlimePage::GetAttack()
{
    // One effect must stay in the pool as the source for copies, so the first is lent out only
    // when there are two or more.
    if (pool->ChildCount() >= 2)
        return pool->Child(0)->Get<Skeleton>();
    const Ref<Node> copy = pool->Child(0)->Copy(pool);
    copy->SetAngles({0, 0, static_cast<float>(Random::Int(0, 359))});
    return copy->Get<Skeleton>();
}

void UISlimePage::ReduceBlood(Ref<Slider> slider)
{
    // The value drops at once, so AfterHit already reads the new one, while Fill2 glides after it:
    // from 3 of 5, it eases to 0.4.
    const float old = slider->Value();
    slider->SetValue(old - 1);
    slider->node->Get<Image>("Fill Area/Fill2")->FillTo((old - 1) / slider->max, 0.5f);
}

void UISlimePage::AfterHit(Ref<Skeleton> slime, Ref<Slider> slider)
{
    if (slider->Value() > 0) {
        SpineHelper::PlayAnimation(slime, 0, "BeAttack", "idle", mixSeconds, true);
        return;
    }
    DoFade(slime->node);
    Audio().PlayEFF("shilaimubaozha");
    SpineHelper::PlayAnimation(slime, 0, "BeAttack", "dead", mixSeconds, false)->onComplete.Add(this, [this, slime] {
        Die(slime);
    });
}

void UISlimePage::DoFade(Ref<Node> slime)
{
    for (const Ref<Image>& image : slime->GetInSubtree<Image>())
        if (image->node->IsActiveInTree())
            image->FadeTo(0, 1);
}

void UISlimePage::Die(Ref<Skeleton> slime)
{
    // Switched off before the check below, so that the last small slime counts itself as gone.
    slime->node->SetActive(false);
    if (slime->node->name.find("big") != std::string::npos) {
        for (const Ref<Skeleton>& small : {slime_small1, slime_small2, slime_small3, slime_small4})
            ShowSlime_Small(small);
    } else if (!slime_small1->node->IsActive() && !slime_small2->node->IsActive() && !slime_small3->node->IsActive() &&
               !slime_small4->node->IsActive()) {
        Win();
    }
}

void UISlimePage::ShowSlime_Small(Ref<Skeleton> slime)
{
    slime->node->SetActive(true);
    // The slider appears only when the debut ends, and from then on the slime can be hit.
    SpineHelper::PlayAnimation(slime, 0, "debut", false)->onComplete.Add(this, [slime] {
        slime->node->Find("shadow")->SetActive(true);
        slime->node->Find("Slider")->SetActive(true);
        SpineHelper::PlayAnimation(slime, 0, "idle", true);
    });
}

void UISlimePage::PointerMono::OnCreate()
{
    page = node->GetAbove<UISlimePage>();
}

void UISlimePage::PointerMono::OnTriggerBegin(const Contact2D& contact)
{
    if (contact.node->name.find("slime_") == std::string::npos)
        return;
    triggerName = contact.node->name;
    startPos = node->Position();
}

void UISlimePage::PointerMono::OnTriggerEnd(const Contact2D& contact)
{
    // Only the slime entered last counts, and the distance is straight from entry to exit: going
    // in and coming back out at the same spot does nothing.
    const std::string& name = contact.node->name;
    if (name.find("slime_") == std::string::npos || name != triggerName ||
        Distance(Vec2(node->Position()), startPos) <= leastSlash)
        return;
    page->HitSlime(contact.node);
    Vibrate(15, 0, 0.6f, 0.8f);
}

} // namespace game
