/*
 * Carries the poses of the current animation over to scene nodes, one node for each bone of the
 * rig. OnAssemble records the nodes with the pose they have at that moment, OnPosed picks the
 * channels that the animation has curves for, and Show combines the animated values with the
 * recorded pose. The targets share their indices with the rig's bones, so the two lists must keep
 * the same order.
 */
#include "engine/skeleton/Animator.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

namespace engine {

REGISTER_COMPONENT(Animator);

void Animator::Describe(Fields& fields)
{
    fields("rig", rig);
    fields("animation", animation);
    fields("loops", loops);
    fields("timeScale", timeScale);
    fields("isUnscaled", isUnscaled);
}

void Animator::OnAssemble()
{
    targets.clear();
    for (const Rig::Bone& bone : LoadedRig().bones) {
        const Ref<Node> moved = node->Find(bone.name);
        targets.push_back({moved, moved->Position(Space::Anchored), moved->Angles(Space::Local), moved->Scale()});
    }
    if (!animation.empty() && !Current())
        Play(animation, loops);
}

void Animator::OnEnable()
{
    AdvanceWhileLive(this, &isUnscaled);
}

void Animator::OnPosed()
{
    const Ref<TrackEntry> entry = Current();
    // An animation that has just ended is still shown once at its final pose and then remembered
    // in finished. From then on this returns early, until another entry plays or the same one is
    // no longer complete.
    if (!entry || targets.empty() || (entry == finished && entry->IsComplete()))
        return;
    finished = !entry->loops && entry->IsComplete() ? entry : nullptr;
    for (const Curve& curve : entry->animation.curves)
        if (targets[curve.bone].node)
            Show(targets[curve.bone], BonePoses()[curve.bone], curve.channel);
}

void Animator::Show(const Target& target, const BonePose& pose, Curve::Channel channel) const
{
    Node& moved = *target.node;
    switch (channel) {
    case Curve::Channel::X:
        return moved.SetX(target.position.x + pose.shift.x, Space::Anchored);
    case Curve::Channel::Y:
        return moved.SetY(target.position.y + pose.shift.y, Space::Anchored);
    case Curve::Channel::Z:
        return moved.SetZ(target.position.z + pose.shiftZ, Space::Anchored);
    case Curve::Channel::Angle:
        return moved.SetAngle(target.angles.z + pose.angle, Space::Local);
    case Curve::Channel::AngleX:
    case Curve::Channel::AngleY:
        // SetAngles writes three axes at once, so either tilt channel also has to bring in the
        // turn about z.
        return moved.SetAngles(target.angles + Vec3(pose.tilt, pose.angle), Space::Local);
    case Curve::Channel::ScaleX:
    case Curve::Channel::ScaleY:
        return moved.SetScale(target.scale * pose.scale);
    case Curve::Channel::Alpha:
        (moved.Get<Group>() ? moved.Get<Group>()->alpha : moved.Get<Drawable>()->color.a) = pose.color.a;
        return;
    case Curve::Channel::Sprite:
        moved.Get<Image>()->SetEnabled(pose.sprite != BonePose::noSprite);
        if (pose.sprite != BonePose::noSprite)
            moved.Get<Image>()->sprite = rig->sprites[pose.sprite];
        return;
    default:
        // Red, green and blue replace the node's colour instead of adding to a recorded one. The
        // node keeps its own alpha, which has a separate channel.
        Color& color = moved.Get<Drawable>()->color;
        color = pose.color.WithAlpha(color.a);
    }
}

} // namespace engine
