#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationPlayer.h"

namespace engine {

/// Plays a rig's animations on real nodes: each bone's name is a path from its own node, and lengths are in its units.
class Animator : public Component, public AnimationPlayer {
public:
    /// What it plays from its creation on, if anything.
    std::string animation;
    bool loops = false;
    bool isUnscaled = false;

    void Describe(Fields& fields) override;

protected:
    void OnAssemble() override;
    void OnEnable() override;
    void OnPosed() override;

private:
    /// A moved node, with its pose at creation.
    struct Target {
        Ref<Node> node;
        /// Anchored, with the local z.
        Vec3 position;
        Vec3 angles;
        Vec2 scale;
    };

    void Show(const Target& target, const BonePose& pose, Curve::Channel channel) const;

    std::vector<Target> targets;
    /// A finished animation leaves the nodes to whoever else moves them.
    Ref<TrackEntry> finished;
};

} // namespace engine
