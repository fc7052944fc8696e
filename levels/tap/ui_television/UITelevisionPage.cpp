#include "levels/tap/ui_television/UITelevisionPage.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "toolkit/helpers/UtilityHelper.h"
#include "toolkit/rotators/Pointing.h"

namespace game {
namespace {

/// How far either side of upright the antenna may swing.
constexpr float swingLimit = 60;
/// How near the right angle the picture is clear.
constexpr float tuned = 5;
/// How far from the right angle the picture is all snow.
constexpr float allSnow = 55;
constexpr float waitBeforeWin = 2;
constexpr float fadeStep = 0.008f;

} // namespace

REGISTER_COMPONENT(UITelevisionPage);

void UITelevisionPage::OnCreate()
{
    spine_tv = node->Find("television/mask/spine_tv")->Get<Skeleton>();
    target = node->Find("television/line");
}

void UITelevisionPage::OnStart()
{
    Audio().PlayAMB("dianshixuehua");
}

void UITelevisionPage::OnUpdate()
{
    if (IsWin || IsGameLevelPaused())
        return;
    if (willWin) {
        time += Time::Delta();
        Audio().StopAMB("dianshixuehua");
        if (time > waitBeforeWin) {
            Win();
            Start("StopSound", StopSound());
            return;
        }
    }
    // The set answers the first finger only, and the mouse is the first finger while its button is held.
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty())
        return;
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Moved) {
        if (willWin)
            return;
        Turn(touch.position);
    }
    const float e = std::abs(UtilityHelper::GetAngle(target->Angle(Space::Local)) - winEuler);
    if (touch.phase == TouchPhase::Ended && !willWin && e <= tuned) {
        Audio().PlayAMB("dianshiboyin");
        willWin = true;
        spine_tv->node->SetActive(false);
        target->RotateTo(Vec3(0, 0, winEuler), 0.1f, Space::Local);
    }
}

void UITelevisionPage::Turn(Vec2 touch)
{
    const Vec3 was = target->Angles(Space::Local);
    if (std::abs(PointUpAxis(*target, touch)) > swingLimit)
        target->SetAngles(was, Space::Local);
    const float e = std::abs(UtilityHelper::GetAngle(target->Angle(Space::Local)) - winEuler);
    Color snow = spine_tv->color;
    snow.a = std::clamp(e / allSnow, 0.0f, 1.0f);
    spine_tv->color = snow;
    if (e <= tuned && !isShow) {
        isShow = true;
        Audio().StopAMB("dianshixuehua");
        Audio().PlayAMB("dianshiboyin");
    } else if (e > tuned && isShow) {
        isShow = false;
        Audio().StopAMB("dianshiboyin");
        Audio().PlayAMB("dianshixuehua");
    }
}

Routine UITelevisionPage::StopSound()
{
    for (float v = 1; v > 0;) {
        v -= fadeStep;
        Audio().SetOneVolume("dianshiboyin", v);
        co_await NextFrame();
    }
    Audio().StopAMB("dianshiboyin");
}

} // namespace game
