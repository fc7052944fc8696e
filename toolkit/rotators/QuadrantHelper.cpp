/*
 * Takes the screen point into the world and tests the quarters in turn, the first match winning; a
 * point in none of them gives None.
 */
#include "toolkit/rotators/QuadrantHelper.h"

#include "engine/render/Camera.h"

namespace game {

E_ClickPosType QuadrantHelper::ChangePosType(Vec2 scenePos, Vec2 centerPos, Vec2 leftPos, Vec2 UpPos, Vec2 rightPos,
                                             Vec2 downPos)
{
    const Vec2 p = Camera::Main()->ScreenToWorld(scenePos);
    const auto isStrictlyIn = [p](Vec2 min, Vec2 max) {
        return min.x < p.x && p.x < max.x && min.y < p.y && p.y < max.y;
    };
    if (Rect{centerPos, {rightPos.x, UpPos.y}}.Contains(p))
        return E_ClickPosType::TopRight;
    // Strict on all sides: with the centre at (0, 0) and edges 2 away, (-1, 1) is TopLeft, but
    // (-1, 0) fails because 0 < 0 is false.
    if (isStrictlyIn({leftPos.x, centerPos.y}, {centerPos.x, UpPos.y}))
        return E_ClickPosType::TopLeft;
    if (Rect{{leftPos.x, downPos.y}, centerPos}.Contains(p))
        return E_ClickPosType::DownLeft;
    if (isStrictlyIn({centerPos.x, downPos.y}, {rightPos.x, centerPos.y}))
        return E_ClickPosType::DownRight;
    return E_ClickPosType::None;
}

} // namespace game
