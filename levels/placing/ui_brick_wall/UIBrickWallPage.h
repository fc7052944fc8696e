#pragma once

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

/// The end of a new wall lacks one brick. The loose brick, carried to the gap, is caught half in, and then knocked
/// home by short pushes to the right; the push that starts close enough sets it flush, and the wall is done.
class UIBrickWallPage : public UILevel {};

/// The brick: dragged within the screen, it falls when let go and no longer goes below the ground it landed on or
/// past the wall it met. In the gap, a drag no longer carries it: each one pushes it by its own length, at most 20
/// units in and 10 out.
class BrickWallController : public DragComponent, public ContactHandler2D {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact2D& other) override;
    void OnTriggerBegin(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    /// Puffs dust out of the gap, unless it is puffing already.
    void PlayAnimation();

protected:
    void OnCreate() override;

private:
    /// Knocks the brick by one push of the finger, or home when it is nearly there.
    void Push(float along);

    Ref<UIBrickWallPage> page;
    Ref<Body2D> rig2D;
    Ref<Node> resRect;
    Ref<Skeleton> spine_hui;
    /// In the gap's trigger.
    bool isIn = false;
    /// The pointer where the drag began.
    Vec3 beginPos;
    bool IsPlayAnim = false;
};

} // namespace game
