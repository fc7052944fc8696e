/*
 * Holds a body's picture back between steps: NoteStep records what the last step did, and Apply
 * turns that into a draw correction each frame until the body rests or is placed elsewhere.
 */
#include "engine/physics/Smoothing.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float placedTolerance = 1e-3f;
const Quat noTurn{1, 0, 0, 0};

} // namespace

void Smoothing::NoteStep(const Node& node, Vec3 stepShift, Quat stepTurn, bool bodyStandsAlone)
{
    position = node.Position();
    shift = stepShift;
    turn = stepTurn;
    isMoving = shift != Vec3() || turn != noTurn;
    isSettled = isSettled && !isMoving && standsAlone == bodyStandsAlone;
    standsAlone = bodyStandsAlone;
}

void Smoothing::Apply(Node& node)
{
    if (isSettled)
        return;
    if (!isMoving || Length(node.Position() - position) > placedTolerance) {
        node.SetDrawCorrection(standsAlone ? std::optional(Mat4(1)) : std::nullopt);
        isSettled = true;
        return;
    }
    const float lag = 1 - Time::StepShare();
    const Quat turnBack = glm::slerp(noTurn, glm::conjugate(turn), lag);
    Mat4 correction = glm::mat4_cast(turnBack);
    // Turns about the node's position instead of the world's origin: at a step share of 0.25 the
    // position itself is drawn back by 0.75 of the shift.
    correction[3] = Vec4(position - shift * lag - turnBack * position, 1);
    node.SetDrawCorrection(correction);
}

} // namespace engine
