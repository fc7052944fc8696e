#pragma once

#include "engine/physics2d/Contact2D.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

/// A workbench with a nail standing out of it: lift the mallet and let it fall on the nail's head, harder the higher
/// it falls, until the nail is flush.
class UINailPage : public UILevel {};

/// The mallet: dragged weightless, and dropped under its own weight. A fall onto the nail's head drives the nail;
/// one onto anything else sets how low it may be dragged from then on.
class HammerController : public DragComponent, public ContactHandler2D {
public:
    Ref<UINailPage> page;
    Ref<Node> hammer;
    Ref<Node> nail;
    Ref<Body2D> rig2D;
    Ref<Skeleton> spine_spark;
    /// Its weight once let go.
    float gravityScale = 5;
    /// Let go, so that its next touch of the nail strikes it.
    bool isok = false;
    bool isdrag = false;
    /// Where it was let go, as an anchored position.
    Vec2 startdrop;
    /// Physics steps for which the dragged mallet has pressed on the nail.
    int count = 0;
    bool IsPlayAnim = false;

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void PlayAnimation();

    /// How many tenths of the nail's height one strike drives it, from the height of the drop in canvas units.
    static int Strike(float dropHeight);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionBegin(const Contact2D& other) override;
    void OnCollisionStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
};

} // namespace game
