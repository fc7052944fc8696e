/*
 * Runs a peel sticker from press to release and keeps it on its area. The pointer handlers peel
 * it, then carry it once it is free, while OnUpdate catches it when its middle enters the area and
 * from then on clamps it there. Contacts set isCollision and the tint, and both flags decide isOk.
 * The level's overrides supply the depth, the shake and the meaning of a drop.
 */
#include "toolkit/peel/AreaSticker.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr const char* enterName = "ColliderEnterCoroutine";
constexpr const char* exitName = "ColliderExitCoroutine";
/// The tint of a sticker that touches another.
constexpr Color touching{1, 0.5f, 0.5f, 1};
/// Shares of the way a second as the tint changes.
constexpr float tintRate = 5;
constexpr float homeSeconds = 0.2f;

} // namespace

void AreaSticker::Describe(Fields& fields)
{
    FoldPeelSticker::Describe(fields);
    fields("XYRange", XYRange);
}

void AreaSticker::OnCreate()
{
    FoldPeelSticker::OnCreate();
    originPos = node->Position();
}

void AreaSticker::OnUpdate()
{
    // Worked out before the catch below, so a sticker that arrives in this frame is ok in the next
    // one at the earliest.
    isOk = isLimit && !isCollision;
    const Vec2 at = rt->AnchoredPosition();
    if (isLimit) {
        rt->SetAnchoredPosition({std::clamp(at.x, minX, maxX), std::clamp(at.y, minY, maxY)});
    } else if (XYRange[1] < at.x && at.x < XYRange[0] && XYRange[3] < at.y && at.y < XYRange[2]) {
        // The bounds are copied at the catch; a later change of XYRange does not move them.
        maxX = XYRange[0];
        minX = XYRange[1];
        maxY = XYRange[2];
        minY = XYRange[3];
        isLimit = true;
    }
}

void AreaSticker::OnColliderPress(const PointerEvent& event)
{
    if (Page().IsWin || IsGameLevelPaused())
        return;
    BeginPeel(event.position);
    isOk = false;
    rt->SetZ(static_cast<float>(NextDepth()), Space::Anchored);
}

void AreaSticker::OnColliderDrag(const PointerEvent& event)
{
    if (Page().IsWin || IsGameLevelPaused())
        return;
    if (canMove) {
        FollowFinger(event.position);
        // OnUpdate clamps a sticker that has been on the area, so it needs no other limit here.
        if (isLimit)
            return;
        KeepInReach();
        OnMovedOffArea();
        return;
    }
    if (PeelStep(event.position) != Peel::Freed)
        return;
    Audio().StopEFF("tiezhikaishi");
    Audio().PlayEFF("tiezhijieshu");
    // Only a sticker that has already lain on the area is torn off it; one fresh from the sheet
    // shakes nothing.
    if (isLimit)
        ShakeArea();
    Vibrate(15, 0, 0.8f, 0.8f);
}

void AreaSticker::OnColliderRelease(const PointerEvent&)
{
    if (Page().IsWin)
        return;
    EndPeel();
    OnDrop();
    Audio().PlayEFF("tiezhifangxia");
}

void AreaSticker::GoHomeUnlessOnArea()
{
    if (!isLimit)
        rt->MoveTo(originPos, homeSeconds);
}

void AreaSticker::OnCollisionStay(const Contact2D&)
{
    // Begin and stay both arrive here, and the flag lets only the first start the tint.
    if (isCollision)
        return;
    isCollision = true;
    // The opposite tint is stopped first, or both would write _MaskColor in the same frames.
    Stop(exitName);
    Start(enterName, TintTo(touching));
}

void AreaSticker::OnCollisionEnd(const Contact2D&)
{
    if (!isCollision)
        return;
    isCollision = false;
    Stop(enterName);
    Start(exitName, TintTo(Color()));
}

Routine AreaSticker::TintTo(Color to)
{
    // Starting from the present colour lets a tint that was cut short turn back without a jump.
    const Color from = image->material.ColorOf("_MaskColor");
    for (float t = 0; t < 1;) {
        // At a rate of 5 the change takes about 0.2 seconds; the cap makes the last step land
        // exactly on `to`.
        t += Time::Delta() * tintRate;
        image->material.Set("_MaskColor", Mix(from, to, std::min(t, 1.f)));
        co_await NextFrame();
    }
}

} // namespace game
