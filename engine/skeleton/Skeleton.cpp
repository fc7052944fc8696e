/*
 * Draws a rig as sprites placed by its bones and plays animations on it. Drawing, bounds and the
 * lookup of a bone's position share PlaceBones, which turns the current poses into a matrix,
 * colour and sprite per bone. Nothing is cached between calls, so the results follow the pose of
 * the moment.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(Skeleton);

void Skeleton::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("rig", rig);
    fields("animation", animation);
    fields("loops", loops);
    fields("timeScale", timeScale);
    fields("isUnscaled", isUnscaled);
}

void Skeleton::OnAssemble()
{
    // An entry that is already playing keeps its pose and isn't started again.
    if (Current())
        return;
    ResetPose();
    if (!animation.empty())
        Play(animation, loops);
}

void Skeleton::OnEnable()
{
    AdvanceWhileLive(this, &isUnscaled);
}

std::vector<Skeleton::PlacedBone> Skeleton::PlaceBones(float unit) const
{
    std::vector<PlacedBone> placed;
    PlacedBone origin;
    // Turns canvas units into the node's lengths: with a unit of 0.01, a root bone at x = 50 lands
    // at 0.5.
    origin.matrix[0].x = origin.matrix[1].y = unit;
    for (std::size_t i = 0; i < BonePoses().size(); ++i) {
        const Rig::Bone& bone = rig->bones[i];
        const BonePose& pose = BonePoses()[i];
        // Works in one pass because parents come before their children in the rig. Matrix and
        // colour are handed down, so a parent's scale also stretches its children, and an alpha of
        // 0.5 under one of 0.5 gives 0.25.
        const PlacedBone above = bone.parent == Rig::noParent ? origin : placed[bone.parent];
        const Mat4 local(Vec4(Direction(pose.angle) * pose.scale.x, 0, 0),
                         Vec4(Direction(pose.angle + 90) * pose.scale.y, 0, 0), Vec4(0, 0, 1, 0),
                         Vec4(bone.position + pose.shift, 0, 1));
        placed.push_back({above.matrix * local, above.color * pose.color,
                          pose.sprite == BonePose::noSprite ? nullptr : rig->sprites[pose.sprite].get()});
    }
    return placed;
}

Vec3 Skeleton::BonePosition(std::string_view bone) const
{
    // The last column of the matrix is the pivot. An unknown name throws in BoneNamed, and at()
    // throws if there are no poses.
    return node->ToWorld(Vec3(PlaceBones(CanvasUnitAt(node)).at(LoadedRig().BoneNamed(bone)).matrix[3]));
}

void Skeleton::Draw(Painter& painter) const
{
    const std::vector<PlacedBone> bones = PlaceBones(painter.unit);
    if (bones.empty())
        return;
    const Mat4 toWorld = painter.matrix;
    for (const int index : rig->drawOrder) {
        const PlacedBone& bone = bones[index];
        if (bone.sprite && bone.color.a > 0) {
            painter.matrix = toWorld * bone.matrix;
            painter.DrawSprite(*bone.sprite, bone.sprite->Bounds(), bone.color);
        }
    }
}

Bounds Skeleton::LocalBounds() const
{
    Bounds bounds;
    for (const PlacedBone& bone : PlaceBones(CanvasUnitAt(node))) {
        const auto [min, max] = bone.sprite ? bone.sprite->Bounds() : Rect();
        // A turned bone tilts its sprite's rectangle, so two opposite corners wouldn't be enough.
        for (const Vec2& corner : {min, max, Vec2(min.x, max.y), Vec2(max.x, min.y)})
            bounds = bounds.Including(bone.matrix * Vec4(corner, 0, 1));
    }
    return bounds;
}

} // namespace engine
