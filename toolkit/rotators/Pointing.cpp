/*
 * Sets the angle from the node's place on the screen, then reads it back as a local one, so that a
 * turned parent is allowed for.
 */
#include "toolkit/rotators/Pointing.h"

#include "engine/render/Camera.h"

namespace game {

float PointUpAxis(Node& node, Vec2 screenPoint, bool away)
{
    const Vec2 towards = screenPoint - Camera::Main()->WorldToScreen(node.Position());
    node.SetAngles({0, 0, SignedAngle({0, 1}, away ? -towards : towards)});
    return DeltaAngle(0, node.Angle(Space::Local));
}

} // namespace game
