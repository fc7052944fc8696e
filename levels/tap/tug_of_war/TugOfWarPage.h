#pragma once

#include "framework/Framework.h"

namespace game {

/// A tug of war on a sand field: a bear at the top end of the rope, two rabbits at the bottom. Every tap anywhere
/// pulls the rope down; it slides back up all the time, and the faster the nearer the bow is to the chalk line. The
/// level is won once the bow is over the line.
class TugOfWarPage : public UILevel {
public:
    Ref<Node> lineRt;
    Vec2 originAnchor;
    float winRatio = 0;
    /// How far the next pull moves the rope.
    float force = 20;

    /// One pull.
    void TugOfWar();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
};

} // namespace game
