/*
 * Balloons climb a little each physics step and wrap from top to bottom until the paw's collider
 * touches one. Burst then disables that balloon's collider, lets its string fall, and only
 * afterwards hides it and asks the page to check for a win. The page judges by which children of
 * balloonNode are still active, so hiding a balloon is what counts it.
 */
#include "levels/tap/poke_balloon/UIPokeBalloonPage.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/effects/Line.h"
#include "engine/scene/Fields.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

constexpr float slowest = 0.07f;
constexpr float fastest = 0.1f;
/// How far beyond the top a balloon goes before it comes round, and how far below the bottom it starts again.
constexpr float aboveTop = 600;
constexpr float belowBottom = 500;
constexpr float stringFallSeconds = 1;
/// The arm bows a little, as an arm would.
constexpr float armBow = 0.12f;

} // namespace

REGISTER_COMPONENT(UIPokeBalloonPage);
REGISTER_COMPONENT(PokeBalloonController);
REGISTER_COMPONENT(CatPawController);
// The nested class is registered under a name of its own; the bool exists so that the call runs
// while statics are initialised.
[[maybe_unused]] static const bool isArmMonoRegistered =
    RegisterComponent("PokeBalloonArmMono", &MakeComponent<UIPokeBalloonPage::ArmMono>);

// The page

void UIPokeBalloonPage::OnCreate()
{
    balloonNode = node->Find("balloonNode");
}

void UIPokeBalloonPage::CheckWin()
{
    if (IsWin)
        return;
    for (const Ref<Node>& balloon : balloonNode->Children())
        if (balloon->IsActive())
            return;
    Win();
}

// The arm

void UIPokeBalloonPage::ArmMono::Describe(Fields& fields)
{
    fields("shoulder", shoulder);
}

void UIPokeBalloonPage::ArmMono::OnCreate()
{
    arm = node->Get<Line>();
    paw = node->Find("../paw");
}

void UIPokeBalloonPage::ArmMono::OnLateUpdate()
{
    const Vec2 hand = paw->Position();
    const Vec2 along = hand - shoulder;
    // A quarter turn clockwise, shortened: for a hand 10 above the shoulder, the middle point lies
    // 5 up and 1.2 to the right.
    const Vec2 bow = Vec2(along.y, -along.x) * armBow;
    arm->points = {Vec3(shoulder, 0), Vec3(shoulder + along * 0.5f + bow, 0), Vec3(hand, 0)};
}

// A balloon

void PokeBalloonController::OnCreate()
{
    speed = Random::Float(slowest, fastest);
    page = node->GetAbove<UIPokeBalloonPage>();
    pageHeight = page->node->Size().y;
    rt = node;
}

void PokeBalloonController::OnPhysicsStep()
{
    // Speed is in world units, the wrap below in anchored ones: on a page 2000 high, a balloon
    // past 1600 restarts at -1500 with its x kept.
    rt->SetY(rt->Position().y + speed);
    if (rt->AnchoredPosition().y > pageHeight / 2 + aboveTop)
        rt->SetAnchoredPosition({rt->AnchoredPosition().x, -pageHeight / 2 - belowBottom});
}

// The paw

void CatPawController::OnCreate()
{
    page = node->GetAbove<UIPokeBalloonPage>();
    target = node;
}

void CatPawController::OnStart()
{
    DragComponent::OnStart();
    minX = 0;
    maxX = target->AnchoredPosition().x;
}

void CatPawController::OnTriggerBegin(const Contact2D& contact)
{
    if (contact.node->name == "spine_balloon")
        Burst(contact.node);
}

void CatPawController::Burst(Ref<Node> balloon)
{
    // Comes first, so that the paw can't set off the same balloon again during the second its
    // string takes to fall.
    balloon->Get<Collider2D>()->SetEnabled(false);
    Audio().PlayEFF("qiqiubaozha" + std::to_string(Random::Int(1, 3)));
    SpineHelper::PlayAnimation(balloon->Get<Skeleton>(), 0, "BOOM", false);
    Vibrate(20, 0, 1, 1);
    Plugins().ShakeScreen(page->node, 0.5f, 1, 10);
    const Ref<Node> string = balloon->Find("spine_line");
    string->MoveYTo(-Screen::size.y, stringFallSeconds, Space::Anchored).OnComplete(page, [owner = page, balloon] {
        balloon->SetActive(false);
        owner->CheckWin();
    });
}

} // namespace game
