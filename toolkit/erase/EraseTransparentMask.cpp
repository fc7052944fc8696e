/*
 * Turns presses and drags into stamps of the inherited CheckPoint, which fades the picture, starts
 * the watch on its progress and leads to the begin, progress and end signals. A press stamps at
 * once, the first drag only records where it is, and later drags stamp at the pointer and, if
 * asked, along a curve. The lift resets the stroke.
 */
#include "toolkit/erase/EraseTransparentMask.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "toolkit/helpers/UtilityHelper.h"

namespace game {
namespace {

/// The rubbing sound follows the finger only once it has moved this far.
constexpr float soundDistance = 30;

} // namespace

REGISTER_COMPONENT(EraseTransparentMask);

void EraseTransparentMask::Describe(Fields& fields)
{
    StainEraser::Describe(fields);
    fields("eraseDistance", eraseDistance);
    fields("useBezier", useBezier);
}

void EraseTransparentMask::OnPointerDown(const PointerEvent& event)
{
    if (IsIdle())
        return;
    // The press point bends the first curve of the stroke, as its control point.
    startPos = event.position;
    CheckPoint(event.position);
    lastMousePos = event.position;
}

void EraseTransparentMask::OnDrag(const PointerEvent& event)
{
    if (IsIdle())
        return;
    const Vec2 pointer = event.position;
    if (!allowDraw) {
        allowDraw = true;
        midPos = pointer;
    } else if ((eraseDistance <= 0 && pointer != midPos) || Distance(pointer, midPos) > eraseDistance) {
        isErase = true;
        CheckPoint(pointer);
        if (useBezier) {
            // A travel of 50 gives 50 / 15 = 3 segments, hence 4 points.
            const int segments = std::clamp(static_cast<int>(Distance(pointer, midPos) / radius), 1, 10);
            const std::vector<Vec2> curve = UtilityHelper::Bezier(startPos, midPos, pointer, segments);
            // The curve includes midPos and the pointer, so both are stamped again and lose a
            // further share of alpha.
            for (const Vec2 point : curve)
                CheckPoint(point);
            if (curve.size() >= 3)
                startPos = curve[curve.size() - 2];
        }
        midPos = pointer;
    } else {
        midPos = pointer;
    }
    if (Distance(pointer, lastMousePos) > soundDistance)
        Audio().CheckEff(Random::Int(0, 2) == 0 ? "xiangpica1" : "xiangpica2");
    lastMousePos = pointer;
}

void EraseTransparentMask::OnPointerUp(const PointerEvent&)
{
    if (IsIdle())
        return;
    isErase = false;
    allowDraw = false;
}

} // namespace game
