/*
 * Lets stones be dragged onto places of the same name, stage by stage. Trigger contacts keep a
 * stone's target current while it lies near its place; the release reads that target, asks the
 * page whether the stage before is complete, and either fixes the stone or leaves it tilted. The
 * page's current object admits one held stone at a time, and a fixed stone ignores the pointer
 * from then on.
 */
#include "levels/placing/cocoon_butterfly/CocoonButterflyPage.h"

#include <charconv>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr std::string_view stagePrefix = "State0";
constexpr int lastStage = 5;
constexpr float liftScale = 1.05f;
constexpr float liftSeconds = 0.1f;
constexpr float dropSeconds = 0.2f;
/// How near its place a stone must lie, in world units, to be laid there.
constexpr float placeDistance = 1;
/// A stone that may not stay is left tilted by up to so many degrees.
constexpr int tilt = 15;

/// The stage of a stone: the number after "State" in the part of its name before "_".
int StageOf(const std::string& name)
{
    // For "State03_cocoon" the head is "State03", and the digit after the six characters of the
    // prefix gives 3. A head no longer than the prefix, or one without digits there, leaves 0.
    const std::string head = name.substr(0, name.find('_'));
    int stage = 0;
    if (head.size() > stagePrefix.size())
        std::from_chars(head.data() + stagePrefix.size(), head.data() + head.size(), stage);
    return stage;
}

} // namespace

REGISTER_COMPONENT(CocoonButterflyPage);
REGISTER_COMPONENT(CocoonButterflyController);

// A stone of stage 1 asks about index 0 and may stay at once; one of stage 5 asks about 4, the
// highest index that can pass. A node that shares the name but has no controller does not hold the
// stage back.
bool CocoonButterflyPage::isTargetItemsOk(int index) const
{
    if (index > lastStage - 1)
        return false;
    if (index <= 0)
        return true;
    const std::string prefix = std::string(stagePrefix) + std::to_string(index);
    for (const Ref<Node>& child : node->Children())
        if (const auto stone = child->Get<CocoonButterflyController>();
            stone && child->name.starts_with(prefix) && !stone->isOk)
            return false;
    return true;
}

void CocoonButterflyPage::CheckWin()
{
    for (const Ref<Node>& child : node->Children())
        if (const auto stone = child->Get<CocoonButterflyController>(); stone && !stone->isOk)
            return;
    Win();
}

void CocoonButterflyController::OnCreate()
{
    page = node->GetAbove<CocoonButterflyPage>();
    uIDepth = UIDepth::Of(node);
    selfIndex = StageOf(node->name);
}

Vec2 CocoonButterflyController::PointerWorld(const PointerEvent& event) const
{
    return Camera::Main()->ScreenToWorld(event.position);
}

void CocoonButterflyController::OnColliderPress(const PointerEvent& event)
{
    if (isOk || page->currentObj)
        return;
    page->currentObj = node;
    // Both counters move on at each press: the first stone gets depth -10 and order 11, the second
    // -11 and 12.
    node->SetZ(static_cast<float>(page->zDepth--), Space::Anchored);
    uIDepth->SetOrder(SortingLayer::GameUI, page->sortId++);
    node->KillTweens();
    node->ScaleTo(liftScale, liftSeconds);
    node->RotateTo(0.f, liftSeconds);
    posDelta = Vec2(node->Position()) - PointerWorld(event);
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("shitouka");
}

void CocoonButterflyController::OnColliderDrag(const PointerEvent& event)
{
    if (!IsHeld() || isOk)
        return;
    const Vec2 wanted = PointerWorld(event) + posDelta;
    node->SetPosition(Vec3(Reach::Nearest(node, wanted), node->Position().z));
}

void CocoonButterflyController::OnColliderRelease(const PointerEvent&)
{
    if (!IsHeld() || isOk)
        return;
    page->currentObj = nullptr;
    node->KillTweens();
    node->ScaleTo(1, dropSeconds);
    if (target && page->isTargetItemsOk(selfIndex - 1)) {
        isOk = true;
        // Orders 1 to 5 keep a fixed stone below those pressed, which start at 11.
        uIDepth->SetOrder(SortingLayer::GameUI, selfIndex);
        node->SetZ(1, Space::Anchored);
        // The place's anchored position is used as the stone's own, so both need the same parent
        // and anchors.
        node->MoveTo(target->AnchoredPosition(), dropSeconds, Space::Anchored);
        page->CheckWin();
        Audio().PlayEFF("ding");
    } else {
        node->RotateTo(static_cast<float>(Random::Int(-tilt, tilt)), dropSeconds);
        Audio().PlayEFF("shitoudala");
    }
    Vibrate(15, 0, 0.8f, 0.4f);
}

// Touching the place is not enough: the target is set only within placeDistance, and dropped again
// beyond it even while the contact lasts.
void CocoonButterflyController::OnTriggerStay(const Contact2D& contact)
{
    if (contact.node->name != node->name)
        return;
    const Vec3 offset = contact.node->Position() - node->Position();
    if (Length(Vec2(offset)) >= placeDistance)
        target = nullptr;
    else if (!target)
        target = contact.node;
}

void CocoonButterflyController::OnTriggerEnd(const Contact2D& contact)
{
    if (contact.node->name == node->name)
        target = nullptr;
}

} // namespace game
