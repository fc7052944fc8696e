#pragma once

#include "engine/physics2d/Contact2D.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

/// A woolly sheep in a meadow and a pair of electric clippers. Each tuft that the clippers touch flies off and lands in
/// the grass; once none is left on the sheep, it jumps for joy and the level is won.
class UISheepPage : public UILevel {
public:
    void CheckWin();

protected:
    void OnCreate() override;

private:
    Ref<Skeleton> spine_sheep;
};

/// The clippers, which buzz while they are held.
class Shave_SheepController : public DragComponent, public ContactHandler2D {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override;

protected:
    void OnCreate() override;

private:
    Ref<UISheepPage> page;
    Ref<Node> spine_sheep;
    Ref<Skeleton> spine_ef;
};

/// A tuft of wool: fixed to the sheep until shorn, then loose until it is gone.
class WoolController : public Controller, public ContactHandler2D {
public:
    /// Flings it off the sheep.
    void Shear();
    void OnCollisionBegin(const Contact2D& contact) override;
    void OnTriggerBegin(const Contact2D& contact) override;

protected:
    void OnCreate() override;

private:
    Ref<Body2D> rig2D;
    Ref<Collider2D> curCollider2D;
};

} // namespace game
