/*
 * Lets the player drag oranges on a joint and decides when the pile is finished. Contact callbacks
 * set two flags on each orange, its OnUpdate turns them, with speed and grip, into isOk, and the
 * page polls isOk on its direct children every frame until the level is won.
 */
#include "levels/physics/cat_orange/CatOrangePage.h"

#include <cmath>

namespace game {
namespace {

/// An orange at rest moves slower than this, in world units and degrees a second.
constexpr float restSpeed = 0.2f;
constexpr float restSpin = 2;

bool IsOrange(const Ref<Node>& other)
{
    // The cat's node, "OrangeCat", matches as well, so lying on the cat counts as lying on an
    // orange.
    return other->name.find("Orange") != std::string::npos;
}

} // namespace

REGISTER_COMPONENT(CatOrangePage);
REGISTER_COMPONENT(CatOrangeController);

void CatOrangePage::Describe(Fields& fields)
{
    UILevel::Describe(fields);
    fields("isUp", isUp);
}

void CatOrangePage::OnCreate()
{
    catSG = node->Find("OrangeCat")->Get<Skeleton>();
}

void CatOrangePage::WakeUp()
{
    if (!isUp)
        catSG->Play("zhengyandaiji", true);
}

void CatOrangePage::OnUpdate()
{
    if (!IsWin)
        CheckWin();
}

void CatOrangePage::CheckWin()
{
    std::vector<Ref<CatOrangeController>> oranges;
    for (const Ref<Node>& child : node->Children())
        if (const auto orange = child->Get<CatOrangeController>()) {
            // One unsettled orange ends the check, so nothing is frozen until all of them pass in
            // the same frame.
            if (!orange->isOk)
                return;
            oranges.push_back(orange);
        }
    for (const Ref<CatOrangeController>& orange : oranges)
        orange->Freeze();
    catSG->Play("zhuanhuan");
    Win();
}

void CatOrangeController::OnCreate()
{
    rb = node->Get<Body2D>();
    page = node->GetAbove<CatOrangePage>();
    rt = node;
    tj = node->Get<TargetJoint2D>();
}

void CatOrangeController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    page->WakeUp();
    isDown = true;
    // The anchor is in the orange's own space and the target in the world's. Both are set before
    // the joint is enabled, so it does not pull towards the target of an earlier grip.
    tj->anchor = Vec2(rt->ToLocal(event.WorldPosition()));
    tj->target = event.WorldPosition();
    tj->SetEnabled(true);
    Vibrate(15, 0, 0.8f, 1);
    Audio().PlayEFF("juzipeng");
}

void CatOrangeController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused() || !isDown)
        return;
    tj->target = event.WorldPosition();
}

void CatOrangeController::OnPointerUp(const PointerEvent&)
{
    if (page->IsWin)
        return;
    tj->SetEnabled(false);
    isDown = false;
    Vibrate(15, 0, 0.8f, 0.3f);
    Audio().PlayEFF("juzipeng");
}

void CatOrangeController::Touch(const Contact2D& contact)
{
    if (!IsOrange(contact.node))
        isColliderOther = true;
    else if (contact.node->Position().y < node->Position().y)
        isColliderOrange = true;
}

void CatOrangeController::OnCollisionEnd(const Contact2D& contact)
{
    // The flags do not count contacts, so this clears one even if another contact of its kind
    // remains; OnCollisionStay then sets it again through Touch.
    if (IsOrange(contact.node))
        isColliderOrange = false;
    else
        isColliderOther = false;
}

void CatOrangeController::OnUpdate()
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    isOk = !isDown && !isColliderOther && isColliderOrange && glm::length(rb->velocity) < restSpeed &&
           std::abs(rb->angularVelocity) < restSpin;
}

} // namespace game
