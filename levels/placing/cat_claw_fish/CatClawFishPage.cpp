/*
 * Lets fish be carried to the cats' paws. A press claims the page's currentObj and sends up the
 * paws that have caught nothing; the release clears it and sends them back, so a second fish
 * cannot be taken meanwhile. During the carry, contacts keep clawObj at the paw area that the fish
 * touches, and the release reads it to choose between lying down, being caught and jumping away. A
 * caught fish moves under its paw and no longer counts in CheckWin.
 */
#include "levels/placing/cat_claw_fish/CatClawFishPage.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Canvas.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// How far a paw reaches up, and how fast it goes out and back.
constexpr float reachHeight = 1000;
constexpr float extendSeconds = 0.2f;
constexpr float retractSeconds = 0.3f;
constexpr float liftSeconds = 0.1f;
/// A held fish stays this far inside the sides of the screen, and inside its top and bottom.
constexpr float sideMargin = 100;
constexpr float endMargin = 200;
constexpr int heldOrder = 20;
constexpr int lyingOrder = 5;
const Vec2 liftedShadow{6, -14};
const Vec2 lyingShadow{3, -7};

float RandomTilt()
{
    return Random::Float(-15, 15);
}

} // namespace

REGISTER_COMPONENT(CatClawFishPage);
REGISTER_COMPONENT(CatClawFishClawController);
REGISTER_COMPONENT(CatClawFishController);

void CatClawFishPage::OnCreate()
{
    for (const Ref<Node>& child : node->Children())
        if (const auto claw = child->Get<CatClawFishClawController>())
            clawControllers.push_back(claw);
}

void CatClawFishPage::ExtandAllClaws()
{
    for (const auto& claw : clawControllers)
        claw->ExtandClaw();
}

void CatClawFishPage::RetractAllClaws()
{
    for (const auto& claw : clawControllers)
        claw->RetractClaw();
}

void CatClawFishPage::CheckWin()
{
    for (const Ref<Node>& child : node->Children())
        if (const auto fish = child->Get<CatClawFishController>(); fish && !fish->isOK)
            return;
    Win();
}

void CatClawFishClawController::OnCreate()
{
    clawRt = node->Child(0);
}

void CatClawFishClawController::ExtandClaw()
{
    if (isok)
        return;
    // Stops a retract that may still be running, which would pull against the reach.
    clawRt->KillTweens();
    clawRt->MoveYTo(reachHeight, extendSeconds, Space::Anchored);
}

void CatClawFishClawController::RetractClaw()
{
    if (isok)
        return;
    clawRt->KillTweens();
    clawRt->MoveTo(Vec2(0), retractSeconds, Space::Anchored);
}

void CatClawFishController::OnCreate()
{
    page = node->GetAbove<CatClawFishPage>();
    uIDepth = UIDepth::Of(node);
    fishRt = node->Child(1);
    shadowRt = node->Find("Shadow");
    // Read once here; OnDrag divides the screen's pixels by it to get canvas units.
    scaleFactor = UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
}

void CatClawFishController::OnStart()
{
    node->SetAngle(RandomTilt(), Space::Local);
}

void CatClawFishController::OnPointerDown(const PointerEvent& event)
{
    if (isOK || page->currentObj || page->IsWin || IsGameLevelPaused())
        return;
    page->currentObj = node;
    uIDepth->SetOrder(SortingLayer::GameUI, heldOrder);
    page->ExtandAllClaws();
    // Kept so that the fish does not jump to put its middle under the finger.
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    for (const Ref<Node>& part : {node, fishRt, shadowRt})
        part->KillTweens();
    node->RotateTo(0, liftSeconds, Space::Local);
    fishRt->ScaleTo(1.1f, liftSeconds);
    fishRt->MoveYTo(30, liftSeconds, Space::Anchored);
    shadowRt->MoveTo(liftedShadow, liftSeconds, Space::Anchored);
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("putongnaqi");
}

void CatClawFishController::OnDrag(const PointerEvent& event)
{
    if (isOK || page->currentObj != node || page->IsWin || IsGameLevelPaused())
        return;
    node->SetPosition(Vec3(event.WorldPosition() + posDelta, 0));
    // The world position is set first and read back as an anchored one, because the limits below
    // are in canvas units.
    const Vec2 at = node->AnchoredPosition();
    const Vec2 half = Vec2(Screen::width, Screen::height) / scaleFactor / 2.f;
    const Vec2 size = node->Size();
    // On a screen 1440 wide at a scale of 2, half.x is 360; a fish 200 wide then gets 360 - 100 -
    // 100 = 160 and stays between -160 and 160. Neither limit may fall below zero, since
    // std::clamp needs its low bound to be no higher than its high one.
    const float maxX = half.x - size.x / 2 - sideMargin;
    const float maxY = half.y - size.y / 2 - endMargin;
    node->SetAnchoredPosition({std::clamp(at.x, -maxX, maxX), std::clamp(at.y, -maxY, maxY)});
    // Never left under the buttons at the top or on the hint card's corner.
    Reach::Keep(node);
}

void CatClawFishController::OnPointerUp(const PointerEvent&)
{
    // Unlike the press and the drag, the release also counts during a pause, so the fish is not
    // left claimed.
    if (isOK || page->currentObj != node || page->IsWin)
        return;
    page->currentObj = nullptr;
    // Starts before SetOk marks the catching paw, so that one draws back with its fish too. Marked
    // first, it would ignore this call and stay up.
    page->RetractAllClaws();
    for (const Ref<Node>& part : {node, fishRt, shadowRt})
        part->KillTweens();
    node->RotateTo(RandomTilt(), liftSeconds, Space::Local);
    fishRt->ScaleTo(1, liftSeconds);
    fishRt->MoveYTo(0, liftSeconds, Space::Anchored);
    shadowRt->MoveTo(lyingShadow, liftSeconds, Space::Anchored);
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF("bufangxia");

    if (!clawObj) {
        uIDepth->SetOrder(SortingLayer::GameUI, lyingOrder);
        return;
    }
    // A picture named "FishRed" would be caught by an area named "Red" and by no other.
    if (fishRt->name == "Fish" + clawObj->name) {
        isOK = true;
        Audio().PlayEFF("maojiao");
        // The new parent comes first, because the anchored move to 0 is meant to end at the paw's
        // area.
        node->SetParent(clawObj);
        node->MoveTo(Vec2(0), liftSeconds, Space::Anchored);
        if (const auto claw = clawObj->GetAbove<CatClawFishClawController>())
            claw->SetOk();
        page->CheckWin();
        return;
    }
    // The wrong paw: the fish stays a child of the page and leaps to a random spot, where it can
    // be taken again.
    Audio().PlayEFF("so");
    const Vec2 to(static_cast<float>(Random::Int(-200, 200)), static_cast<float>(Random::Int(-300, 300)));
    node->JumpTo(to, 400, 1, 0.3f, Space::Anchored);
}

// Only the areas of the paws count: neither another fish nor one that a paw already holds is a paw.
void CatClawFishController::OnTriggerStay(const Contact2D& contact)
{
    const Ref<Node> other = contact.node;
    if (other && other->GetAbove<CatClawFishClawController>() && !other->GetAbove<CatClawFishController>())
        clawObj = other;
}

void CatClawFishController::OnTriggerEnd(const Contact2D&)
{
    // The end of any contact clears the paw; while the fish still touches one, the next
    // OnTriggerStay sets it again.
    clawObj = nullptr;
}

} // namespace game
