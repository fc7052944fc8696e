/*
 * Runs the tongue's lick and the flies' wandering, which meet in the tongue's collider. A press
 * starts Lick, which plays the attack, stretches the tongue towards the point and widens the
 * collider while drawing it back. A fly that touches the tongue makes itself a child of it, so the
 * tongue's child count serves as the score that Lick checks at its end.
 */
#include "levels/arcade/frog_flies/UIFrogPage.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "toolkit/helpers/PointerReach.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

constexpr int winCount = 6;

float CanvasScale()
{
    return IController::UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
}

} // namespace

REGISTER_COMPONENT(UIFrogPage);
REGISTER_COMPONENT(Bug_FrogController);

// The page

void UIFrogPage::Describe(Fields& fields)
{
    UILevel::Describe(fields);
    fields("needCartoon", needCartoon);
}

void UIFrogPage::OnCreate()
{
    spine_tongue = node->Get<Skeleton>("spine_frog");
    tongue = node->Find("spine_frog/tongue");
    tongueCollider2D = tongue->Get<Collider2D>();
    spine_tongue->SetMix("Idel", "attack", 0.2f);
    spine_tongue->SetMix("attack", "Idel", 0.1f);
}

void UIFrogPage::OnStart()
{
    Audio().PlayAMB("cangying");
}

void UIFrogPage::OnExit()
{
    Audio().StopAMB("cangying");
}

void UIFrogPage::OnPointerDown(const PointerEvent& event)
{
    // Attacking stays set until the tongue is back, so a press during a lick is dropped, not
    // queued.
    if (Attacking || IsGameLevelPaused())
        return;
    Start("Lick", Lick(event.position));
}

Routine UIFrogPage::Lick(Vec2 pressed)
{
    Audio().PlayEFF("bianzi");
    Attacking = true;
    co_await SpineHelper::PlayAnimation(spine_tongue, 0, "attack", false);

    const float scaleFactor = CanvasScale();
    const PointerReach reach = ReachTowards(tongue, pressed);
    const float d = reach.length;
    // A press right on the tongue's root gives no direction, so the last angle stays.
    if (Length(reach.way) > 0)
        tongue->SetAngle(reach.UpAlong());
    const float width = tongue->Size().x;
    co_await tongue->ResizeTo({width, d / scaleFactor}, 0.2f);

    // Out at full length: the whole tongue takes the flies, and keeps doing so while it is drawn back.
    tongueCollider2D->offset = {0, d / (2 * scaleFactor)};
    // The offset is half the length, so the box runs from root to tip: 600 pixels at scale 1.5
    // make 400 units, centred at 200.
    tongueCollider2D->box = {width, d / scaleFactor};
    co_await tongue->ResizeTo({width, 0}, 0.3f);

    tongueCollider2D->box = {1, 1};
    tongueCollider2D->offset = {0, 0};
    SpineHelper::PlayAnimation(spine_tongue, 0, "Idel", true);
    Attacking = false;
    for (const Ref<Node>& fly : tongue->Children())
        fly->SetActive(false);
    if (needCartoon) {
        needCartoon = false;
        Audio().CheckEff("tunyan");
    }
    // Swallowed flies are hidden but remain children, so the count carries over between licks:
    // four earlier and two now make six.
    if (tongue->ChildCount() == winCount) {
        Audio().StopAMB("cangying");
        Win();
    }
}

// A fly

void Bug_FrogController::OnCreate()
{
    page = node->GetAbove<UIFrogPage>();
    bugRect = node;
}

void Bug_FrogController::OnStart()
{
    BugMove();
}

// Waits, flies to a random point and calls itself again, until the page is won. A canvas 1080
// units wide gives x from -440 to 440.
void Bug_FrogController::BugMove()
{
    if (!page || page->IsWin)
        return;
    const Vec2 screen = Screen::size / CanvasScale();
    const Ref<Node> fly = bugRect;
    Tween::Timer(fly, Random::Float(0.2f, 0.5f)).OnComplete(this, [this, fly, screen] {
        const Vec2 to(Random::Float(100 - screen.x / 2, screen.x / 2 - 100), Random::Float(0, screen.y / 2 - 100));
        fly->MoveTo(to, Random::Float(0.5f, 5), Space::Anchored).OnComplete(this, [this] { BugMove(); });
    });
}

void Bug_FrogController::OnTriggerBegin(const Contact2D& contact)
{
    if (!page || !contact.node || contact.node->name != "tongue" || node->Parent() == page->tongue)
        return;
    page->needCartoon = true;
    Audio().PlayEFF("bianzi2");
    // A wait or flight still running would carry the fly off the tongue.
    node->KillTweens();
    node->SetParent(page->tongue);
    // Anchored to the tongue's top edge, the fly rides the tip inwards as the height shrinks to 0.
    node->SetAnchors({0.5f, 1}, {0.5f, 1});
    node->SetPivot({0.5f, 1});
    node->SetAnchoredPosition({0, 0});
    node->Get<Skeleton>()->timeScale = 0;
    Vibrate(15, 0, 0.8f, 0.8f);
}

void Bug_FrogController::OnDestroy()
{
    if (const Ref<Skeleton> skeleton = node->Get<Skeleton>())
        skeleton->timeScale = 1;
}

} // namespace game
