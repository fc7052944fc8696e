/*
 * Lets dragged shears cut balloon strings, and wins once every balloon below the hand has been let
 * go. Contacts between shears and strings keep the page's `triggerBalloonCtrls` up to date. A drag
 * that brings the shears to the snipping angle leads through `Snip` and `CheckWin` to
 * `FlyBalloon`, which frees the balloons in that list. Until then each balloon refits its string
 * and the string's collider every frame.
 */
#include "levels/cut/cut_balloon/UICutBalloonPage.h"

#include <algorithm>

#include "engine/physics2d/Body2D.h"
#include "engine/scene/Fields.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/helpers/UtilityHelper.h"

namespace game {
namespace {

constexpr float snipAngle = -90;
constexpr float snipWindow = 1;
/// So long, that wherever the shears meet the line of a string they touch it.
constexpr float stringReach = 20000;
constexpr float stringThickness = 1;
/// A cut balloon rises this much more strongly than things fall.
constexpr float riseScale = -2.5f;

} // namespace

REGISTER_COMPONENT(UICutBalloonPage);
REGISTER_COMPONENT(ShearsController);
REGISTER_COMPONENT(Balloon_CutController);

// The page

void UICutBalloonPage::OnCreate()
{
    hand = node->Find("hand");
    shearsctrls = node->GetInSubtree<ShearsController>();
    balloonCtrls = hand->GetInSubtree<Balloon_CutController>();
}

void UICutBalloonPage::CheckWin()
{
    if (std::ranges::all_of(shearsctrls, [](const auto& shears) { return shears->isOk(); }))
        FlyBalloon();
}

void UICutBalloonPage::FlyBalloon()
{
    // A balloon touched by two pairs of shears is listed twice; the second `Fly` only sets the
    // same values again.
    for (const Ref<Balloon_CutController>& balloon : triggerBalloonCtrls)
        balloon->Fly();
    triggerBalloonCtrls.clear();
    if (std::ranges::all_of(balloonCtrls, [](const auto& balloon) { return balloon->isFly; }))
        Win();
}

// The shears

void ShearsController::Describe(Fields& fields)
{
    STurnAroundComponent::Describe(fields);
    fields("page", page);
    fields("minRotate", minRotate);
    fields("maxRotate", maxRotate);
    fields("allowRotate", allowRotate);
}

void ShearsController::OnCreate()
{
    if (!page)
        page = node->GetAbove<UICutBalloonPage>();
    ShearsRect = node->Parent();
    minX = ShearsRect->AnchoredPosition().x;
}

bool ShearsController::isOk() const
{
    return UtilityHelper::CheckAngle(node->Angle(Space::Local), snipAngle) < snipWindow;
}

void ShearsController::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    lastAnchorPos = event.position;
    STurnAroundComponent::OnBeginDrag(event);
}

void ShearsController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    Vec2 at = ShearsRect->AnchoredPosition();
    at.x += event.position.x - lastAnchorPos.x;
    // With a start at -400 the holder ranges from -400 to -100: 30 to the right from -110 stops at
    // -100, not -80.
    at.x = at.x < minX ? minX : std::min(at.x, maxX);
    ShearsRect->SetAnchoredPosition(at);
    lastAnchorPos = event.position;

    if (allowRotate) {
        STurnAroundComponent::OnDrag(event);
        // The base class turns the shears first, then the limits apply. `DeltaAngle` gives a
        // signed angle, 270 becoming -90, to match `minRotate` and `maxRotate`.
        const float angle = std::clamp(DeltaAngle(0, node->Angle(Space::Local)), static_cast<float>(minRotate),
                                       static_cast<float>(maxRotate));
        node->SetAngle(angle, Space::Local);
    }
    // One snip for each arrival: angles of -95, -90, -90.4, -80 and -90 in turn snip twice, as
    // -90.4 finds `isFirst` already cleared and -80 sets it again.
    if (!isOk())
        isFirst = true;
    else if (std::exchange(isFirst, false))
        Snip();
}

void ShearsController::Snip()
{
    Audio().PlayEFF("jiandaokacha");
    ShearsRect->ShakeRotation(0.2f, {.strength = Vec3(0, 0, 2), .vibrato = 10, .randomness = 90, .fadeOut = true});
    if (const Ref<Skeleton> blades = node->Get<Skeleton>())
        blades->Play("snip");
    const Ref<Node> effect = ShearsRect->Find("effect");
    effect->SetActive(true);
    const Ref<Skeleton> burst = effect->Get<Skeleton>();
    burst->ClearTrack();
    burst->Play("animation")->onComplete.Add(this, [effect] { effect->SetActive(false); });
    Vibrate(15, 0, 1, 0.8f);
    page->CheckWin();
}

void ShearsController::OnTriggerBegin(const Contact2D& contact)
{
    // The collider met is the string's, a child of the balloon, so the controller is looked up on
    // the parent. Other contacts are ignored.
    const Ref<Node> above = contact.node->Parent();
    if (const auto balloon = above ? above->Get<Balloon_CutController>() : Ref<Balloon_CutController>())
        page->triggerBalloonCtrls.push_back(balloon);
}

void ShearsController::OnTriggerEnd(const Contact2D& contact)
{
    const Ref<Node> above = contact.node->Parent();
    if (const auto balloon = above ? above->Get<Balloon_CutController>() : Ref<Balloon_CutController>()) {
        auto& touching = page->triggerBalloonCtrls;
        // `FlyBalloon` may have emptied the list while the contact lasted, so finding nothing here
        // is normal.
        if (const auto found = std::ranges::find(touching, balloon); found != touching.end())
            touching.erase(found);
    }
}

// A balloon

void Balloon_CutController::OnCreate()
{
    if (!page)
        page = node->GetAbove<UICutBalloonPage>();
    disJoint2D = node->Get<DistanceJoint2D>();
    target = node;
    LineNode = node->Find("GameObject");
    lineCollider2D = LineNode->Get<Collider2D>();
    defaultHeight = LineNode->Size().y;
}

void Balloon_CutController::OnUpdate()
{
    if (isFly)
        return;
    // The string hangs from the balloon's knot to the hand, wherever the balloon floats.
    const Vec2 from = node->Parent()->Position();
    const Vec2 to = LineNode->Position();
    LineNode->SetAngles({0, 0, SignedAngle({0, 1}, to - from)});
    // Size and offset are in the string's own units: 600 in the world at a scale of 1.5 gives a
    // length of 400, and an offset of -200 centres the box on the string.
    const float length = Distance(from, to) / LineNode->WorldScale().y;
    LineNode->SetSize({LineNode->Size().x, length});
    lineCollider2D->box = {stringThickness, stringReach};
    lineCollider2D->offset = {0, -length / 2};
    lineCollider2D->isTrigger = false;
}

void Balloon_CutController::Fly()
{
    // Also keeps `OnUpdate` from stretching the string again, so the default length set below
    // lasts.
    isFly = true;
    node->Get<Collider2D>()->SetEnabled(false);
    disJoint2D->SetEnabled(false);
    node->Get<Body2D>()->gravityScale = riseScale;
    LineNode->SetSize({LineNode->Size().x, defaultHeight});
}

} // namespace game
