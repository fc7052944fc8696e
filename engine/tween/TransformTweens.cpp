/*
 * Builds the tweens that move, turn, scale and shake a transform. Most go from the value found to
 * a given end, either through TweenValue or through a begin function that reads the start when the
 * tween first runs. ShiftBy and TurnBy instead add small steps to whatever the transform has at
 * the time, so they mix with other movement. The setters capture the node as a plain pointer,
 * which is why the node is also the tween's target: a tween ends when its target is gone.
 */
#include "engine/scene/Transform.h"
#include "engine/tween/Curves.h"

namespace engine {
namespace {

/// One of a transform's three vectors.
struct Property {
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
};

Property PositionOf(Transform* node, Space space)
{
    return {[=] { return node->Position(space); }, [=](Vec3 position) { node->SetPosition(position, space); }};
}

Property AnglesOf(Transform* node, Space space)
{
    return {[=] { return node->Angles(space); }, [=](Vec3 angles) { node->SetAngles(angles, space); }};
}

Property ScaleOf(Transform* node)
{
    return {[=] { return node->Scale(); }, [=](Vec3 scale) { node->SetScale(scale); }};
}

Tween TweenAxis(Transform* node, const Property& property, int axis, float to, float seconds)
{
    const auto get = [=] { return property.get()[axis]; };
    const auto set = [=](float value) {
        // The vector is read afresh at each step and just one axis replaced, so tweens of
        // different axes can run at the same time.
        Vec3 vector = property.get();
        vector[axis] = value;
        property.set(vector);
    };
    return TweenValue(node, get, set, to, seconds);
}

/// Tweens the axes from `firstAxis` on, each by the shortest way.
Tween TweenShortestTurn(Transform* node, Space space, int firstAxis, Vec3 to, float seconds)
{
    return Tween(node, seconds, [=](bool isRelative) -> Tween::Show {
        // Without a Show the tween still takes its time but leaves the angles alone.
        if (isRelative && to == Vec3())
            return nullptr;
        const Vec3 from = node->Angles(space);
        Vec3 end = from;
        // From 350 to 10 the difference is +20, so the end is 370 and the turn doesn't go back
        // through 340 degrees. A relative turn is taken as given, so 720 makes two full turns.
        // Axes before `firstAxis` are held at their starting angles, since all three are written.
        for (int axis = firstAxis; axis < 3; ++axis)
            end[axis] += isRelative ? to[axis] : DeltaAngle(from[axis], to[axis]);
        return [=](float share) { node->SetAngles(Mix(from, end, share), space); };
    });
}

/// Hands `add` each new stretch of the way.
Tween TweenAdditively(Transform* node, float seconds, std::function<void(float)> add)
{
    return Tween(node, seconds, [=](bool) -> Tween::Show {
        // `done` is the share already handed out: shares of 0.3 and then 0.7 add 0.3 and 0.4.
        // Going back to 0 hands out a negative stretch, which takes the movement back.
        return [=, done = 0.f](float share) mutable { add(share - std::exchange(done, share)); };
    });
}

Tween TweenWobble(Transform* node, const Property& property, const Wobble& wobble, float seconds)
{
    const auto begin = [=](bool) -> Tween::Show {
        // The rest value is read when the tween begins, and the wobble ends at zero, so the
        // property returns to it.
        return [=, rest = property.get()](float share) { property.set(rest + wobble.At(share)); };
    };
    // Wobble::At already eases each swing; the default ease on top would bunch the swings together
    // at the start.
    return Tween(node, seconds, begin).SetEase(Ease::Linear);
}

} // namespace

Tween Transform::MoveTo(Vec3 to, float seconds, Space space)
{
    const auto [get, set] = PositionOf(this, space);
    return TweenValue(this, get, set, to, seconds);
}

Tween Transform::MoveTo(Vec2 to, float seconds, Space space)
{
    // Sets a Vec2, so the tween carries no z of its own.
    const auto set = [this, space](Vec2 position) { SetPosition(position, space); };
    return TweenValue(this, PositionOf(this, space).get, set, to, seconds);
}

Tween Transform::MoveAxisTo(int axis, float to, float seconds, Space space)
{
    return TweenAxis(this, PositionOf(this, space), axis, to, seconds);
}

Tween Transform::JumpTo(Vec2 to, float height, int jumps, float seconds, Space space)
{
    const auto begin = [=, this](bool isRelative) -> Tween::Show {
        const Vec2 from = Position(space);
        return [=, this, end = isRelative ? from + to : to](float share) {
            // How far the current hop has come, from 0 to 1. With two jumps, a share of 0.25 gives
            // 0.5, where 4 * hop * (1 - hop) is 1 and the jump is at its full height; at both ends
            // of a hop it is 0.
            const float hop = Wrap(share * std::max(jumps, 1), 1);
            SetPosition(Mix(from, end, share) + Vec2(0, 4 * height * hop * (1 - hop)), space);
        };
    };
    // Keeps the hops equally long in time.
    return Tween(this, seconds, begin).SetEase(Ease::Linear);
}

Tween Transform::MoveAlong(std::vector<Vec3> points, float seconds, PathStyle style, Space space)
{
    return Tween(this, seconds, [=, this](bool isRelative) -> Tween::Show {
        // The way starts wherever the transform is when the tween begins. Relative points are
        // counted from that start, not from the point before.
        std::vector<Vec3> waypoints{Position(space)};
        for (const Vec3 point : points)
            waypoints.push_back(isRelative ? waypoints.front() + point : point);
        return [=, this, path = Path(waypoints, style)](float share) {
            constexpr float glance = 0.005f;
            SetPosition(path.At(share), space);
            // The direction comes from a little behind to a little ahead. Path::At clamps, so at
            // the ends one side is the end point itself. With no direction the angle stays as it
            // is.
            const Vec2 heading = path.At(share + glance) - path.At(share - glance);
            if (style.looksAhead && heading != Vec2())
                SetAngle(AngleOf(heading) + style.lookAngle, space);
        };
    });
}

Tween Transform::RotateTo(Vec3 angles, float seconds, Space space)
{
    return TweenShortestTurn(this, space, 0, angles, seconds);
}
Tween Transform::RotateTo(float angle, float seconds, Space space)
{
    // Starts at axis 2, so the zeros for x and y are not turned to.
    return TweenShortestTurn(this, space, 2, {0, 0, angle}, seconds);
}

Tween Transform::SpinTo(Vec3 angles, float seconds, Space space)
{
    // Angles are tweened as plain numbers, without the shortening in RotateTo: from 0, an end of
    // 720 spins twice, where RotateTo would not turn at all.
    const auto [get, set] = AnglesOf(this, space);
    return TweenValue(this, get, set, angles, seconds);
}

Tween Transform::SpinTo(float angle, float seconds, Space space)
{
    return TweenAxis(this, AnglesOf(this, space), 2, angle, seconds);
}

Tween Transform::ScaleTo(Vec3 to, float seconds)
{
    const auto [get, set] = ScaleOf(this);
    return TweenValue(this, get, set, to, seconds);
}

Tween Transform::ScaleAxisTo(int axis, float to, float seconds)
{
    return TweenAxis(this, ScaleOf(this), axis, to, seconds);
}

Tween Transform::ResizeTo(Vec2 size, float seconds)
{
    return TweenValue(
        this, [this] { return Size(); }, [this](Vec2 value) { SetSize(value); }, size, seconds);
}

Tween Transform::ShiftBy(Vec3 offset, float seconds, Space space)
{
    return TweenAdditively(this, seconds,
                           [=, this](float part) { SetPosition(Position(space) + offset * part, space); });
}

Tween Transform::TurnBy(Vec3 angles, float seconds, Space space)
{
    return TweenAdditively(this, seconds,
                           [=, this](float part) { SetRotation(FromAngles(angles * part) * Rotation(space), space); });
}

Tween Transform::ShakePosition(float seconds, Shake shake)
{
    // The wobble is made here and not when the tween begins, so its random swings are drawn once
    // and repeat in each loop. Its length sets how many swings there are.
    return TweenWobble(this, PositionOf(this, Space::Anchored), {shake, seconds}, seconds);
}
Tween Transform::ShakeRotation(float seconds, Shake shake)
{
    return TweenWobble(this, AnglesOf(this, Space::Local), {shake, seconds}, seconds);
}
Tween Transform::ShakeScale(float seconds, Shake shake)
{
    return TweenWobble(this, ScaleOf(this), {shake, seconds}, seconds);
}
Tween Transform::PunchPosition(float seconds, Punch punch)
{
    return TweenWobble(this, PositionOf(this, Space::Anchored), {punch, seconds}, seconds);
}
Tween Transform::PunchRotation(float seconds, Punch punch)
{
    return TweenWobble(this, AnglesOf(this, Space::Local), {punch, seconds}, seconds);
}
Tween Transform::PunchScale(float seconds, Punch punch)
{
    return TweenWobble(this, ScaleOf(this), {punch, seconds}, seconds);
}

} // namespace engine
