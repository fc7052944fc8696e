#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {

/// When game code writes the transform of a kinematic body, the body slides after its node, pushing what is in the way.
class Slide {
public:
    /// One that is put further than this in a step has jumped instead.
    static bool CanCover(float distance, float degrees) { return distance <= longest && degrees <= widestTurn; }

    void EndFrame(const Node& node)
    {
        framesWithWrites += std::exchange(poseVersion, node.PoseVersion()) != node.PoseVersion();
    }

    /// The share of the way to go in this step. Steps fall between frames, so to follow a tween to the very frame would
    /// make the body's speed flutter.
    float TakeShare() { return std::exchange(framesWithWrites, 0) > 1 ? 1 / (1 + Time::StepShare()) : 1; }

private:
    static constexpr float longest = 3;
    static constexpr float widestTurn = 45;

    std::uint32_t poseVersion = 0;
    int framesWithWrites = 0;
};

} // namespace engine
