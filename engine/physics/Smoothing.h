#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Draws a body part of the way through its last step, since frames come faster than steps.
class Smoothing {
public:
    /// The step has shifted and turned the node by this much. A body that stands alone is not drawn along with its
    /// parent.
    void NoteStep(const Node& node, Vec3 stepShift, Quat stepTurn, bool bodyStandsAlone);
    /// Once a frame. A node that game code has placed since the step is drawn where it is.
    void Apply(Node& node);

private:
    Vec3 position;
    Vec3 shift;
    Quat turn{1, 0, 0, 0};
    bool isMoving = false;
    bool standsAlone = false;
    bool isSettled = true;
};

} // namespace engine
