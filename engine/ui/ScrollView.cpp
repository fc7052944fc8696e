/*
 * Moves a content node within its parent by drag, wheel and leftover speed. Pointer events move
 * the content at once and add up their motion, while the wheel only adds to `wheelTravel`.
 * OnLateUpdate then either derives a velocity from the drag or lets Coast spend the wheel travel
 * and speed, and finally reports any movement. Positions are anchored positions, bounded by Range.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"

#include <utility>

namespace engine {
namespace {

/// Rates are per second, of an exponential approach.
constexpr float velocityRate = 20;
constexpr float wheelRate = 18;
constexpr float springRate = 18;
constexpr float stretchiness = 0.55f;
constexpr float restingSpeed = 5;
constexpr float restingDistance = 0.1f;

// The exponential makes the result independent of the frame rate, since two half frames leave the
// same remainder as a whole one. Rate 18 at 1/60 s gives 1 - e^-0.3, about 0.26.
float ShareOfFrame(float rate)
{
    return 1 - std::exp(-rate * Time::frameSeconds);
}

/// How far the content follows a pull beyond its end: ever less, and never by the whole view.
float Stretch(float pull, float viewLength)
{
    // A pull of 200 in a view of 1000 is eased to 110 and shows as 1000 * 110 / 1110, about 99.
    // The zero case avoids 0 / 0 in a view without length.
    const float eased = std::abs(pull) * stretchiness;
    return eased == 0 ? 0 : std::copysign(viewLength * eased / (eased + viewLength), pull);
}

} // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields)
{
    fields("content", content);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("edges", edges, {"elastic", "clamped", "open"});
    fields("inertia", inertia);
    fields("speedKept", speedKept);
    fields("wheelStep", wheelStep);
}

void ScrollView::OnAssemble()
{
    if (!content)
        content = node->Find("Viewport/Content");
}

Rect ScrollView::Range() const
{
    const Rect view = Viewport()->LocalRect();
    const Vec2 anchorPoint = Vec2(content->LocalPosition()) - content->AnchoredPosition();
    // A content smaller than the view rests where its pivot puts it.
    const Vec2 size = glm::max(content->Size() * Vec2(content->Scale()), view.Size());
    // Subtracting the anchor point turns a local position into an anchored one. With view 0 to
    // 500, content 800 long, pivot and anchor point at 0, the range runs from -300 to 0.
    const Vec2 atStart = view.min + content->Pivot() * size - anchorPoint;
    return {atStart - (size - view.Size()), atStart};
}

Vec2 ScrollView::ScrollPosition() const
{
    const Rect range = Range();
    Vec2 position;
    // An axis on which the content fits has an empty range and stays at 0, which avoids dividing
    // by zero. In a range of -300 to 0, -150 gives 0.5.
    for (int axis : {0, 1})
        if (range.Size()[axis] > 0)
            position[axis] = (range.max - content->AnchoredPosition())[axis] / range.Size()[axis];
    return position;
}

void ScrollView::SetScroll(int axis, float position)
{
    const Rect range = Range();
    Vec2 anchored = content->AnchoredPosition();
    anchored[axis] = Mix(range.max, range.min, position)[axis];
    content->SetAnchoredPosition(anchored);
    // Leftover motion would otherwise carry the content away from the position just set.
    velocity[axis] = wheelTravel[axis] = 0;
}

Tween ScrollView::ScrollTo(int axis, float position, float seconds)
{
    return TweenValue(
        this, [this, axis] { return ScrollPosition()[axis]; }, [this, axis](float step) { SetScroll(axis, step); },
        position, seconds);
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    drag = Drag{ScreenToLocal(Viewport(), event.position)};
    velocity = wheelTravel = {};
}

// It moves the content by the finger's motion, so that the game may shift the content in the middle of a drag.
void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!drag)
        return;
    const Vec2 pointer = ScreenToLocal(Viewport(), event.position);
    const Vec2 motion = pointer - std::exchange(drag->pointer, pointer);
    const Vec2 from = content->AnchoredPosition();
    // Adding back what the edge held back recovers the full pull, so the stretch is worked out
    // afresh and not applied to an already stretched distance.
    const Vec2 wanted = from + drag->heldBack + motion;
    const Vec2 inside = edges == Edges::Open ? wanted : Range().Nearest(wanted);

    Vec2 to = from;
    for (int axis : {0, 1}) {
        if (!Scrolls(axis))
            continue;
        to[axis] = inside[axis];
        if (edges == Edges::Elastic) {
            to[axis] += Stretch((wanted - inside)[axis], Viewport()->Size()[axis]);
            drag->heldBack[axis] = (wanted - to)[axis];
        }
    }
    // Summed, because several drag events may arrive before OnLateUpdate takes the total.
    drag->movedThisFrame += to - from;
    content->SetAnchoredPosition(to);
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    drag.reset();
    if (!inertia)
        velocity = {};
}

void ScrollView::OnWheel(Vec2 notches)
{
    if (drag)
        return;
    // The ordinary wheel also serves a view that scrolls sideways only.
    const Vec2 travel = vertical ? Vec2(horizontal ? -notches.x : 0, -notches.y) : Vec2(notches.y - notches.x, 0);
    wheelTravel += travel * wheelStep;
}

void ScrollView::OnLateUpdate()
{
    if (!content)
        return;
    // The velocity follows the finger smoothly, and fades while the finger rests, so a pause
    // before release leaves little to fling.
    if (drag)
        velocity =
            Mix(velocity, std::exchange(drag->movedThisFrame, {}) / Time::frameSeconds, ShareOfFrame(velocityRate));
    else
        Coast();
    // Comparing with the last reported position also catches moves made by the game or a tween,
    // and raises the signal at most once here.
    if (std::exchange(reportedPosition, content->AnchoredPosition()) != content->AnchoredPosition())
        onScrolled(ScrollPosition());
}

void ScrollView::Coast()
{
    const Rect range = Range();
    Vec2 position = content->AnchoredPosition();
    for (int axis : {0, 1}) {
        if (!Scrolls(axis))
            continue;
        const auto inside = [&](float at) {
            return edges == Edges::Open ? at : Clamp(at, range.min[axis], range.max[axis]);
        };
        float& at = position[axis];
        float& speed = velocity[axis];

        // Only the part of the step inside the range moves the content: from -290 in a range of
        // -300 to 0, a step of -30 moves it by -10. The whole step is still spent, so blocked
        // travel does not pile up.
        if (std::abs(wheelTravel[axis]) > restingDistance) {
            const float step = wheelTravel[axis] * ShareOfFrame(wheelRate);
            wheelTravel[axis] -= step;
            at += inside(at + step) - inside(at);
        }

        // Inside the range the speed decays by `speedKept` per second; beyond it, the spring takes
        // over and pulls back to the nearest end.
        const float beyond = at - inside(at);
        if (beyond == 0)
            speed *= std::pow(speedKept, Time::frameSeconds);
        else // a critically damped spring
            speed -= springRate * (springRate * beyond + 2 * speed) * Time::frameSeconds;
        at += speed * Time::frameSeconds;

        // Both tests are needed: a content turning round far beyond its end is slow too, but must
        // still spring back.
        const bool rests = std::abs(speed) < restingSpeed && std::abs(beyond) < restingDistance;
        if (rests || (edges == Edges::Clamped && at != inside(at))) {
            at = inside(at);
            speed = 0;
        }
    }
    if (position != content->AnchoredPosition())
        content->SetAnchoredPosition(position);
}

void ScrollView::OnDisable()
{
    // With no drag, further OnDrag calls return early, even if the finger is still down.
    drag.reset();
    velocity = wheelTravel = {};
}

} // namespace engine
