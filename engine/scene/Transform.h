#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

/// What a position is measured from.
enum class Space {
    World,
    Local,    ///< the parent's pivot
    Anchored, ///< the node's anchors in the parent's rectangle; the same as Local without a rectangle
};

/// The half of a Node that says where it is: its pose, its rectangle if it has one, and the tweens of both.
/// Setters that take a Vec2 keep z. Values that are not finite are ignored.
class Transform : public Object {
public:
    Vec3 Position(Space space = Space::World) const;
    void SetPosition(Vec3 position, Space space = Space::World);
    void SetPosition(Vec2 position, Space space = Space::World)
    {
        SetPosition(Vec3(position, Position(space).z), space);
    }
    void SetX(float x, Space space = Space::World) { SetAxis(0, x, space); }
    void SetY(float y, Space space = Space::World) { SetAxis(1, y, space); }
    void SetZ(float z, Space space = Space::World) { SetAxis(2, z, space); }
    Vec3 LocalPosition() const { return Position(Space::Local); }
    void SetLocalPosition(Vec3 position) { SetPosition(position, Space::Local); }
    void SetLocalPosition(Vec2 position) { SetPosition(position, Space::Local); }
    Vec2 AnchoredPosition() const { return pose.position; }
    void SetAnchoredPosition(Vec2 position) { SetPosition(position, Space::Anchored); }

    Quat Rotation(Space space = Space::World) const;
    void SetRotation(Quat rotation, Space space = Space::World);
    /// Euler angles, read as 0..360.
    Vec3 Angles(Space space = Space::World) const { return ToAngles(Rotation(space)); }
    void SetAngles(Vec3 angles, Space space = Space::World) { SetRotation(FromAngles(angles), space); }
    /// The angle about z alone.
    float Angle(Space space = Space::World) const { return Angles(space).z; }
    void SetAngle(float angle, Space space = Space::World) { SetAngles({Vec2(Angles(space)), angle}, space); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    Vec3 Scale() const { return pose.scale; }
    void SetScale(Vec3 scale);
    void SetScale(Vec2 scale) { SetScale(Vec3(scale, pose.scale.z)); }
    void SetScale(float scale) { SetScale(Vec3(scale)); }
    /// The product of the scales from the root down; a shear is lost.
    Vec3 WorldScale() const { return Derived().scale; }

    /// Setting any of these gives it a rectangle, by default pivoted and anchored in the middle.
    bool HasRect() const { return pose.hasRect; }
    Vec2 Size() const { return Derived().size; }
    void SetSize(Vec2 size);
    /// The size beyond the span of the anchors.
    Vec2 ExtraSize() const { return pose.extraSize; }
    void SetExtraSize(Vec2 size) { SetRectPart(pose.extraSize, size); }
    Vec2 Pivot() const { return pose.pivot; }
    void SetPivot(Vec2 pivot) { SetRectPart(pose.pivot, pivot); }
    Rect Anchors() const { return pose.anchors; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// The rectangle in its own space, and the upright box around it in the world.
    Rect LocalRect() const { return {-Pivot() * Size(), (1.f - Pivot()) * Size()}; }
    Rect WorldRect() const;

    const Mat4& WorldMatrix() const { return Derived().matrix; }
    Vec3 ToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
    Vec3 ToWorld(Vec2 point) const { return ToWorld(Vec3(point, 0)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 point) const;
    Vec3 ToLocal(Vec2 point) const { return ToLocal(Vec3(point, Position().z)); }
    /// Changes whenever its world matrix or rectangle may have.
    std::uint32_t PoseVersion() const { return Derived().version; }

    /// A world-space correction for drawing only, which also holds for descendants that have none of their own.
    void SetDrawCorrection(std::optional<Mat4> correction) { drawCorrection = correction; }
    Mat4 DrawMatrix() const;

    Tween MoveTo(Vec3 to, float seconds, Space space = Space::World);
    Tween MoveTo(Vec2 to, float seconds, Space space = Space::World);
    Tween MoveXTo(float to, float seconds, Space space = Space::World) { return MoveAxisTo(0, to, seconds, space); }
    Tween MoveYTo(float to, float seconds, Space space = Space::World) { return MoveAxisTo(1, to, seconds, space); }
    Tween MoveZTo(float to, float seconds, Space space = Space::World) { return MoveAxisTo(2, to, seconds, space); }
    Tween JumpTo(Vec2 to, float height, int jumps, float seconds, Space space = Space::World);
    /// From where it is through the points, at an even speed along the way.
    Tween MoveAlong(std::vector<Vec3> points, float seconds, PathStyle style = {}, Space space = Space::World);
    /// By the shortest way; when made Relative, by the whole amount.
    Tween RotateTo(Vec3 angles, float seconds, Space space = Space::World);
    Tween RotateTo(float angle, float seconds, Space space = Space::World);
    /// From the angles as read (0..360) to these as written, which may lie beyond 360 or below 0.
    Tween SpinTo(Vec3 angles, float seconds, Space space = Space::World);
    Tween SpinTo(float angle, float seconds, Space space = Space::World);
    Tween ScaleTo(Vec3 to, float seconds);
    Tween ScaleTo(float to, float seconds) { return ScaleTo(Vec3(to), seconds); }
    Tween ScaleXTo(float to, float seconds) { return ScaleAxisTo(0, to, seconds); }
    Tween ScaleYTo(float to, float seconds) { return ScaleAxisTo(1, to, seconds); }
    Tween ResizeTo(Vec2 size, float seconds);
    /// Additive: these stack with one another and with direct writes.
    Tween ShiftBy(Vec3 offset, float seconds, Space space = Space::World);
    Tween TurnBy(Vec3 angles, float seconds, Space space = Space::World);
    /// These end where they began. Positions are in the parent's units.
    Tween ShakePosition(float seconds, Shake shake);
    Tween ShakeRotation(float seconds, Shake shake);
    Tween ShakeScale(float seconds, Shake shake);
    Tween PunchPosition(float seconds, Punch punch);
    Tween PunchRotation(float seconds, Punch punch);
    Tween PunchScale(float seconds, Punch punch);
    /// Moves nothing; KillTweens cancels it.
    Tween Timer(float seconds) { return Tween::Timer(this, seconds); }

protected:
    /// What is stored; the rest follows from it and the parent's.
    struct Pose {
        Vec3 position; ///< anchored
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        bool hasRect = false;
        Vec2 extraSize;
        Vec2 pivot{0.5f};
        Rect anchors{Vec2(0.5f), Vec2(0.5f)};
    };

    void Invalidate();
    virtual void InvalidateChildren() = 0;

    Transform* parent = nullptr;
    Pose pose;

private:
    struct Placement {
        Mat4 matrix{1};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        Vec3 anchorPoint;
        Vec2 size;
        std::uint32_t version = 0;
    };

    const Placement& Derived() const
    {
        if (isStale)
            Derive();
        return placement;
    }
    void Derive() const;
    void SetAxis(int axis, float value, Space space);
    void SetRectPart(Vec2& part, Vec2 value);
    Tween MoveAxisTo(int axis, float to, float seconds, Space space);
    Tween ScaleAxisTo(int axis, float to, float seconds);

    mutable Placement placement;
    mutable bool isStale = true;
    std::optional<Mat4> drawCorrection;
};

} // namespace engine
