#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/physics2d/Joints2D.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

/// An orange cat lies asleep among oranges. The player pulls the oranges about on a springy grip and piles them on
/// the cat; touching one wakes it. When every orange rests still on the cat or on another orange, and touches
/// nothing else, the cat is delighted and the level is won.
class CatOrangePage : public UILevel {
public:
    /// The cat, "OrangeCat".
    Ref<Skeleton> catSG;
    /// The cat is awake already.
    bool isUp = false;

    void Describe(Fields& fields) override;
    /// Opens the cat's eyes, again on every touch.
    void WakeUp();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void CheckWin();
};

/// One orange, held by the point where the finger took it.
class CatOrangeController : public Controller, public PressHandler, public DragHandler, public ContactHandler2D {
public:
    /// It rests as the tower requires.
    bool isOk = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact2D& contact) override { Touch(contact); }
    void OnCollisionStay(const Contact2D& contact) override { Touch(contact); }
    void OnCollisionEnd(const Contact2D& contact) override;
    /// Holds it still where it is, for good.
    void Freeze() { rb->FreezeAll(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Touch(const Contact2D& contact);

    Ref<Body2D> rb;
    Ref<CatOrangePage> page;
    Ref<Node> rt;
    Ref<TargetJoint2D> tj;
    bool isDown = false;
    /// It touches an orange, or the cat, lying lower.
    bool isColliderOrange = false;
    /// It touches something else.
    bool isColliderOther = false;
};

} // namespace game
