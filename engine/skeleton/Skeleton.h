#pragma once

#include "engine/skeleton/AnimationPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Draws a rig and plays its animations, on a canvas or in the world. Disabled, it is hidden and stands still.
class Skeleton : public Graphic, public AnimationPlayer {
public:
    /// What it plays from its creation on, if anything.
    std::string animation;
    bool loops = true;
    bool isUnscaled = false;

    /// Where a bone's pivot is in the world.
    Vec3 BonePosition(std::string_view bone) const;

    void Draw(Painter& painter) const override;
    Bounds LocalBounds() const override;
    void Describe(Fields& fields) override;

protected:
    void OnAssemble() override;
    void OnEnable() override;

private:
    struct PlacedBone {
        Mat4 matrix{1};
        Color color;
        const Sprite* sprite = nullptr;
    };

    /// In the node's space, in which a canvas unit is `unit` long.
    std::vector<PlacedBone> PlaceBones(float unit) const;
};

} // namespace engine
