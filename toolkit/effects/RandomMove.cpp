/*
 * Each move's completion callback starts the next one, so the chain begun in OnStart needs no
 * update method. OnBeginMove fires before the pause, not when the rectangle sets off.
 */
#include "toolkit/effects/RandomMove.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/Fields.h"
#include "toolkit/drag/Reach.h"

namespace game {

REGISTER_COMPONENT(RandomMove);

RandomMove::RandomMove()
{
    // Halves are whole numbers, so a width of 1081 gives -540 to 540 about the anchored origin.
    const Vec2 half(static_cast<int>(Screen::width) / 2, static_cast<int>(Screen::height) / 2);
    RangeWidth = {-half.x, half.x};
    RangeHeight = {-half.y, half.y};
}

void RandomMove::Describe(Fields& fields)
{
    fields("RangeWidth", RangeWidth);
    fields("RangeHeight", RangeHeight);
    fields("MoveTime", MoveTime);
    fields("WaitTime", WaitTime);
}

void RandomMove::OnStart()
{
    selfRect = node;
    randomMove();
}

void RandomMove::randomMove()
{
    OnBeginMove();
    const Vec2 drawn(Random::Float(RangeWidth.x, RangeWidth.y), Random::Float(RangeHeight.x, RangeHeight.y));
    // The draw may fall outside reach, above all at the edges of the range, so it is pulled in
    // before the move.
    const Vec2 target = Reach::Nearest(selfRect, drawn, Space::Anchored);
    const float seconds = Random::Float(MoveTime.x, MoveTime.y);
    const float delay = Random::Float(WaitTime.x, WaitTime.y);
    selfRect->MoveTo(target, seconds, Space::Anchored).SetDelay(delay).OnComplete(this, [this] {
        OnComplete();
        randomMove();
    });
}

} // namespace game
