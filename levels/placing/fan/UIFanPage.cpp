#include "levels/placing/fan/UIFanPage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "toolkit/helpers/UtilityHelper.h"

namespace game {
namespace {

/// A blade let go this near its place snaps into it.
constexpr float snapWithin = 2;
/// Every blade must stand this near for the win.
constexpr float winWithin = 1;
constexpr float clickStep = 5;

/// The whole number nearest to x, an exact half going to the lower one.
int NearestLowHalf(float x)
{
    return static_cast<int>(std::ceil(x - 0.5f));
}

} // namespace

REGISTER_COMPONENT(UIFanPage);
REGISTER_COMPONENT(FanController);

void UIFanPage::CheckWin()
{
    // The stand and the wall are children of the page too, but only the blades turn.
    for (const Ref<Node>& part : node->Children())
        if (const Ref<FanController> blade = part->Get<FanController>(); blade && blade->Misalignment() > winWithin)
            return;
    Win();
}

void FanController::Describe(Fields& fields)
{
    STurnAroundComponent::Describe(fields);
    fields("page", page);
    fields("minRotate", minRotate);
    fields("maxRotate", maxRotate);
}

void FanController::OnCreate()
{
    if (!page)
        page = node->GetAbove<UIFanPage>();
    child = node->Child(0);
}

float FanController::Misalignment() const
{
    return UtilityHelper::CheckAngle(node->Angle(Space::Local), -child->Angle(Space::Local));
}

void FanController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    STurnAroundComponent::OnDrag(event);
    const float angle = std::clamp(DeltaAngle(0, node->Angle(Space::Local)), static_cast<float>(minRotate),
                                   static_cast<float>(maxRotate));
    node->SetAngles({0, 0, angle}, Space::Local);
    if (const int step = NearestLowHalf(angle / clickStep); step != lastnum) {
        lastnum = step;
        Audio().PlayEFF(Random::Int(0, 2) == 0 ? "chuanlianda" : "chuanlianda2");
    }
}

void FanController::OnEndDrag(const PointerEvent&)
{
    if (IsGameLevelPaused() || Misalignment() >= snapWithin)
        return;
    Audio().PlayEFF("ding");
    Vibrate(15, 0, 0.8f, 1);
    node->SetAngles(-child->Angles(Space::Local), Space::Local);
    page->CheckWin();
}

} // namespace game
