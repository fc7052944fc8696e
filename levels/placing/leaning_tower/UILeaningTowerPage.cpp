#include "levels/placing/leaning_tower/UILeaningTowerPage.h"

#include <cmath>

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr float towerSpeed = 10;
/// The tower leans no more than this either way.
constexpr float mostLean = 15;
/// Let go less than this far from upright, it stands.
constexpr float uprightWithin = 2;
constexpr float straightenSeconds = 0.1f;
constexpr float flagSeconds = 0.5f;
/// A tick is felt at every mark of so many degrees, within half a degree past it.
constexpr float tickEvery = 3;
constexpr float tickWidth = 0.5f;

} // namespace

REGISTER_COMPONENT(UILeaningTowerPage);
REGISTER_COMPONENT(LeaningTowerController);

// The page

void UILeaningTowerPage::OnCreate()
{
    cloudList = {node->Find("cloud1"), node->Find("cloud2")};
}

void UILeaningTowerPage::OnUpdate()
{
    // The screen's width in canvas units, as the clouds' places are.
    const float halfWidth = std::floor(node->Size().x / 2);
    for (std::size_t i = 0; i < cloudList.size(); ++i) {
        const Ref<Node>& cloud = cloudList[i];
        Vec2 at = cloud->AnchoredPosition();
        at.x += speedList[i] * Time::Delta();
        if (at.x > cloud->Size().x + halfWidth)
            at.x = -halfWidth - cloud->Size().x;
        cloud->SetAnchoredPosition(at);
    }
}

// The tower

void LeaningTowerController::OnCreate()
{
    page = node->GetAbove<UILeaningTowerPage>();
    flagRect = node->Find("flag");
    speed = towerSpeed;
    isReverse = true;
}

void LeaningTowerController::OnBeginDrag(const PointerEvent& event)
{
    if (willWin)
        return;
    RotateComponent::OnBeginDrag(event);
    Audio().PlayAMB("shitouyidong");
}

void LeaningTowerController::OnDrag(const PointerEvent& event)
{
    if (willWin)
        return;
    const Vec3 before = node->Angles(Space::Local);
    RotateComponent::OnDrag(event);
    if (before.z == mostLean || before.z == 360 - mostLean || std::fmod(before.z, tickEvery) >= tickWidth) {
        isvir = false;
    } else if (!isvir) {
        isvir = true;
        Vibrate(20, 0, 0.5f, 0.5f);
        Log("Vibrate:20");
    }
    if (std::abs(DeltaAngle(0, node->Angle(Space::Local))) > mostLean)
        node->SetAngles(before, Space::Local);
}

void LeaningTowerController::OnEndDrag(const PointerEvent&)
{
    Audio().StopAMB("shitouyidong");
    if (willWin)
        return;
    const float angle = Wrap(node->Angle(Space::Local), 360);
    if (angle >= uprightWithin && angle <= 360 - uprightWithin)
        return;
    willWin = true;
    Start(StandUp());
}

Routine LeaningTowerController::StandUp()
{
    co_await node->RotateTo(Vec3(0), straightenSeconds, Space::Local);
    co_await flagRect->MoveYTo(flagRect->Size().y, flagSeconds, Space::Anchored).SetEase(Ease::OutBack);
    page->Win();
    Audio().PlayEFF("shitoufangxia");
}

} // namespace game
