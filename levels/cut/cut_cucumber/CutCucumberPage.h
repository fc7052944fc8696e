#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics3d/Contact3D.h"
#include "framework/Framework.h"

namespace game {

/// A cucumber on a chopping board under a kitchen knife. The knife is pressed and pulled down through the cucumber and
/// lifted again; each stroke cuts a slice, and the fifteenth wins.
class CutCucumberPage : public GameLevel {};

/// The knife: held, it goes up and down with the finger. Striking the mark at the bottom of the cut cuts a slice, and
/// once it is lifted clear the cucumber comes on by a slice.
class CutCucumberController : public Controller, public ColliderPointerHandler, public ContactHandler3D {
public:
    /// Its children are the slices "cuke1" to "cuke16", the first cut first.
    Ref<Node> cucumber;
    /// What the cut slices fall on; it moves on after every cut.
    Ref<Node> ground;
    /// The mark at the foot of each cut: its size and middle in the slice's own space.
    Vec3 markSize;
    Vec3 markCentre;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact3D& contact) override;
    void Cut();
    /// Lets a slice fall free of the cucumber.
    Ref<Body3D> Loosen(Ref<Node> slice);

    bool isKeeping = false;
    bool isWin = false;
    int currentCukeIndex = 1;
    float originalY = 0;
    bool isReady = false;
    Vec2 lastPos;
    Vec2 basicPos;
    Vec3 tempPos;
};

} // namespace game
